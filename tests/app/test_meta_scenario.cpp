// The meta-game of the real game, headless, through scripted taps from the start popup (after the
// terms and the tutorial of a fresh install): an upgrade bought in the shop, the daily reward and a
// quest reward collected, a skin bought and selected; then a restart (a fresh world on the same
// preference file) reads the results back.
#include "engine/input/scripted_input.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quests_popup.h"
#include "meta/shop/shop_item.h"
#include "meta/skins/skins_manager.h"
#include "meta/skins/skins_popup.h"
#include "services/analytics/variable_tracker.h"
#include "services/economy/currency.h"
#include "services/save/save_manager.h"
#include "ui/popups/game/simple_popups.h"
#include "ui/screens/base_screen.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_types.h"
#include "support/game_test.h"
#include "support/ui_taps.h"

using namespace Engine;
using Core::Meta::Quests::QuestManager;
using Core::Meta::Skins::SkinsManager;
using Core::UI::Quests::QuestPresentor;
using Keelhart::Meta::Runtime::Analytics::VariableTracker;
using Keelhart::Meta::Runtime::Economic::Currencies::Currency;
using Keelhart::Meta::Runtime::Shop::Items::ShopItem;
using Keelhart::Modules::Saving::Runtime::SaveManager;
using Keelhart::UI::Popups::DifferentPopups::StartGamePopup;

namespace {

class MetaScenarioTest : public GameTest {
protected:
    void TearDown() override
    {
        Startup::Clear();
        GameTest::TearDown();
    }

    void OpenStore()
    {
        std::string error;
        auto store = SqlitePrefsStore::Open(root / "prefs.sqlite", error);
        ASSERT_TRUE(store) << error;
        Prefs::SetStore(std::move(store));
    }
    bool StepUntil(World& at, const std::function<bool()>& done, double seconds)
    {
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame)
            at.Frame(Dt);
        return done();
    }
    /// A scripted tap at the centre of `object`'s rect through the player's input, then 20 frames.
    void Tap(const SceneObject& object)
    {
        ASSERT_TRUE(TestTaps::ScheduleTap(world, object));
        Step(20);
    }
    void Tap(int x, int y)
    {
        ASSERT_TRUE(TestTaps::ScheduleTap(world, x, y));
        Step(20);
    }
    SceneObject& Require(const std::string& name)
    {
        SceneObject* found = SceneObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        if (found == nullptr) throw std::runtime_error(name + " not found");
        return *found;
    }
    /// Taps `button` on the start popup and waits for the popup `popup` to be open.
    void OpenFromStart(const std::string& button, const std::string& popup)
    {
        Tap(Require(button));
        ASSERT_TRUE(StepUntil(
            world, [&] { return SceneObject::Find(popup) != nullptr; }, 2))
            << popup;
        Step(30);
    }
    /// Closes the popup on top through a tap on its background, above the panels.
    void CloseTop(const std::string& popup)
    {
        Tap(540, 40);
        ASSERT_TRUE(StepUntil(
            world, [&] { return SceneObject::Find(popup) == nullptr; }, 3))
            << popup;
    }
    static Currency& Coins() { return *Resources::Load<Currency>("Currencies/Coins"); }
};

} // namespace

TEST_F(MetaScenarioTest, ShopDailyQuestAndSkinThroughTheStartPopupSurviveARestart)
{
    OpenStore();
    Tidewall::RegisterGame(world);
    world.Boot();
    ASSERT_TRUE(StepUntil(
        world, [] { return StartGamePopup::Instance() != nullptr; }, 10));
    // A fresh install: the terms, then the tutorial, over the start popup.
    ASSERT_TRUE(StepUntil(
        world, [] { return SceneObject::Find("LicensePopup") != nullptr; }, 1));
    Step(30);
    Tap(Require("LicensePopup").GetTransform().Find("Body/Panel/Accept Button")->GetSceneObject());
    ASSERT_TRUE(StepUntil(
        world, [] { return SceneObject::Find("TutorialPopup") != nullptr; }, 1));
    Step(30);
    Tap(540, 200);
    ASSERT_TRUE(StepUntil(
        world, [] { return SceneObject::Find("TutorialPopup") == nullptr; }, 2));
    Step(30);
    Coins().SetCount(1000);

    // The shop: the tower-damage chain's first purchase pays its next step, 100 coins.
    OpenFromStart("Shop Button", "ShopPopup");
    Tap(Require("TowerDamage"));
    EXPECT_EQ(SaveManager::Load("shop.TowerDamage.Upgrades", 0), 1);
    EXPECT_EQ(Coins().Count(), 900);
    CloseTop("ShopPopup");
    ASSERT_NE(StartGamePopup::Instance(), nullptr) << "the start popup stays under the meta popups";

    // The daily reward: the first day is collected once.
    OpenFromStart("Daily Button", "StickyFactorPopup");
    int beforeDaily = Coins().Count();
    Tap(Require("Collect Button"));
    EXPECT_GT(Coins().Count(), beforeDaily);
    EXPECT_EQ(SaveManager::Load("Meta.Daily.LEarnCount", 0), 1);
    EXPECT_EQ(SaveManager::Load("Meta.Daily.CanTake", 1), 0);
    // Once collected, the button closes the popup without paying again.
    int afterDaily = Coins().Count();
    Tap(Require("Collect Button"));
    ASSERT_TRUE(StepUntil(
        world, [] { return SceneObject::Find("StickyFactorPopup") == nullptr; }, 3));
    EXPECT_EQ(Coins().Count(), afterDaily);
    EXPECT_EQ(SaveManager::Load("Meta.Daily.LEarnCount", 0), 1);

    // The quests: the popup hands out its sections' quests; 60 kills complete every kill quest.
    OpenFromStart("Quests Button", "QuestsPopup");
    ASSERT_FALSE(QuestManager::QuestsData().empty());
    VariableTracker::AddValue("Enemy Kills", 60);
    Step(90);
    QuestPresentor* completed = nullptr;
    for (QuestPresentor* row : Require("QuestsPopup").GetComponentsInChildren<QuestPresentor>())
        if (row->GetData() && row->GetData()->IsCompleted()) completed = row;
    ASSERT_NE(completed, nullptr) << "a kill quest is among the daily three of four";
    Core::Meta::Quests::QuestDataPtr paid = completed->GetData();
    size_t quests = QuestManager::QuestsData().size();
    int beforeQuest = Coins().Count();
    Tap(completed->GetSceneObject());
    EXPECT_GT(Coins().Count(), beforeQuest);
    EXPECT_FALSE(QuestManager::Contains(paid));
    EXPECT_EQ(QuestManager::QuestsData().size(), quests - 1);
    CloseTop("QuestsPopup");

    // The skins: a tap on the second skin chooses it, the buy button pays its 200 coins and selects it.
    OpenFromStart("Skins Button", "SkinsPopup");
    std::vector<SceneObject*> elements;
    for (auto* element : Require("SkinsPopup").GetComponentsInChildren<Core::UI::Skins::SkinElement>())
        elements.push_back(&element->GetSceneObject());
    ASSERT_GE(elements.size(), 2u);
    EXPECT_FALSE(SkinsManager::IsSkinOpen(1));
    Tap(*elements[1]);
    int beforeSkin = Coins().Count();
    Tap(Require("BuyButton"));
    EXPECT_EQ(Coins().Count(), beforeSkin - 200);
    EXPECT_TRUE(SkinsManager::IsSkinOpen(1));
    EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 1);
    CloseTop("SkinsPopup");
    int coins = Coins().Count();
    EXPECT_EQ(Errors(), 0);

    // A restart: the statics forgotten, the preference file opened again, a fresh world booted.
    Startup::Clear();
    StaticState::ResetAll();
    ForgetSavedProgress();
    Prefs::SetStore(std::make_unique<MemoryPrefsStore>());
    OpenStore();
    {
        World fresh;
        Tidewall::RegisterGame(fresh);
        fresh.Boot();
        ASSERT_TRUE(StepUntil(
            fresh, [] { return StartGamePopup::Instance() != nullptr; }, 10));
        EXPECT_EQ(Coins().Count(), coins);
        EXPECT_EQ(Resources::Load<ShopItem>("Shop/TowerDamage")->CurrentUpgradeIndex(), 1);
        EXPECT_EQ(SaveManager::Load("Meta.Daily.LEarnCount", 0), 1);
        EXPECT_EQ(SaveManager::Load("Meta.Daily.CanTake", 1), 0);
        EXPECT_EQ(QuestManager::QuestsData().size(), quests - 1);
        EXPECT_EQ(SaveManager::Load("Quests.Count", 0), static_cast<int>(quests - 1));
        EXPECT_TRUE(SkinsManager::IsSkinOpen(1));
        EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 1);
        EXPECT_EQ(Errors(), 0);
        Startup::Clear();
    }
}
