/*
 * Fills the quests popup from the quests QuestManager holds and turns a click on a finished row
 * into its reward. QuestsPopup gives each section a timer key and a pool; from then on UpdateData
 * is the section's one path: renew the pool if due, fill the rows, then the header. A click goes
 * the other way, from the row straight to QuestManager. Sections keep no list of quests
 * themselves, so each update reads it again.
 */
#include "meta/quests/quests_popup.h"

#include "core/extensions/collections.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/text.h"

#include <cmath>

namespace Core::UI::Quests {

using ::Core::Meta::Quests::QuestDataPtr;
using ::Core::Meta::Quests::QuestManager;

void QuestProgressBar::UpdateView(int currentValue, int targetValue)
{
    const bool completed = currentValue >= targetValue;
    if (_completed) _completed->SetActive(completed);
    if (_progressText)
        _progressText->SetText(completed ? _completedText
                                         : ::Engine::Text::Format(_progressTextFormat, currentValue, targetValue));
    if (_filling) {
        // An unfinished bar with a target of 0 or less, such as -1 of 0, keeps this 0 and so skips
        // the division; 3 of 4 gives 0.75.
        float fill = 0.0f;
        if (completed)
            fill = 1.0f;
        else if (targetValue > 0)
            fill = static_cast<float>(currentValue) / static_cast<float>(targetValue);
        _filling->SetFillAmount(fill);
    }
}

void QuestProgressBar::Bind(::Engine::TypeBuilder<QuestProgressBar>& type)
{
    type.Field("_progressText", &QuestProgressBar::_progressText);
    type.Field("_progressTextFormat", &QuestProgressBar::_progressTextFormat);
    type.Field("_completedText", &QuestProgressBar::_completedText);
    type.Field("_completed", &QuestProgressBar::_completed);
    type.Field("_filling", &QuestProgressBar::_filling);
}

void QuestPresentor::UpdateView(const QuestDataPtr& data)
{
    // Stored before the null check, so passing null also empties the row: the button then does
    // nothing, though the widgets keep their last content.
    _data = data;
    if (!_data) return;
    auto* quest = _data->Scriptable();
    if (_headerText) _headerText->SetText(quest ? quest->HeaderName : std::string());
    // Both numbers are rounded down, so 2.9 of 3 is shown as 2 of 3, not yet completed.
    if (_progressBar)
        _progressBar->UpdateView(static_cast<int>(std::floor(_data->Value())),
                                 static_cast<int>(std::floor(_data->EndValue())));
    if (pricePresentor) pricePresentor->UpdateView(quest ? quest->Reward.get() : nullptr);
}

void QuestPresentor::EarnRewardButton()
{
    if (!_data) return;
    // A row can outlive its quest (expired, refreshed away): never pay for one that is gone.
    if (!QuestManager::Contains(_data)) {
        _data.reset();
        return;
    }
    if (_data->Progress() < 1.0f) return;
    // The row lets go of the quest before anything is paid, so a nested call finds no data and
    // returns, unless the row was filled again. The local pointer keeps the quest usable until
    // RemoveQuest, and a new quest put in the row during that call isn't cleared afterwards.
    QuestDataPtr paid = std::move(_data);
    _data.reset();
    auto* quest = paid->Scriptable();
    if (quest && quest->Reward) quest->Reward->TakeReward();
    QuestManager::RemoveQuest(paid);
}

void QuestPresentor::OnCreated()
{
    if (_collectButton) _collectButton->onClick.Add(::Engine::Delegate<>(this, &QuestPresentor::EarnRewardButton));
}

void QuestPresentor::OnDestroyed()
{
    if (_collectButton) _collectButton->onClick.Remove(::Engine::Delegate<>(this, &QuestPresentor::EarnRewardButton));
}

void QuestPresentor::Bind(::Engine::TypeBuilder<QuestPresentor>& type)
{
    type.Field("_headerText", &QuestPresentor::_headerText);
    type.Field("_icon", &QuestPresentor::_icon);
    type.Field("_progressBar", &QuestPresentor::_progressBar);
    type.Field("pricePresentor", &QuestPresentor::pricePresentor);
    type.Field("_collectButton", &QuestPresentor::_collectButton);
    type.Method("EarnRewardButton", &QuestPresentor::EarnRewardButton);
}

} // namespace Core::UI::Quests

namespace Core::Meta::Quests {

void QuestsSectionHeader::SectionUpdate(const ::Core::Meta::RealTimeTimer& timer, bool)
{
    const ::Engine::TimeSpan remaining = timer.RemainingTime();
    // TotalHours counts days in, so 6 days, 5 hours and 7 minutes left show as 149:7 with the
    // default format.
    const auto hours = static_cast<int64_t>(std::floor(remaining.TotalHours()));
    if (_time) _time->SetText(::Engine::Text::Format(_sectionHeaderTextFormat, hours, remaining.Minutes()));
}

void QuestsSectionHeader::Bind(::Engine::TypeBuilder<QuestsSectionHeader>& type)
{
    type.Field("_time", &QuestsSectionHeader::_time);
    type.Field("_sectionHeaderTextFormat", &QuestsSectionHeader::_sectionHeaderTextFormat);
}

} // namespace Core::Meta::Quests

namespace Core::UI::Quests {

// The timer has to exist before UpdateData, which returns without one. UpdateData runs before
// Subscribe, so on a first call the removals and additions of a due refresh don't call back into
// this section.
void QuestsSection::Init(const std::string& timerKey, const QuestsTypeInfo& info)
{
    _timer.emplace(timerKey, info.RefusedTimeSeconds);
    _info = info;
    _initialized = true;
    UpdateData();
    Subscribe();
}

void QuestsSection::OnEnabled()
{
    if (_initialized) Subscribe();
}

void QuestsSection::OnDisabled()
{
    Unsubscribe();
}

void QuestsSection::Subscribe()
{
    // Init and OnEnabled can both get here; the flag keeps the section to one listener, which one
    // Remove then takes off.
    if (_subscribed) return;
    QuestManager::AnyQuestDataChanged.Add(::Engine::Delegate<>(this, &QuestsSection::UpdateData));
    _subscribed = true;
}

void QuestsSection::Unsubscribe()
{
    if (!_subscribed) return;
    QuestManager::AnyQuestDataChanged.Remove(::Engine::Delegate<>(this, &QuestsSection::UpdateData));
    _subscribed = false;
}

void QuestsSection::UpdateData()
{
    if (!_timer) return; // not initialised by its popup yet
    // The refresh comes first so that the rows and the remaining time below belong to the new
    // period.
    RequestToResetQuests();
    UpdateQuests();
    if (_header) _header->SectionUpdate(*_timer, _isAnyQuestReceived);
}

std::vector<QuestDataPtr> QuestsSection::PoolQuests() const
{
    // The result is a list of its own, so RequestToResetQuests can remove quests from the manager
    // while looping over it.
    std::vector<QuestDataPtr> found;
    for (const QuestDataPtr& data : QuestManager::QuestsData())
        if (_info.Contains(data->Scriptable())) found.push_back(data);
    return found;
}

void QuestsSection::RequestToResetQuests()
{
    if (!_timer || !_timer->IsTimeOut()) return;
    _timer->ResetTimerToNow();
    for (const QuestDataPtr& data : PoolQuests())
        QuestManager::RemoveQuest(data);

    // With 5 asked for and 3 in the pool, count drops to 3, which keeps pool[i] below in range.
    size_t count = _info.AddedQuestCount;
    if (count > _info.Quests.size()) {
        ::Engine::Log::Warning("массив квестов меньше чем количество добавляемых квестов");
        count = _info.Quests.size();
    }
    // Shuffling a copy leaves the configured order in _info alone. Taking the first entries picks
    // no slot twice; an empty slot among them uses up its turn, so fewer quests are handed out.
    std::vector<::Engine::Ref<::Keelhart::Meta::Runtime::Quests::Quest>> pool = _info.Quests;
    ::Keelhart::Modules::Extensions::StandardTypes::ArrayExtensions::Shuffle(pool);
    for (size_t i = 0; i < count; ++i)
        if (pool[i]) QuestManager::GiveQuest(pool[i].Get());
}

void QuestsSection::UpdateQuests()
{
    const std::vector<QuestDataPtr> shown = PoolQuests();
    // Rows are matched to quests by index: with 3 rows and 2 quests, rows 0 and 1 are filled and
    // row 2 is hidden. Quests beyond the last row are not shown.
    for (size_t i = 0; i < _questPresentors.size(); ++i) {
        QuestPresentor* row = _questPresentors[i].Get();
        if (row == nullptr) continue;
        if (i < shown.size()) {
            if (!row->GetSceneObject().IsActiveSelf()) row->GetSceneObject().SetActive(true);
            row->UpdateView(shown[i]);
            _isAnyQuestReceived = false;
        } else {
            if (row->GetSceneObject().IsActiveSelf()) row->GetSceneObject().SetActive(false);
            _isAnyQuestReceived = true;
        }
    }
}

void QuestsSection::Bind(::Engine::TypeBuilder<QuestsSection>& type)
{
    type.Field("_header", &QuestsSection::_header);
    type.Field("_questPresentors", &QuestsSection::_questPresentors);
}

void QuestsPopup::OnAwake()
{
    const auto& config = ::Keelhart::Modules::Meta::Runtime::Quests::Configuration::QuestsConfig::Instance();
    if (_dailySecton) _dailySecton->Init(PREFS_KEY_DAILY, config->DailyQuests);
    if (_weeklySecton) _weeklySecton->Init(PREFS_KEY_WEEKLY, config->WeeklyQuests);
}

void QuestsPopup::Bind(::Engine::TypeBuilder<QuestsPopup>& type)
{
    type.Field("_dailySecton", &QuestsPopup::_dailySecton);
    type.Field("_weeklySecton", &QuestsPopup::_weeklySecton);
}

} // namespace Core::UI::Quests
