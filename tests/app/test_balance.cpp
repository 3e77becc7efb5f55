// Balance, headless: three players on the real game scene with the real assets, each a fresh save
// and one run to its end. They act through pointer input as a player would (a tap on the buy
// button, a drag of one tower onto another) and see what a player sees (the button's state, the
// towers and their level labels). The figures are the ones docs/balance.md records.
#include "engine/camera/camera.h"
#include "engine/input/scripted_input.h"
#include "engine/prefs/memory_prefs_store.h"
#include "gameplay/damage/damageable.h"
#include "gameplay/run/run_report.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/towers/button_3d.h"
#include "gameplay/towers/tower.h"
#include "gameplay/towers/towers_config.h"
#include "gameplay/towers/towers_grid_handler.h"
#include "services/analytics/variable_tracker.h"
#include "services/economy/currency.h"
#include "services/events/event_manager.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/game_types.h"
#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Meta::Runtime::Analytics::VariableTracker;
using Keelhart::Meta::Runtime::Economic::Currencies::Currency;

namespace {

enum class Strategy { Idle, BuyOnly, BuyAndMerge };

const char* Name(Strategy strategy)
{
    switch (strategy) {
    case Strategy::Idle:
        return "idle";
    case Strategy::BuyOnly:
        return "buy only";
    case Strategy::BuyAndMerge:
        return "buy and merge";
    }
    return "?";
}

struct RunFigures {
    bool ended = false;        // an enemy reached the tank
    int wavesWon = 0;          // levels won before the end
    double firstWinAt = -1;    // seconds of play to the first won level
    double endedAt = -1;       // seconds of play to the end of the run
    int kills = 0;             // "Enemy Kills" at the end
    int coinsEarned = 0;       // coins paid for kills
    int towersBought = 0;      // taps that bought a tower
    int merges = 0;            // drops that merged two towers
    int highestLevel = 0;      // highest tower level reached
    int errors = 0;            // errors logged during the run
    std::vector<double> winAt; // seconds of play at each won level
};

class BalanceTest : public GameTest {
protected:
    static constexpr double DecisionSeconds = 0.25; // how often the player looks at the board
    static constexpr double MaxPlaySeconds = 15 * 60;

    void TearDown() override
    {
        RunReport::Raised.Clear();
        Startup::Clear();
        GameTest::TearDown();
    }

    /// One run from a fresh save, in a world of its own, played by `strategy` until an enemy
    /// reaches the tank or the time runs out.
    RunFigures PlayRun(Strategy strategy)
    {
        StaticState::ResetAll();
        Prefs::SetStore(std::make_unique<MemoryPrefsStore>());
        Random::InitState(20261229);
        LogCapture runLog;
        RunFigures figures;
        {
            World run;
            Tidewall::RegisterGame(run);
            double startedAt = 0;
            RunReport::Raised.Clear();
            RunReport::Raised.Add(Delegate<const RunEventInfo&>([&](const RunEventInfo& e) {
                double now = run.GetTime().time - startedAt;
                if (e.kind == RunEventKind::LevelWon && !figures.ended) {
                    ++figures.wavesWon;
                    figures.winAt.push_back(now);
                }
                if (e.kind == RunEventKind::RunEnded && !figures.ended) {
                    figures.ended = true;
                    figures.endedAt = now;
                }
            }));
            run.Boot("Game");
            StepIn(run, 2);
            auto* coins = Resources::Load<Currency>("Currencies/Coins");
            coins->CountChanged.Add(Delegate<int>([&](int different) {
                if (different > 0 && !figures.ended) figures.coinsEarned += different;
            }));
            EventManager::Invoke(GameStatesEM::StartGame); // the start popup closes
            startedAt = run.GetTime().time;

            while (!figures.ended && run.GetTime().time - startedAt < MaxPlaySeconds) {
                if (!Act(run, strategy, figures)) StepSecondsIn(run, DecisionSeconds);
                for (Towers::Tower* tower : Grid()->GetTowers())
                    figures.highestLevel = std::max(figures.highestLevel, tower->GetLevel());
            }
            figures.kills =
                VariableTracker::GetDataAnyWay(Core::Damagables::Damageable::EnemyKillsAnalyticsKey).CurrentIntValue;
            RunReport::Raised.Clear();
        }
        if (!figures.winAt.empty()) figures.firstWinAt = figures.winAt.front();
        figures.errors = runLog.Count(LogLevel::Error);
        StaticState::ResetAll();
        std::printf("[ balance  ] %-13s waves won %d, first win %.0f s, ended %s %.0f s, kills %d, coins earned %d, "
                    "towers bought %d, merges %d, highest level %d\n",
                    Name(strategy), figures.wavesWon, figures.firstWinAt, figures.ended ? "at" : "not before",
                    figures.ended ? figures.endedAt : MaxPlaySeconds, figures.kills, figures.coinsEarned,
                    figures.towersBought, figures.merges, figures.highestLevel);
        std::string wins;
        for (double at : figures.winAt)
            wins += " " + std::to_string(static_cast<int>(at));
        std::printf("[ balance  ] %-13s levels won at (s):%s\n", Name(strategy), wins.c_str());
        return figures;
    }

private:
    static Towers::TowersGridHandler* Grid()
    {
        SceneObject* level = SceneObject::Find("Tank Level");
        return level ? level->GetComponentInChildren<Towers::TowersGridHandler>() : nullptr;
    }
    static std::string Point(Vector3 world)
    {
        Vector3 screen = Camera::GetMain()->WorldToScreenPoint(world);
        return std::to_string(static_cast<int>(screen.x)) + " " + std::to_string(static_cast<int>(screen.y));
    }
    static void StepIn(World& run, int frames)
    {
        for (int i = 0; i < frames; ++i)
            run.Frame(Dt);
    }
    static void StepSecondsIn(World& run, double seconds)
    {
        double end = run.GetTime().time + seconds - 1e-9;
        while (run.GetTime().time < end)
            run.Frame(Dt);
    }
    /// Plays one gesture from the next frame on, until it is done.
    static void Gesture(World& run, const std::string& gesture)
    {
        auto input = std::make_unique<ScriptedInput>();
        std::string error;
        ASSERT_TRUE(input->Parse("@" + std::to_string(run.GetTime().frameCount + 1) + " " + gesture, error)) << error;
        ScriptedInput* playing = input.get();
        EnsureInput(run).SetSource(std::move(input));
        for (int guard = 0; guard < 120 && !playing->IsFinished(); ++guard)
            run.Frame(Dt);
    }

    /// Drags `tower` onto `cell` as a player does: presses on it, then moves the finger while
    /// watching the lifted tower until it hangs over the cell, and lets go.
    static void Drag(World& run, Transform& tower, Towers::TowerCell& cell)
    {
        Vector3 press = tower.GetPosition() + Vector3(0, 0.8f, 0); // the middle of the tower
        Vector3 screen = Camera::GetMain()->WorldToScreenPoint(press);
        auto at = [&] {
            return std::to_string(static_cast<int>(screen.x)) + " " + std::to_string(static_cast<int>(screen.y));
        };
        Gesture(run, "down " + at());
        Vector3 goal = cell.GetTransform().GetPosition();
        for (int look = 0; look < 30; ++look) {
            Vector3 held = tower.GetPosition();
            Vector3 off(goal.x - held.x, 0, goal.z - held.z);
            if (off.x * off.x + off.z * off.z < 0.02f) break;
            screen += Camera::GetMain()->WorldToScreenPoint(held + off) - Camera::GetMain()->WorldToScreenPoint(held);
            Gesture(run, "move " + at());
        }
        Gesture(run, "up " + at());
    }

    /// The player's move, if any: merge a pair of equal towers (lowest level first, keeping the one
    /// in the column with fewer towers, so every lane stays covered), else buy when the button shows
    /// it can. False when there is nothing to do.
    bool Act(World& run, Strategy strategy, RunFigures& figures)
    {
        if (strategy == Strategy::Idle) return false;
        std::vector<Towers::TowerCell*> cells;
        int perColumn[16] = {};
        for (Towers::TowerCell* cell : Grid()->GetCellsAll())
            if (cell->HasTower()) {
                cells.push_back(cell);
                ++perColumn[cell->IndexX];
            }
        if (strategy == Strategy::BuyAndMerge) {
            int highest = static_cast<int>(Configurations::TowersConfig::Instance()->Towers.size());
            Towers::TowerCell *from = nullptr, *onto = nullptr;
            for (Towers::TowerCell* a : cells)
                for (Towers::TowerCell* b : cells) {
                    if (a == b || a->GetLevel() != b->GetLevel() || a->GetLevel() >= highest) continue;
                    if (from &&
                        (a->GetLevel() > from->GetLevel() ||
                         (a->GetLevel() == from->GetLevel() && perColumn[a->IndexX] - perColumn[b->IndexX] <=
                                                                   perColumn[from->IndexX] - perColumn[onto->IndexX])))
                        continue;
                    from = a;
                    onto = b;
                }
            if (from) {
                size_t before = cells.size();
                Drag(run, from->GetTower()->GetTransform(), *onto);
                if (Grid()->GetTowers().size() < before) ++figures.merges;
                return true;
            }
        }
        auto* button = SceneObject::Find("Buy Button")->GetComponent<Button3D>();
        if (!button->IsEnable()) return false;
        size_t before = cells.size();
        Gesture(run, "tap " + Point(button->GetTransform().GetPosition()));
        if (Grid()->GetTowers().size() > before) ++figures.towersBought;
        return true;
    }
};

} // namespace

TEST_F(BalanceTest, IdleLosesBuyingHoldsLongerAndMergingWinsTheFirstLevelAndMore)
{
    RunFigures idle = PlayRun(Strategy::Idle);
    RunFigures buyOnly = PlayRun(Strategy::BuyOnly);
    RunFigures buyAndMerge = PlayRun(Strategy::BuyAndMerge);

    for (const RunFigures* figures : {&idle, &buyOnly, &buyAndMerge})
        EXPECT_EQ(figures->errors, 0);
    EXPECT_TRUE(idle.ended) << "a run that never buys is lost";
    EXPECT_TRUE(buyOnly.ended) << "a full grid of the first level does not hold for ever";
    EXPECT_LT(idle.wavesWon, buyOnly.wavesWon);
    EXPECT_LT(buyOnly.wavesWon, buyAndMerge.wavesWon);
    ASSERT_GE(buyAndMerge.wavesWon, 1);
    EXPECT_GT(buyOnly.towersBought, 0);
    EXPECT_GT(buyAndMerge.merges, 0);
    // The first level takes a couple of minutes of play for a player who buys and merges.
    EXPECT_GT(buyAndMerge.firstWinAt, 90.0);
    EXPECT_LT(buyAndMerge.firstWinAt, 150.0);
    // Later levels take longer to clear: more enemies with more hit points.
    for (size_t i = 1; i < buyAndMerge.winAt.size(); ++i)
        EXPECT_GT(buyAndMerge.winAt[i] - buyAndMerge.winAt[i - 1], buyAndMerge.winAt[0]) << "level " << i + 1;
}
