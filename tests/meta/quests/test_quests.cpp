/*
 * Exercises QuestManager from hand-out to expiry: progress measured from a snapshot of the
 * statistic, lifetimes in game time and real time, removal, and reloading from SaveManager. Game
 * time moves by calling Tick directly, or through QuestsUpdater in the last test. Quest records
 * live in a static list with a copy in the store, so Restart drops the list and the next read
 * rebuilds it. A lifetime belongs to the quest asset, so records of the same asset share it.
 */
#include "engine/date_time.h"
#include "meta/core/meta_game_config.h"
#include "meta/quests/quests_updater.h"
#include "services/save/save_manager.h"

#include "quest_test.h"

using namespace Engine;
using Core::Meta::Analytics::VariableData;
using Core::Meta::Quests::QuestData;
using Core::Meta::Quests::QuestsUpdater;
using Keelhart::Meta::Runtime::Analytics::VariableTracker;
using Keelhart::Modules::Saving::Runtime::SaveManager;

// The 5 points made before the hand-out go into the snapshot and do not count: (10 - 5) / 10 gives
// a progress of 0.5.
TEST_F(QuestTest, AGivenQuestIsSavedAndFollowsItsStatisticFromTheHandOut)
{
    VariableTracker::AddValue(Stat, 5);
    WriteQuest("Kill", 10, Forever);
    int received = 0;
    int changed = 0;
    auto onReceived = QuestManager::QuestReceived.Subscribe([&](const QuestDataPtr&) { ++received; });
    auto onChanged = QuestManager::AnyQuestDataChanged.Subscribe([&] { ++changed; });

    QuestDataPtr data = QuestManager::GiveQuest(Load("Kill"));
    VariableTracker::AddValue(Stat, 5);

    EXPECT_EQ(received, 1);
    // The hand-out and the later change of the statistic together raise this event once.
    EXPECT_EQ(changed, 1);
    EXPECT_FLOAT_EQ(data->Progress(), 0.5f);
    EXPECT_FLOAT_EQ(data->EndValue(), 10.0f);
    EXPECT_FALSE(data->IsCompleted());
    EXPECT_EQ(SaveManager::Load(QuestManager::QUESTS_COUNT_KEY, 0), 1);
    EXPECT_EQ(SaveManager::Load("Quests.0", QuestData{}).ScriptableName, "Kill");
    EXPECT_THROW(QuestManager::GiveQuest(nullptr), std::invalid_argument);
}

TEST_F(QuestTest, CompletionKindsReadTheirPartOfTheStatistic)
{
    struct Case {
        const char* name;
        std::string completion;
        bool floatType;
        float startAdded, startReduced, startMax;
        float nowAdded, nowReduced, nowMax;
        float value, progress;
    };
    const std::string getScore = R"({"$type": "Keelhart.Meta.Runtime.Quests.CompletionTypes.GetScore", )";
    const std::string maxScore = R"({"$type": "Keelhart.Meta.Runtime.Quests.CompletionTypes.MaxScore", )";
    // Value is the current reading less the snapshot, and progress is value / target. "reduced"
    // uses the reduced sum, 6 - 2 = 4 of 10, and ignores the added one. "max attached" takes 150 -
    // 100 = 50, while "max from zero" ignores the starting 100 and takes the current 50 as it is.
    const Case cases[] = {
        {"added", getScore + R"("_targetScore": 10})", false, 5, 0, 0, 10, 3, 0, 5, 0.5f},
        {"reduced", getScore + R"("_targetScore": 10, "IsPositiveOrNegative": false})", false, 5, 2, 0, 10, 6, 0, 4,
         0.4f},
        {"float statistic", getScore + R"("_targetScore": 2})", true, 0.25f, 0, 0, 1.75f, 0, 0, 1.5f, 0.75f},
        {"max attached", maxScore + R"("_targetScore": 50, "_isAttachedToStartScore": true})", false, 0, 0, 100, 0, 0,
         150, 50, 1.0f},
        {"max from zero", maxScore + R"("_targetScore": 50})", false, 0, 0, 100, 0, 0, 50, 50, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target of 0 is unused, because a completion body given here replaces the default
        // one.
        WriteQuest("Kind", 0, Forever, c.completion);
        Quest* quest = Load("Kind");
        VariableData start;
        start.Type = c.floatType ? Core::Meta::Analytics::TrackingVariableType::Float
                                 : Core::Meta::Analytics::TrackingVariableType::Int;
        start.SetAddValue(c.startAdded);
        start.SetReducedValue(c.startReduced);
        start.SetMaxValue(c.startMax);
        // Copying the start carries its type over, so both readings are of the same kind.
        VariableData now = start;
        now.SetAddValue(c.nowAdded);
        now.SetReducedValue(c.nowReduced);
        now.SetMaxValue(c.nowMax);
        VariableTracker::ApplyData(Stat, now);

        // Built directly, without QuestManager, so the snapshot can hold any values the case
        // needs.
        QuestData data(quest, 0, 0, start);
        EXPECT_FLOAT_EQ(data.Value(), c.value);
        EXPECT_FLOAT_EQ(data.Progress(), c.progress);
        // The next case writes a different quest under the same name, so both the asset and the
        // loaded object have to go before it is loaded again.
        RemoveAsset("TestQuests/Kind");
        DestroyImmediate(quest);
    }
}

TEST_F(QuestTest, GameTimeLifetimesCountWholeSecondsAndCarryTheFraction)
{
    struct Case {
        int seconds;
        float dt;
        int expiringTick;
    };
    // Only whole seconds count, and the rest is carried to the next tick. At 0.9, eleven ticks
    // make 9.9, which counts as 9, and the twelfth makes 10.8, which reaches 10. Without the
    // carry, ticks of 0.9 or 0.25 would never add a second.
    for (const Case c : {Case{10, 0.9f, 12}, Case{10, 1.0f, 10}, Case{3, 2.5f, 2}, Case{1, 0.25f, 4}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.dt);
        QuestManager::Reset();
        WriteQuest("Timed" + std::to_string(c.seconds), 1, InGame(c.seconds));
        QuestManager::GiveQuest(Load("Timed" + std::to_string(c.seconds)));
        int timedOut = 0;
        auto onTimeOut = QuestManager::CompletionTimeOut.Subscribe([&](const QuestDataPtr&, int) { ++timedOut; });
        int tick = 0;
        // The limit of 100 ends the loop if a quest never expires, and the tick check then fails
        // instead of hanging.
        while (!QuestManager::QuestsData().empty() && tick < 100) {
            QuestManager::Tick(c.dt);
            ++tick;
        }
        EXPECT_EQ(tick, c.expiringTick);
        EXPECT_EQ(timedOut, 1);
    }
}

TEST_F(QuestTest, QuestsTimingOutInOneTickAreAllRemovedAndTheOthersKeepTheirOrder)
{
    WriteQuest("Short1", 1, InGame(1));
    WriteQuest("Short3", 1, InGame(1));
    for (const char* name : {"Long0", "Long2", "Long4"})
        WriteQuest(name, 1, Forever);
    for (const char* name : {"Long0", "Short1", "Long2", "Short3", "Long4"})
        QuestManager::GiveQuest(Load(name));
    std::vector<int> timedOut;
    int removed = 0;
    auto onTimeOut =
        QuestManager::CompletionTimeOut.Subscribe([&](const QuestDataPtr&, int index) { timedOut.push_back(index); });
    auto onRemoved = QuestManager::QuestRemoved.Subscribe([&](const QuestDataPtr&, int) { ++removed; });

    QuestManager::Tick(1.0f);

    EXPECT_EQ(Names(), "Long0 Long2 Long4");
    // The indices are positions in the list as it stood before the tick. Had the first removal
    // already shifted the list, Short3 would be reported at 2.
    EXPECT_EQ(timedOut, (std::vector<int>{1, 3}));
    // Timing out raises CompletionTimeOut but not QuestRemoved, so a listener that needs both
    // endings must subscribe to both.
    EXPECT_EQ(removed, 0);
    // Reloading shows that the shortened list was also saved.
    Restart();
    EXPECT_EQ(Names(), "Long0 Long2 Long4");
}

TEST_F(QuestTest, RealTimeLifetimesFollowTheDeviceClockAndSurviveItBeingSetBack)
{
    int64_t now = DateTime(2026, 12, 29, 12, 0, 0).Ticks();
    DateTime::SetClockForTests([&] { return now; });
    WriteQuest("Daily", 1, Real(3600));
    QuestDataPtr data = QuestManager::GiveQuest(Load("Daily"));

    struct Step {
        int64_t offsetSeconds;
        bool running;
        int remainingMinutes;
    };
    // After 600 of 3600 seconds, 50 minutes remain. Two hours before the start, the remaining time
    // stops at the full 60 minutes instead of 180, and the start does not move, since 3599 is
    // still measured from it. One second left truncates to 0 minutes but still runs, and at
    // exactly 3600 the quest ends.
    for (const Step step : {Step{600, true, 50}, Step{-7200, true, 60}, Step{3599, true, 0}, Step{3600, false, 0}}) {
        SCOPED_TRACE(step.offsetSeconds);
        now = DateTime(2026, 12, 29, 12, 0, 0).Ticks() + step.offsetSeconds * TicksPerSecond;
        QuestManager::Tick(0.9f);
        EXPECT_EQ(QuestManager::Contains(data), step.running);
        TimeSpan remaining;
        // The pointer keeps the record readable after the manager has dropped it in the last case.
        ASSERT_TRUE(data->TryGetRemainingTime(remaining));
        EXPECT_EQ(static_cast<int>(remaining.TotalMinutes()), step.remainingMinutes);
    }
}

TEST_F(QuestTest, TwoCopiesOfOneAssetShareItsLifetime)
{
    WriteQuest("Shared", 1, InGame(10));
    QuestManager::GiveQuest(Load("Shared"));
    QuestManager::GiveQuest(Load("Shared"));

    // Each of the two records advances the shared lifetime by 2 seconds, so one tick uses up 4 of
    // its 10.
    QuestManager::Tick(2.0f);

    EXPECT_EQ(Load("Shared")->GetCountedLifeTime()->ElapsedTicks(), 4 * static_cast<uint64_t>(TicksPerSecond));
    // Each record keeps the shared lifetime's reading after its own advance.
    EXPECT_EQ(QuestManager::QuestsData()[0]->Time, 2 * static_cast<uint64_t>(TicksPerSecond));
    EXPECT_EQ(QuestManager::QuestsData()[1]->Time, 4 * static_cast<uint64_t>(TicksPerSecond));
}

TEST_F(QuestTest, ARestartBringsTheQuestsBackWithTheirSnapshotsAndStoredTicks)
{
    WriteQuest("First", 10, InGame(100));
    WriteQuest("Second", 10, Forever);
    VariableTracker::AddValue(Stat, 3);
    QuestManager::GiveQuest(Load("First"));
    VariableTracker::AddValue(Stat, 4);
    QuestManager::GiveQuest(Load("Second"));
    // Counts as 5 whole seconds, which is the value expected back after the restart.
    QuestManager::Tick(5.5f);
    Load("First")->GetCountedLifeTime()->CurrentTicks = 0; // the asset forgets; the store must not

    Restart();

    ASSERT_EQ(Names(), "First Second");
    EXPECT_EQ(QuestManager::QuestsData()[0]->StartData.AddIntValue, 3);
    // Each record keeps the statistic from its own hand-out: 3 for the first, 3 + 4 = 7 for the
    // second. The first quest's progress is therefore (7 - 3) / 10 = 0.4.
    EXPECT_EQ(QuestManager::QuestsData()[1]->StartData.AddIntValue, 7);
    EXPECT_EQ(Load("First")->GetCountedLifeTime()->ElapsedTicks(), 5 * static_cast<uint64_t>(TicksPerSecond));
    EXPECT_FLOAT_EQ(QuestManager::QuestsData()[0]->Progress(), 0.4f);
}

TEST_F(QuestTest, StoredRecordsReachOnlyTheQuestsFolderAndADamagedCountIsBounded)
{
    WriteQuest("Good", 1, Forever);
    WriteAsset("Elsewhere/Bad", R"({"$type": "Keelhart.Meta.Runtime.Quests.Quest"})");
    WriteAsset("TestQuests/Sub/Bad", R"({"$type": "Keelhart.Meta.Runtime.Quests.Quest"})");
    // The two Bad assets exist, so their records are dropped because of the path in the name and
    // not for want of a file. The second Good stands last to show that loading goes on past the
    // dropped records.
    const char* names[] = {"Good", "../Elsewhere/Bad", "Sub/Bad", "Sub\\Bad", "..", "", "Missing", "Good"};
    int position = 0;
    for (const char* name : names) {
        QuestData record;
        record.ScriptableName = name;
        SaveManager::Save("Quests." + std::to_string(position++), record);
    }

    struct Case {
        int storedCount;
        const char* expected;
        bool warned;
    };
    // A count of 8 matches the saved records and gives no warning, although six are dropped. A
    // negative count gives an empty list, and the largest int is cut to a bound that still reaches
    // the record at position 7; both warn.
    for (const Case c : {Case{8, "Good Good", false}, Case{-3, "", true}, Case{2147483647, "Good Good", true}}) {
        SCOPED_TRACE(c.storedCount);
        SaveManager::Save(QuestManager::QUESTS_COUNT_KEY, c.storedCount);
        // The log keeps growing over the cases, so each one compares with the number of warnings
        // before its restart.
        const int warnings = log.Count(LogLevel::Warning, "Quests.Count");
        Restart();
        EXPECT_EQ(Names(), c.expected);
        EXPECT_EQ(log.Count(LogLevel::Warning, "Quests.Count") > warnings, c.warned);
    }
}

TEST_F(QuestTest, RemovingAQuestRaisesItsPositionAndSavesTheShorterList)
{
    WriteQuest("A", 1, Forever);
    WriteQuest("B", 1, Forever);
    QuestManager::GiveQuest(Load("A"));
    QuestDataPtr b = QuestManager::GiveQuest(Load("B"));
    int removedAt = -1;
    auto onRemoved = QuestManager::QuestRemoved.Subscribe([&](const QuestDataPtr&, int index) { removedAt = index; });

    QuestManager::RemoveQuest(b);
    // Removing a quest that is no longer listed changes nothing: the reported position stays 1 and
    // the saved count stays 1.
    QuestManager::RemoveQuest(b);

    EXPECT_EQ(removedAt, 1);
    EXPECT_EQ(SaveManager::Load(QuestManager::QUESTS_COUNT_KEY, 0), 1);
    Restart();
    EXPECT_EQ(Names(), "A");
}

TEST_F(QuestTest, TheUpdaterExistsOnlyWithQuestsEnabledAndTicksOnItsPeriod)
{
    struct Case {
        bool metaGame;
        bool quests;
        bool running;
    };
    for (const Case c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "meta " << c.metaGame << ", quests " << c.quests);
        QuestManager::Reset();
        // Instance() may still hold the config of the case before, so that object is destroyed to
        // make the new asset count.
        if (auto* config = Core::Meta::MetaGameConfig::Instance().Get()) DestroyImmediate(config);
        WriteAsset("Configs/MetaGameConfig",
                   std::string(R"({"$type": "Core.Meta.MetaGameConfig", "EnableMetaGame": )") +
                       (c.metaGame ? "true" : "false") + R"(, "_enableQuests": )" + (c.quests ? "true" : "false") +
                       "}");
        WriteQuest("Updated", 1, InGame(2));
        QuestManager::GiveQuest(Load("Updated"));
        QuestsUpdater::CreateUpdater();
        SceneObject* updater = SceneObject::Find(QuestsUpdater::ObjectName);
        EXPECT_EQ(updater != nullptr, c.running);

        // Longer than the 2-second lifetime, and the test never calls Tick itself, so without an
        // updater the quest stays in the list.
        StepSeconds(2.5);
        EXPECT_EQ(QuestManager::QuestsData().empty(), c.running) << "only a running updater ends the lifetime";
        // A leftover updater would be found by name in a later case and go on ticking its quests.
        if (updater) DestroyImmediate(updater);
    }
}
