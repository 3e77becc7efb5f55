// The bonus pick-ups on the real level template: spawning, taps through the camera ray, the offer
// popup and its freeze, the claim after a rewarded video of the simulated SDK, and the payouts.
#include "engine/camera/camera.h"
#include "engine/input/scripted_input.h"
#include "engine/resources/template.h"
#include "engine/sdk/simulated_sdk.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_space.h"
#include "gameplay/bonuses/bonus_items.h"
#include "gameplay/bonuses/bonuses_handler.h"
#include "gameplay/bonuses/coins_position.h"
#include "gameplay/bonuses/popups/bonus_popup.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/progress/towers_data.h"
#include "gameplay/run/currency_handler.h"
#include "gameplay/sdk/peltra_sdk_events.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/towers/tower.h"
#include "gameplay/towers/towers_grid_handler.h"
#include "services/economy/currency.h"
#include "services/economy/rewards.h"
#include "services/events/event_manager.h"

#include <functional>
#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime;
using Bonuses::BonusesHandler;
using Bonuses::BonusItemBase;
using Bonuses::Popups::BonusPopup;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Meta::Runtime::Economic::Currencies::Currency;
using Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;
using Keelhart::Tidewall::Runtime::Data::ProgressData;
using Keelhart::Tidewall::Runtime::Data::Towers::TowersData;
using PeltraSDKUtils::RewardedVideoResult;
using PeltraSDKUtils::RewardType;

namespace {

constexpr int MaxLevel = 6; // entries of Configs/TowersConfig

// Runs the bonus pick-ups on the shipped level template with a small stage around it. Building is
// left to the tests, so that they can first set the wave, the towers, the SDK settings or a config
// that the level reads when it starts.
class BonusesTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        WriteAsset("Test/Templates/Stage", R"({"$type": "Engine.Template", "root": {"name": "Stage", "children": [
            {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 15, -10], "euler": [48, 0, 0]},
             "components": [{"$type": "Engine.Camera", "fieldOfView": 60}]},
            {"name": "SDK", "components": [{"$type": "Keelhart.Tidewall.Runtime.PeltraSDKUtils.AdsPresenter"}]},
            {"name": "Pools", "components": [{"$type": "Keelhart.Tidewall.Runtime.Pools.PoolsHandler", "_poolProviders": [
              {"$asset": "Pools/TowerPool"}, {"$asset": "Pools/BulletPool"}, {"$asset": "Pools/EnemyPool"}]}]}]}})");
        // Pick-ups come at once; waves stay far off.
        WriteAsset("Configs/BonusesConfig", R"({"$type": "Keelhart.Tidewall.Runtime.Configurations.BonusesConfig",
            "DelayMinSeconds": 0.2, "DelayMaxSeconds": 0.2, "Bonuses": [
            {"_template": {"$asset": "Templates/Bonuses/CoinBonus"}},
            {"_template": {"$asset": "Templates/Bonuses/UpgradeOneBonus"}},
            {"_template": {"$asset": "Templates/Bonuses/UpgradeManyBonus"}}]})");
        Sdk::SimulatedSdkSettings settings;
        settings.adSeconds = 30.0f; // results come when a test finishes the video
        sdk().SetSettings(settings);
    }

    Sdk::SimulatedSdk& sdk() { return Sdk::SimulatedSdk::Of(world); }

    // The stage comes before the level, so the main camera, the ads presenter and the pools exist
    // when the level's objects start. It returns void because ASSERT macros can be used only in
    // void functions.
    void Build()
    {
        Resources::Load<Engine::Template>("Test/Templates/Stage")->Instantiate();
        level = Ref<SceneObject>(Resources::Load<Engine::Template>("Templates/Levels/TankLevel")->Instantiate());
        ASSERT_TRUE(level);
        handler = Ref<BonusesHandler>(level->GetComponentInChildren<BonusesHandler>());
        ASSERT_TRUE(handler);
        Step(); // first frames: the run controller, the coin position
    }
    /// Play started, bonuses on; the spawner's loop kept from spawning more than the test asks.
    void StartGame()
    {
        // Sends the game's own start event instead of calling SetEnable, so a test can see the
        // bonuses being switched on as its result.
        EventManager::Invoke(GameStatesEM::StartGame);
        Step();
    }
    /// A pick-up of `path` below the handler, at `position`, drifting from its first frame.
    BonusItemBase& Place(const std::string& path, Vector3 position = {3.8f, 2.0f, 20.0f})
    {
        // Made a child of the handler, which is where Items looks for pick-ups. The reference
        // returned is valid for as long as the pick-up lives, so tests that expect it to go also
        // hold a Ref.
        SceneObject* object =
            Resources::Load<Engine::Template>(path)->Instantiate(position, Quat::Identity, &handler->GetTransform());
        Step();
        return *object->GetComponent<BonusItemBase>();
    }
    std::vector<BonusItemBase*> Items() const { return handler->GetComponentsInChildren<BonusItemBase>(); }
    /// Taps the screen point of `world` through scripted input and steps until the tap is over.
    void Tap(Vector3 at)
    {
        Vector3 screen = Camera::GetMain()->WorldToScreenPoint(at);
        Tap(Vector2(screen.x, screen.y));
    }
    // Writes a one-line script for the coming frame and installs it as a new input source in place
    // of the previous one. At frame 41 the point (270.7, 480.2) gives "@42 tap 270 480"; the
    // coordinates are cut to whole pixels.
    void Tap(Vector2 screen)
    {
        auto input = std::make_unique<ScriptedInput>();
        std::string error;
        std::string line = "@" + std::to_string(world.GetTime().frameCount + 1) + " tap " +
                           std::to_string(static_cast<int>(screen.x)) + " " +
                           std::to_string(static_cast<int>(screen.y));
        ASSERT_TRUE(input->Parse(line, error)) << error;
        EnsureInput(world).SetSource(std::move(input));
        Step(2);
    }
    // Null when the level is gone or has no popup of that name. Some tests destroy the level and
    // still ask.
    BonusPopup* Popup(const char* name) const
    {
        if (!level) return nullptr;
        for (BonusPopup* popup : level->GetComponentsInChildren<BonusPopup>(true))
            if (popup->GetSceneObject().GetName() == name) return popup;
        return nullptr;
    }
    // Looks up a part by its path below the popup, such as "Panel/Count". A missing popup and a
    // missing part both give null.
    SceneObject* PopupPart(const char* popup, const char* path) const
    {
        BonusPopup* found = Popup(popup);
        Transform* part = found ? found->GetTransform().Find(path) : nullptr;
        return part ? &part->GetSceneObject() : nullptr;
    }
    // False for a hidden panel and equally for a popup or panel that does not exist.
    bool PanelShown(const char* popup) const
    {
        SceneObject* panel = PopupPart(popup, "Panel");
        return panel && panel->IsActiveInHierarchy();
    }
    /// Removes the level and the stage, for the next case of a table.
    void TearDownLevel()
    {
        // A test may already have destroyed the level, in which case the Ref is empty and there is
        // nothing to do.
        if (level) DestroyImmediate(level.Get());
        // The list is a copy, so destroying an object does not disturb the loop over it.
        std::vector<SceneObject*> roots = SceneManager::GetActiveScene().GetRootObjects();
        for (SceneObject* object : roots)
            if (object->GetName() == "Stage") DestroyImmediate(object);
        Step();
    }
    // The currency is a loaded asset and not part of the level, so its count outlives
    // TearDownLevel. Tests that check a payout set it to 0 first.
    static Currency& Coins() { return *Resources::Load<Currency>("Currencies/Coins"); }
    /// Raises the video result the SDK bridge would.
    static void VideoResult(RewardType type, bool success, Component* item)
    {
        EventManager::Invoke<RewardedVideoResult>(PeltraSDKUtils::PeltraSDKEvents::AdsRewardedVideoResult,
                                                  RewardedVideoResult{type, success, Ref<Component>(item)});
    }
    /// Real seconds of frames, whatever the time scale.
    void StepReal(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    std::vector<int> TowerLevels() const
    {
        std::vector<int> levels;
        for (Towers::Tower* tower : level->GetComponentInChildren<Towers::TowersGridHandler>()->GetTowers())
            levels.push_back(tower->GetLevel());
        return levels;
    }

    // Both become empty when their object is destroyed, which the helpers above rely on.
    Ref<SceneObject> level;
    Ref<BonusesHandler> handler;
};

} // namespace

TEST_F(BonusesTest, PickUpsSpawnOnlyWhileAVideoIsAvailableAndDriftWithTheWorld)
{
    Sdk::SimulatedSdkSettings settings = sdk().GetSettings();
    // Switched off before the level exists, so no pick-up can slip through before the first check.
    settings.rewardedAvailable = false;
    sdk().SetSettings(settings);
    Build();
    StepSeconds(1.0);
    EXPECT_TRUE(Items().empty()) << "off until play starts";
    StartGame();
    EXPECT_TRUE(handler->IsEnable()) << "on with play";
    StepSeconds(1.0);
    EXPECT_TRUE(Items().empty()) << "no video, no pick-up";

    settings.rewardedAvailable = true;
    sdk().SetSettings(settings);
    // The delay of 0.2 s ran out long ago and the spawn waits just for a video, so two frames are
    // enough.
    Step(2);
    ASSERT_EQ(Items().size(), 1u) << "the waiting spawn goes ahead";
    BonusItemBase& item = *Items()[0];
    Vector3 start = item.GetTransform().GetPosition();
    std::vector<Vector3> spawnPoints;
    for (const char* name : {"Spawn Left Near", "Spawn Left Far", "Spawn Right Near", "Spawn Right Far"})
        spawnPoints.push_back(SceneObject::Find(name)->GetTransform().GetPosition());
    // An exact match, which holds because the pick-up has not started to drift when its position
    // is read.
    EXPECT_NE(std::find(spawnPoints.begin(), spawnPoints.end(), start), spawnPoints.end());
    StepSeconds(0.15); // before the next spawn
    Vector3 moved = item.GetTransform().GetPosition() - start;
    // The level moves at 2 units per second towards negative z, which makes -0.3 in 0.15 s.
    EXPECT_NEAR(moved.z, -2.0f * 0.15f, 0.05f) << "towards the tank at the level speed";
    EXPECT_NEAR(moved.x, 0.0f, 1e-4f);

    StepSeconds(1.0);
    size_t spawned = Items().size();
    EXPECT_GE(spawned, 4u) << "one every 0.2 s";
    // An enemy at the tank ends the run: the run controller switches the bonuses off.
    level->GetComponentInChildren<LevelEndTrigger>()->OnLevelFail.Invoke(Vector3(0, 0, 3));
    EXPECT_FALSE(handler->IsEnable());
    Vector3 stopped = item.GetTransform().GetPosition();
    StepSeconds(1.0);
    EXPECT_EQ(Items().size(), spawned) << "the loop ends";
    EXPECT_NEAR(item.GetTransform().GetPosition().z, stopped.z, 1e-3f) << "drift stopped";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BonusesTest, ATappedCoinBonusOffersItsAmountAndPaysItAfterTheVideoWhileTheGameIsFrozen)
{
    ProgressData::SetCurrentWave(2); // level 3, 50 coins per level
    Coins().SetCount(0);
    Build();
    handler->SetEnable(true);
    BonusItemBase& coin = Place("Templates/Bonuses/CoinBonus");
    Ref<BonusItemBase> alive(&coin);

    Tap(coin.GetTransform().GetPosition());
    BonusPopup* popup = Popup("Coins Bonus Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetBonusItem(), &coin);
    EXPECT_TRUE(PanelShown("Coins Bonus Popup"));
    EXPECT_EQ(PopupPart("Coins Bonus Popup", "Panel/Count")->GetComponent<TextLabel>()->GetText(), "150");
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Paid by this wave, the offer would be 6 * 50 = 300. Both the label and the later payout must
    // stay at the 150 fixed when the popup opened.
    ProgressData::SetCurrentWave(5); // a level won while the offer is open does not change it
    Step();
    EXPECT_EQ(PopupPart("Coins Bonus Popup", "Panel/Count")->GetComponent<TextLabel>()->GetText(), "150");

    PopupPart("Coins Bonus Popup", "Panel/Get Button")->GetComponent<Button>()->Press();
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "the video plays over a running game";
    StepReal(0.3);
    EXPECT_FALSE(PanelShown("Coins Bonus Popup")) << "closed by its animation";
    auto shown = sdk().GetShownAds();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].placement, "AddCoins");

    // Ends the video by hand with a success. Its own length is set to 30 s, so no result can
    // arrive earlier by itself.
    sdk().FinishVideo(shown[0].id, true);
    Step(2);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "frozen for the payout";
    Vector3 reward = SceneObject::Find("Reward Point")->GetTransform().GetPosition();
    // The time scale is 0 here, so the flight has to run on real time, or the pick-up would hang
    // in place and the game would stay frozen.
    StepReal(1.1);
    EXPECT_LT(Vec3::Distance(coin.ExplodePoint()->GetPosition(), reward), 1e-3f) << "flown to the reward point";
    EXPECT_EQ(Coins().Count(), 0);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // The payout comes about a second after the arrival. The pick-up is then destroyed and the
    // freeze lifted.
    StepReal(1.0);
    EXPECT_EQ(Coins().Count(), 150) << "the amount offered";
    EXPECT_FALSE(alive);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BonusesTest, UpgradesRaiseTowersUpToTheHighestLevel)
{
    struct Case {
        const char* name;
        const char* bonus;
        std::vector<int> before, after;
        bool paid; // the pick-up went; with nothing to raise it stays, hidden
    };
    // MaxLevel is 6. The single upgrade adds four levels: 1 becomes 5, and 3 stops at 6 instead of
    // 7. The upgrade for many takes a lone tower from 4 to 6. They differ when every tower is at
    // the top: the single upgrade is still used up, while the one for many stays unpaid.
    const Case cases[] = {
        {"many, one tower", "Templates/Bonuses/UpgradeManyBonus", {MaxLevel - 2}, {MaxLevel}, true},
        {"many, two one below",
         "Templates/Bonuses/UpgradeManyBonus",
         {MaxLevel - 1, MaxLevel - 1},
         {MaxLevel, MaxLevel},
         true},
        {"many, all at the top",
         "Templates/Bonuses/UpgradeManyBonus",
         {MaxLevel, MaxLevel},
         {MaxLevel, MaxLevel},
         false},
        {"one, two towers", "Templates/Bonuses/UpgradeOneBonus", {1, MaxLevel}, {5, MaxLevel}, true},
        {"one, capped", "Templates/Bonuses/UpgradeOneBonus", {3}, {MaxLevel}, true},
        {"one, all at the top", "Templates/Bonuses/UpgradeOneBonus", {MaxLevel}, {MaxLevel}, true},
        {"one, no tower", "Templates/Bonuses/UpgradeOneBonus", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Keelhart::Tidewall::Runtime::Data::Towers::TowerCellData> layout;
        // Tower i stands in column i of row 0, so the levels read back later are in the same order
        // as in the table.
        for (size_t i = 0; i < c.before.size(); ++i)
            layout.push_back({c.before[i], static_cast<int>(i), 0});
        // Stored before Build, because the level places its towers from this data. The assertion
        // after Build confirms the starting levels, without which the final ones would prove
        // nothing.
        TowersData::SetBoughtTowers(layout);
        Build();
        ASSERT_EQ(TowerLevels(), c.before);
        BonusItemBase& bonus = Place(c.bonus);
        Ref<BonusItemBase> alive(&bonus);
        // The result is sent directly, since this test is about the payout and not about the
        // offer.
        VideoResult(bonus.Type(), true, &bonus);
        StepReal(1.0 + 5 * 0.3 + 1.0); // flight, rockets, landings
        EXPECT_EQ(TowerLevels(), c.after);
        EXPECT_EQ(alive.Get() == nullptr, c.paid);
        if (!c.paid) {
            // An unpaid pick-up has already flown out, so it still exists but its model is
            // switched off.
            EXPECT_FALSE(alive->ExplodePoint()->Find("Model")->GetSceneObject().IsActiveSelf());
        }
        // The freeze has to end in the unpaid cases too, where no upgrade takes place.
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        TearDownLevel();
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BonusesTest, WithAdsOffInRewardsATapPaysAtOnce)
{
    // Written before Build, so that the level starts with the setting in force.
    WriteAsset("Configs/CreativeConfig",
               R"({"$type": "Keelhart.Tidewall.Runtime.Configurations.CreativeConfig", "DisableAdsInRewards": true})");
    Coins().SetCount(0);
    Build();
    handler->SetEnable(true);
    BonusItemBase& coin = Place("Templates/Bonuses/CoinBonus");
    // Taken before the tap. The tolerance of 0.3 below leaves room for the drift during the tap's
    // two frames, about 0.07 units, but not for a flight to the reward point.
    Vector3 at = coin.ExplodePoint()->GetPosition();
    Tap(coin.GetTransform().GetPosition());
    EXPECT_FALSE(PanelShown("Coins Bonus Popup"));
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "no freeze";
    EXPECT_TRUE(sdk().GetShownAds().empty());
    // Claimed at once, while the coins arrive only after the payout's delay of about a second.
    EXPECT_TRUE(coin.IsClaimed());
    EXPECT_NEAR(Vec3::Distance(coin.ExplodePoint()->GetPosition(), at), 0.0f, 0.3f) << "no flight";
    StepReal(1.1);
    EXPECT_EQ(Coins().Count(), 50);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BonusesTest, APickUpIsPaidOnceAndOtherResultsAreIgnored)
{
    Coins().SetCount(0);
    Build();
    handler->SetEnable(true);
    BonusItemBase& coin = Place("Templates/Bonuses/CoinBonus");
    Ref<BonusItemBase> alive(&coin);

    VideoResult(RewardType::MultiplyCoins, true, &coin); // the results popup's own video
    // The right type and pick-up, but the video failed. Together with the line above, this shows
    // that type and success both have to fit before a claim starts.
    VideoResult(RewardType::AddCoins, false, &coin);
    Step();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(coin.IsClaimed());

    VideoResult(RewardType::AddCoins, true, &coin);
    // Sent before any frame has run, so the first success must mark the pick-up as claimed right
    // away. Otherwise 100 coins would be paid instead of 50.
    VideoResult(RewardType::AddCoins, true, &coin); // a second success for the same pick-up
    Step();
    Tap(coin.GetTransform().GetPosition()); // tapped while it flies out
    EXPECT_EQ(Popup("Coins Bonus Popup")->GetBonusItem(), nullptr) << "no offer for a pick-up being paid";
    // Long enough for the flight and the payout that follows it.
    StepReal(2.1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Coins().Count(), 50);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BonusesTest, TheGameNeverStaysFrozen)
{
    struct Case {
        const char* name;
        bool claim; // frozen by a claim in flight, else by the open offer
        std::function<void(BonusItemBase&)> then;
    };
    // Each `then` is one way for the offer or the claim to be cut short. Whichever it is, the time
    // scale has to return to 1, or the game would stand still with nothing left to release it.
    const Case cases[] = {
        {"offer, pick-up despawned", false, [](BonusItemBase& item) { Destroy(&item.GetSceneObject()); }},
        {"offer, run ended", false, [](BonusItemBase&) { EventManager::Invoke(GameStatesEM::EndGame); }},
        {"offer, level cleared", false, [](BonusItemBase&) { EventManager::Invoke(MainEnumEvent::Clear); }},
        {"offer, declined", false, [this](BonusItemBase&) { Popup("Coins Bonus Popup")->NoThanksClick(); }},
        {"claim, level rebuilt", true, [this](BonusItemBase&) { Destroy(level.Get()); }},
        {"claim, pick-up gone in flight", true, [](BonusItemBase& item) { Destroy(&item.GetSceneObject()); }},
        {"claim, run ended", true, [](BonusItemBase&) { EventManager::Invoke(GameStatesEM::EndGame); }},
        {"claim, results opened", true,
         [](BonusItemBase&) { EventManager::Invoke<CurrencyReward>(PopupsEnum::OpenWinPopup, CurrencyReward{}); }},
        {"claim, level cleared", true, [](BonusItemBase&) { EventManager::Invoke(MainEnumEvent::Clear); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coins().SetCount(0);
        Build();
        handler->SetEnable(true);
        BonusItemBase& coin = Place("Templates/Bonuses/CoinBonus");
        // The two sources of a freeze: a successful result starts a claim, and a tap opens the
        // offer.
        if (c.claim)
            VideoResult(RewardType::AddCoins, true, &coin);
        else
            Tap(coin.GetTransform().GetPosition());
        Step();
        // Without a freeze in force at this point, the checks that follow would pass for no
        // reason.
        ASSERT_EQ(Time::TimeScale(), 0.0f);
        c.then(coin);
        Step(2);
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        // When the case destroyed the level there is no popup left, and that counts as not frozen.
        EXPECT_EQ(Popup("Coins Bonus Popup") ? Popup("Coins Bonus Popup")->IsFrozen() : false, false);
        // Outlasts a full claim of about two seconds, so a step left over from the interrupted one
        // would show up as a new freeze.
        StepReal(2.5);
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        TearDownLevel();
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BonusesTest, AVideoThatEndsAfterItsPickUpIsGoneNeitherPaysNorFreezes)
{
    struct Case {
        const char* name;
        bool rebuild; // the whole level goes, else the pick-up drifts out
    };
    for (Case c : {Case{"despawned", false}, Case{"level rebuilt", true}}) {
        SCOPED_TRACE(c.name);
        Coins().SetCount(0);
        Build();
        handler->SetEnable(true);
        BonusItemBase& coin = Place("Templates/Bonuses/CoinBonus");
        Tap(coin.GetTransform().GetPosition());
        // Accepts the offer by calling the popup's handler directly, which starts the video while
        // the pick-up is still there.
        Popup("Coins Bonus Popup")->GetRewardClick();
        auto shown = sdk().GetShownAds();
        ASSERT_EQ(shown.size(), 1u);
        if (c.rebuild) {
            // A new level takes the place of the old one while the video is still playing. Its own
            // handler then receives a result for a pick-up it does not know.
            DestroyImmediate(level.Get());
            level = Ref<SceneObject>(Resources::Load<Engine::Template>("Templates/Levels/TankLevel")->Instantiate());
        } else {
            // Puts the pick-up on the despawn trigger instead of waiting for it to drift there.
            // The three frames that follow give the trigger time to remove it before the video
            // ends.
            coin.GetTransform().SetPosition(SceneObject::Find("Despawn Trigger")->GetTransform().GetPosition());
        }
        Step(3);
        sdk().FinishVideo(shown[0].id, true);
        Step(2);
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        // Waits past the time a payout would take, so that late coins would be noticed too.
        StepReal(2.5);
        EXPECT_EQ(Coins().Count(), 0);
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        TearDownLevel();
    }
    EXPECT_EQ(Errors(), 0);
}

// Compares two routes to the same pixel: the coin counter's position on the overlay canvas, and
// the info's world point projected through the main camera.
TEST_F(BonusesTest, CoinsFlyToTheWorldPointUnderTheCoinCounter)
{
    auto* info = Resources::Load<Bonuses::CoinsPositionInfo>("Data/Bonuses/CoinsPositionInfo");
    ASSERT_NE(info, nullptr);
    Build();
    ASSERT_TRUE(info->Origin) << "set at the end of the level's first frame";
    EXPECT_EQ(&info->Origin->GetSceneObject(), SceneObject::Find("Coins Position"));
    Vector3 counter = SceneObject::Find("Coin Counter Point")->GetTransform().GetPosition();
    // The counter is on an overlay canvas, hence the null camera.
    Vector2 onScreen = UiWorldToScreenPoint(nullptr, counter);
    EXPECT_GT(onScreen.y, onScreen.x) << "the top-left corner of a portrait screen";
    Vector3 seen = Camera::GetMain()->WorldToScreenPoint(info->Origin->GetPosition());
    EXPECT_NEAR(seen.x, onScreen.x, 0.01f);
    EXPECT_NEAR(seen.y, onScreen.y, 0.01f);
    EXPECT_NEAR(seen.z, 10.0f, 1e-3f) << "_zOffset in front of the camera";
}

TEST_F(BonusesTest, ARocketPointsAlongItsFlightAndLeavesItsBurstWhereItLands)
{
    SceneObject* rocket = Resources::Load<Engine::Template>("Templates/Bonuses/UpgradeRocket")
                              ->Instantiate(Vector3(1, 2, 0), Quat::Identity, nullptr);
    Transform& flying = rocket->GetTransform();
    // The direction comes from the movement between two frames, so the rocket needs one frame to
    // store its starting position.
    Step(); // remembers where it is
    flying.SetPosition({1, 2, 3});
    Step();
    // Both vectors have length 1, so a dot product of 1 means the same direction. The move was 3
    // units along z, and the next one is 2 units along negative x.
    EXPECT_NEAR(Vec3::Dot(flying.GetForward(), Vector3(0, 0, 1)), 1.0f, 1e-4f);
    flying.SetPosition({-1, 2, 3});
    Step();
    EXPECT_NEAR(Vec3::Dot(flying.GetForward(), Vector3(-1, 0, 0)), 1.0f, 1e-4f);

    // Held before Arrived, since the plain pointer may not be used once the rocket is destroyed.
    Ref<SceneObject> gone(rocket);
    rocket->GetComponent<Bonuses::UpgradeRocket>()->Arrived();
    Step();
    EXPECT_FALSE(gone);
    SceneObject* burst = SceneObject::Find("Upgrade Burst");
    ASSERT_NE(burst, nullptr);
    // The burst outlives the rocket, so it cannot be one of its children any more, and it stays at
    // the rocket's last position.
    EXPECT_EQ(burst->GetTransform().GetPosition(), Vector3(-1, 2, 3));
}
