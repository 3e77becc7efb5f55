/*
 * Drives the shipped quests popup, and two small templates written in place, against a clock and a
 * statistic that the tests control. A test writes quest assets and a pool config, opens the popup,
 * then changes `Stat` or `now` and calls `QuestManager::Tick`, after which the rows, the saved
 * timers and the gold balance are read back. The config has to be written before the popup opens,
 * because waking it already hands out quests and saves the timers. The bar and header tests need
 * no pool: they call their component directly with table values.
 */
#include "engine/date_time.h"
#include "engine/resources/template.h"
#include "engine/ui/graphic.h"
#include "meta/quests/quests_popup.h"
#include "services/economy/currency.h"
#include "services/save/save_manager.h"

#include "quest_test.h"

using namespace Engine;
using Core::Meta::RealTimeTimer;
using Core::Meta::Quests::QuestsSectionHeader;
using Core::UI::Quests::QuestPresentor;
using Core::UI::Quests::QuestProgressBar;
using Core::UI::Quests::QuestsPopup;
using Core::UI::Quests::QuestsSection;
using Keelhart::Meta::Runtime::Analytics::VariableTracker;
using Keelhart::Modules::Saving::Runtime::SaveManager;

namespace {

class QuestsPopupTest : public QuestTest {
protected:
    static constexpr int64_t Start = 639'000'000'000'000'000; // a day in 2025

    void SetUp() override
    {
        QuestTest::SetUp();
        // The lambda reads `now` at each call, so a test moves time simply by assigning to it.
        // Values are in ticks, so seconds have to be multiplied by `TicksPerSecond`.
        DateTime::SetClockForTests([this] { return now; });
        WriteAsset("TestQuests/Gold", R"({"$type": "Keelhart.Meta.Runtime.Economic.Currencies.Currency"})");
    }

    /// Pool JSON over the quests named, each paying 5 gold.
    std::string Pool(const std::vector<std::string>& names, int added, int period = 86400)
    {
        // Writes the quest assets as a side effect and returns only references to them. For
        // example, `Pool({"D1"}, 1, 3600)` writes D1 and returns a pool with one `$asset` entry,
        // an added count of 1 and a period of 3600 seconds.
        std::string list;
        for (const std::string& name : names) {
            WriteQuest(name, 10, Forever, {},
                       R"({"$type": "Keelhart.Meta.Runtime.Economic.Rewards.DifferentTypes.CurrencyReward",
                           "\u0421urrency": {"$asset": "TestQuests/Gold"}, "Count": 5})");
            list += (list.empty() ? "" : ", ") + (R"({"$asset": "TestQuests/)" + name + "\"}");
        }
        return R"({"Quests": [)" + list + R"(], "AddedQuestCount": )" + std::to_string(added) +
               R"(, "RefusedTimeSeconds": )" + std::to_string(period) + "}";
    }

    /// The shipped popup (3 daily rows, 2 weekly rows), woken.
    QuestsPopup& Open()
    {
        SceneObject* popup = Resources::Load<Template>("Templates/Popups/Meta/QuestsPopup")->Instantiate();
        return *popup->GetComponent<QuestsPopup>();
    }
    static QuestsSection& Section(QuestsPopup& popup, const char* name)
    {
        // The path follows the node names of the shipped template, so renaming a node there breaks
        // this lookup.
        return *popup.GetTransform()
                    .Find(std::string("Body/Content/") + name)
                    ->GetSceneObject()
                    .GetComponent<QuestsSection>();
    }
    /// The header texts of the section's shown rows.
    static std::string Rows(QuestsSection& section)
    {
        // Hidden rows are skipped, so an empty result means that no row is shown. Two shown rows
        // read like "D1 D2".
        std::string rows;
        for (const auto& row : section.GetRows())
            if (row->GetSceneObject().IsActiveSelf())
                rows += (rows.empty() ? "" : " ") + row->GetSceneObject()
                                                        .GetTransform()
                                                        .Find("Header")
                                                        ->GetSceneObject()
                                                        .GetComponent<TextLabel>()
                                                        ->GetText();
        return rows;
    }
    static int Gold()
    {
        return Resources::Load<Keelhart::Meta::Runtime::Economic::Currencies::Currency>("TestQuests/Gold")->Count();
    }

    int64_t now = Start;
};

} // namespace

TEST_F(QuestsPopupTest, TheFirstWakeRefreshesBothPoolsAndShowsWhatTheyHandOut)
{
    // The daily pool asks for 3 of its 3 quests and the weekly one for 4 of its 3, so 3 + 3 = 6
    // quests are handed out and only the weekly pool falls short.
    WriteConfig(Pool({"D1", "D2", "D3"}, 3), Pool({"W1", "W2", "W3"}, 4));

    QuestsPopup& popup = Open();

    // The default passed to `Load` is an empty record, so reading `Start` back shows that the
    // timer was really saved on waking.
    EXPECT_EQ(SaveManager::Load(QuestsPopup::PREFS_KEY_DAILY, RealTimeTimer::SaveData{}).DataForSerializable, Start);
    EXPECT_EQ(SaveManager::Load(QuestsPopup::PREFS_KEY_WEEKLY, RealTimeTimer::SaveData{}).DataForSerializable, Start);
    EXPECT_EQ(QuestManager::QuestsData().size(), 6u);
    EXPECT_EQ(Section(popup, "Daily").GetRows().size(), 3u);
    for (const char* name : {"D1", "D2", "D3"})
        EXPECT_NE(Rows(Section(popup, "Daily")).find(name), std::string::npos) << name;
    for (const auto& row : Section(popup, "Daily").GetRows())
        EXPECT_EQ(row->GetTransform().Find("Reward/Count")->GetSceneObject().GetComponent<TextLabel>()->GetText(), "x5")
            << "each row shows its quest's reward";
    // Each weekly name holds a single W, so counting that letter counts the rows without fixing
    // which two quests are shown.
    const std::string weekly = Rows(Section(popup, "Weekly"));
    EXPECT_EQ(std::count(weekly.begin(), weekly.end(), 'W'), 2) << "two weekly rows for three weekly quests";
    // The Russian text says that the quest array is smaller than the number of quests to add.
    EXPECT_EQ(log.Count(LogLevel::Warning, "массив квестов меньше чем количество добавляемых квестов"), 1);
    EXPECT_FALSE(Section(popup, "Daily").IsAnyQuestReceived());
}

TEST_F(QuestsPopupTest, APoolIsRefreshedAtTheEndOfItsPeriodAndTheOtherIsUntouched)
{
    WriteConfig(Pool({"D1", "D2"}, 1, 3600), Pool({"W1", "W2"}, 1, 7 * 86400));
    QuestsPopup& popup = Open();
    // The daily quest comes first in the list and the weekly one second; the assertion below
    // guards that order, which the removal by index 0 depends on.
    const QuestDataPtr weekly = QuestManager::QuestsData()[1];
    ASSERT_EQ(weekly->ScriptableName[0], 'W');
    QuestManager::RemoveQuest(QuestManager::QuestsData()[0]);
    EXPECT_EQ(Rows(Section(popup, "Daily")), "") << "collected quests leave the pool until its refresh";
    EXPECT_TRUE(Section(popup, "Daily").IsAnyQuestReceived());

    now = Start + 3600 * TicksPerSecond; // the period is over only strictly after its length
    QuestManager::Tick(0.9f);
    EXPECT_EQ(Rows(Section(popup, "Daily")), "");
    // At exactly 3600 seconds nothing is refreshed; one second more, 3601, is past the period and
    // the next tick hands out a new daily quest.
    now += TicksPerSecond;
    QuestManager::Tick(0.9f);

    EXPECT_EQ(QuestManager::QuestsData().size(), 2u);
    // The weekly quest moved to the front when the daily one was removed, and the new daily quest
    // joined behind it. Comparing the pointer shows that it is the same quest object, not a fresh
    // copy.
    EXPECT_EQ(QuestManager::QuestsData()[0], weekly);
    // Quest names here have two characters, so a length of 2 means exactly one row, whether D1 or
    // D2 was picked.
    EXPECT_EQ(Rows(Section(popup, "Daily")).size(), 2u);
    // The new period counts from the moment of the refresh, not from the end of the old period.
    EXPECT_EQ(SaveManager::Load(QuestsPopup::PREFS_KEY_DAILY, RealTimeTimer::SaveData{}).DataForSerializable, now);
}

TEST_F(QuestsPopupTest, ACompletedRowPaysOnceAndOnlyWhileItsQuestIsHandedOut)
{
    WriteConfig(Pool({"D1"}, 1, 3600), "");
    QuestsPopup& popup = Open();
    QuestPresentor& row = *Section(popup, "Daily").GetRows()[0];
    SceneObject& completed = row.GetTransform().Find("Completed")->GetSceneObject();
    TextLabel& progress = *row.GetTransform().Find("Bar/Progress")->GetSceneObject().GetComponent<TextLabel>();

    // One short of the target: the button must neither pay nor remove the quest.
    VariableTracker::AddValue(Stat, 9);
    QuestManager::Tick(0.1f);
    EXPECT_EQ(progress.GetText(), "9/10");
    row.EarnRewardButton();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(QuestManager::QuestsData().size(), 1u);

    VariableTracker::AddValue(Stat, 1);
    QuestManager::Tick(0.1f);
    EXPECT_EQ(progress.GetText(), "Collect!");
    EXPECT_TRUE(completed.IsActiveSelf());
    row.EarnRewardButton();
    // The first press pays 5 and removes the quest, so the second finds nothing to pay and the
    // balance stays at 5 instead of 10.
    row.EarnRewardButton();
    EXPECT_EQ(Gold(), 5);
    EXPECT_TRUE(QuestManager::QuestsData().empty());
    EXPECT_FALSE(row.GetSceneObject().IsActiveSelf());

    // A completed quest refreshed away before its row is pressed pays nothing.
    now += 3601 * TicksPerSecond;
    QuestManager::Tick(0.1f);
    ASSERT_EQ(QuestManager::QuestsData().size(), 1u);
    VariableTracker::AddValue(Stat, 10);
    QuestManager::Tick(0.1f);
    ASSERT_NE(row.GetData(), nullptr);
    QuestManager::RemoveQuest(row.GetData()); // the hidden row keeps its last quest
    // The row is shown again by hand, so the press is tried on a visible row whose completed quest
    // is no longer handed out.
    row.GetSceneObject().SetActive(true);
    row.EarnRewardButton();
    EXPECT_EQ(Gold(), 5);
}

TEST_F(QuestsPopupTest, ASectionEnabledAgainFollowsTheQuestsAgain)
{
    WriteConfig(Pool({"D1"}, 1), "");
    QuestsPopup& popup = Open();
    // Activates the parent first, so the toggles below act on a section under an active body.
    popup.GetTransform().Find("Body")->GetSceneObject().SetActive(true);
    QuestsSection& section = Section(popup, "Daily");
    TextLabel& progress =
        *section.GetRows()[0]->GetTransform().Find("Bar/Progress")->GetSceneObject().GetComponent<TextLabel>();

    section.GetSceneObject().SetActive(false);
    VariableTracker::AddValue(Stat, 3);
    QuestManager::Tick(0.1f);
    EXPECT_EQ(progress.GetText(), "0/10") << "a disabled section does not follow";

    section.GetSceneObject().SetActive(true);
    QuestManager::Tick(0.1f);
    // The 3 points were added while the section was disabled, so enabling it has to catch up with
    // the current value.
    EXPECT_EQ(progress.GetText(), "3/10");
    const size_t handlers = QuestManager::AnyQuestDataChanged.Count();
    section.GetSceneObject().SetActive(false);
    section.GetSceneObject().SetActive(true);
    // Enabling an already active section must not subscribe again; a handler left over from any of
    // these toggles would raise the count above `handlers`.
    section.GetSceneObject().SetActive(true);
    EXPECT_EQ(QuestManager::AnyQuestDataChanged.Count(), handlers) << "subscribed once, not once per enabling";
}

TEST_F(QuestsPopupTest, TheProgressBarFillsWithinItsRangeAndIsFullForATargetOfZero)
{
    // The bar finds its label and image through `$ref` numbers. Reference 3 points forward to the
    // child object, which is declared later in the same JSON.
    WriteAsset("TestQuests/Bar", R"({"$type": "Engine.Template", "root": {"name": "Bar", "components": [
        {"$type": "Engine.Image", "$id": 1}, {"$type": "Engine.TextLabel", "$id": 2},
        {"$type": "Core.UI.Quests.QuestProgressBar", "_progressText": {"$ref": 2}, "_filling": {"$ref": 1},
         "_completed": {"$ref": 3}}],
        "children": [{"$id": 3, "name": "Done", "components": []}]}})");
    SceneObject& bar = *Resources::Load<Template>("TestQuests/Bar")->Instantiate();
    struct Case {
        int current, target;
        float fill;
        const char* text;
        bool completed;
    };
    // The fill is current / target held within 0 and 1: 4/10 gives 0.4, 12/10 gives 1 and -3/10
    // gives 0, while the text keeps the raw -3. A target of 0 counts as completed. One bar serves
    // all cases, so the last one also checks that the completed mark is hidden again.
    for (const Case c :
         {Case{0, 10, 0.0f, "0/10", false}, Case{4, 10, 0.4f, "4/10", false}, Case{12, 10, 1.0f, "Collect!", true},
          Case{0, 0, 1.0f, "Collect!", true}, Case{-3, 10, 0.0f, "-3/10", false}}) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.target);
        bar.GetComponent<QuestProgressBar>()->UpdateView(c.current, c.target);
        EXPECT_FLOAT_EQ(bar.GetComponent<Image>()->GetFillAmount(), c.fill);
        EXPECT_EQ(bar.GetComponent<TextLabel>()->GetText(), c.text);
        EXPECT_EQ(bar.ChildAt(0).IsActiveSelf(), c.completed);
    }
}

TEST_F(QuestsPopupTest, TheHeaderShowsWholeHoursAndMinutesLeft)
{
    WriteAsset("TestQuests/Header", R"({"$type": "Engine.Template", "root": {"name": "Header", "components": [
        {"$type": "Engine.TextLabel", "$id": 1}, {"$type": "Core.Meta.Quests.QuestsSectionHeader", "_time": {"$ref": 1}}]}})");
    SceneObject& header = *Resources::Load<Template>("TestQuests/Header")->Instantiate();
    struct Case {
        int hours, minutes;
        const char* text;
    };
    // Minutes are not padded with a zero and hours do not roll over into days: 2 * 3600 + 5 * 60 =
    // 7500 seconds reads "2:5", and 30 hours stay 30.
    for (const Case c : {Case{2, 5, "2:5"}, Case{30, 10, "30:10"}, Case{0, 59, "0:59"}}) {
        RealTimeTimer timer("Test.Timer", static_cast<uint32_t>(c.hours * 3600 + c.minutes * 60));
        // The test clock stands still, so the whole length is still left when the header is
        // updated.
        timer.ResetTimerToNow();
        header.GetComponent<QuestsSectionHeader>()->SectionUpdate(timer, false);
        EXPECT_EQ(header.GetComponent<TextLabel>()->GetText(), c.text);
    }
}
