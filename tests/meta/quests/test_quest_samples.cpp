/*
 * Runs the sample components for quests, statistics and upgrades on small templates written as
 * JSON. Each test writes its assets, instantiates the template, acts through QuestManager or a
 * sample component, and then reads label texts, active flags or the log. The quest window tests
 * share a helper that builds a window with a chosen number of panels.
 */
#include "engine/date_time.h"
#include "engine/resources/template.h"
#include "engine/ui/graphic.h"
#include "meta/samples/analytics_samples.h"
#include "meta/samples/quest_samples.h"
#include "meta/samples/upgrade_samples.h"

#include "quest_test.h"

using namespace Engine;
using Keelhart::Meta::Runtime::Analytics::VariableTracker;
using Keelhart::Meta::Usage::Quests::Scripts::QuestsWindow;
using Keelhart::Meta::Usage::Quests::Scripts::UI::QuestPanel;

namespace {

class QuestSamplesTest : public QuestTest {
protected:
    /// A window holding `panels` panels, each with its remaining-time text.
    QuestsWindow& MakeWindow(int panels)
    {
        // Panel i gets id 10 + 2i and its label the id after it, so panel 1 uses 12 and 13 and no
        // two ids meet. The window's list refers to panels that are defined further down, among
        // the children, and its order is the order GetPanels returns.
        std::string children;
        std::string refs;
        for (int i = 0; i < panels; ++i) {
            const int id = 10 + 2 * i;
            children += std::string(children.empty() ? "" : ", ") + R"({"name": "Panel)" + std::to_string(i) +
                        R"(", "components": [{"$type": "Engine.TextLabel", "$id": )" + std::to_string(id + 1) +
                        R"(}, {"$type": "Keelhart.Meta.Usage.Quests.Scripts.UI.QuestPanel", "$id": )" +
                        std::to_string(id) + R"(, "_remainingTimeText": {"$ref": )" + std::to_string(id + 1) + "}}]}";
            refs += std::string(refs.empty() ? "" : ", ") + R"({"$ref": )" + std::to_string(id) + "}";
        }
        WriteAsset("TestQuests/Window", R"({"$type": "Engine.Template", "root": {"name": "Window", "components": [
            {"$type": "Keelhart.Meta.Usage.Quests.Scripts.QuestsWindow", "_questPanels": [)" +
                                            refs + R"(]}], "children": [)" + children + "]}}");
        SceneObject* window = Resources::Load<Template>("TestQuests/Window")->Instantiate();
        return *window->GetComponent<QuestsWindow>();
    }
    // One digit per panel in list order, 1 for active. It reads each panel object's own flag,
    // whatever its parents are.
    static std::string Shown(const QuestsWindow& window)
    {
        std::string shown;
        for (const auto& panel : window.GetPanels())
            shown += panel->GetSceneObject().IsActiveSelf() ? '1' : '0';
        return shown;
    }
    // The label is found on the panel's own object, which is where MakeWindow puts it. The index
    // is not checked, so it must be below the number of panels.
    static std::string TimeText(const QuestsWindow& window, size_t panel)
    {
        return window.GetPanels()[panel]->GetSceneObject().GetComponent<TextLabel>()->GetText();
    }
};

} // namespace

TEST_F(QuestSamplesTest, TheWindowShowsOnePanelPerQuestAndHidesTheRest)
{
    WriteQuest("Forever", 1, Forever);
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, shown below as 1:2:3 without leading
    // zeros.
    WriteQuest("Hour", 1, InGame(3723));
    QuestManager::GiveQuest(Load("Forever"));
    QuestManager::GiveQuest(Load("Hour"));
    // The same asset handed out twice makes two records, so it takes two panels.
    QuestManager::GiveQuest(Load("Forever"));

    // No frame runs between here and the checks, so the window has to fill its panels while it is
    // being created.
    QuestsWindow& window = MakeWindow(5);

    EXPECT_EQ(Shown(window), "11100");
    EXPECT_EQ(TimeText(window, 0), "infinity");
    EXPECT_EQ(TimeText(window, 1), "1:2:3");

    // Removal refreshes the window at once, again without a frame. The hour quest moves up from
    // panel 1 to panel 0 and the third panel goes dark.
    QuestManager::RemoveQuest(QuestManager::QuestsData()[0]);
    EXPECT_EQ(Shown(window), "11000");
    EXPECT_EQ(TimeText(window, 0), "1:2:3");
}

TEST_F(QuestSamplesTest, TheWindowTicksTheQuestsOnItsOwnPeriod)
{
    WriteQuest("Short", 1, InGame(2));
    QuestManager::GiveQuest(Load("Short"));
    // Switched off before the window exists, so the check below shows that the window turns it on
    // again.
    QuestManager::IsAutoSave = false;
    QuestsWindow& window = MakeWindow(1);

    StepSeconds(1.0);
    EXPECT_EQ(Shown(window), "1");
    EXPECT_TRUE(QuestManager::IsAutoSave);
    // 2.8 seconds in all, past the quest's two, with no direct call to Tick: the window alone
    // brings the time forward.
    StepSeconds(1.8);
    EXPECT_TRUE(QuestManager::QuestsData().empty());
    EXPECT_EQ(Shown(window), "0");
}

TEST_F(QuestSamplesTest, TheStatisticViewFollowsItsOwnKey)
{
    WriteAsset("TestQuests/Visual", R"({"$type": "Engine.Template", "root": {"name": "Visual", "components": [
        {"$type": "Engine.TextLabel"},
        {"$type": "Keelhart.Meta.Usage.Analytics.Scripts.TrackVariableVisual", "Variable": {"Key": "wolfs kills"}}]}})");
    SceneObject& visual = *Resources::Load<Template>("TestQuests/Visual")->Instantiate();
    SceneObject& killer = SceneObject::Create("Killer");
    auto& wolves = killer.AddComponent<Keelhart::Meta::Usage::Quests::Scripts::WolfKiller>();
    Step();

    wolves.KillWolf();
    wolves.KillWolf();
    // A change under another key must leave the text alone; the three twos come from the two
    // kills.
    VariableTracker::AddValue("other", 5);

    EXPECT_EQ(visual.GetComponent<TextLabel>()->GetText(), "current:2 \nmax:2 \nall sum:2");
}

TEST_F(QuestSamplesTest, TheUpgradeSampleReportsEachStepOfItsChain)
{
    WriteAsset("TestQuests/Upgrades", R"({"$type": "Engine.Template", "root": {"name": "Upgrades", "components": [
        {"$type": "Keelhart.Meta.Runtime.Upgrades.MonoUpgrades", "Upgrades": [
            {"$type": "Keelhart.Meta.Usage.Upgrade.Scripts.UpgradeExample", "Damage": 3},
            {"$type": "Keelhart.Meta.Usage.Upgrade.Scripts.UpgradeExample", "Damage": 7}]},
        {"$type": "Keelhart.Meta.Usage.Upgrade.Scripts.UsageUpgradeExample"}]}})");
    // The first frame reports step 0 with damage 3, and UpgradeMono then moves the chain to step
    // 1. The damages differ, so the second log check cannot be met by the first message.
    SceneObject& object = *Resources::Load<Template>("TestQuests/Upgrades")->Instantiate();
    Step();
    EXPECT_TRUE(log.Contains("current mono Damage equal: 3"));

    object.GetComponent<Keelhart::Meta::Usage::Upgrade::Scripts::UsageUpgradeExample>()->UpgradeMono();

    EXPECT_TRUE(log.Contains("current mono Damage equal: 7"));
    EXPECT_EQ(Errors(), 0);
}
