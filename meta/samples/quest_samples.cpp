/*
 * Shows the quests known to QuestManager and lets the player collect them. UpdatePanels pairs each
 * quest with the panel at the same index; it runs on creation and whenever AnyQuestDataChanged
 * fires while the window is enabled. A routine started on enabling passes elapsed game time to
 * QuestManager::Tick. The way back runs through the earn button, where CompleteQuest pays the
 * reward and removes the quest from the manager. The two small components at the end hand out a
 * quest and report a kill count to the variable tracker.
 */
#include "meta/samples/quest_samples.h"

#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/time.h"
#include "services/analytics/variable_tracker.h"

#include <cmath>

namespace Keelhart::Meta::Usage::Quests::Scripts::UI {

using ::Core::Meta::Quests::QuestDataPtr;
using ::Core::Meta::Quests::QuestManager;

// The panel keeps the data it was last given, and CompleteQuest later acts on exactly that quest.
// UpdatePanels passes null to hide a panel it has no quest for.
void QuestPanel::UpdateData(const QuestDataPtr& data)
{
    _data = data;
    if (!_data) {
        GetSceneObject().SetActive(false);
        return;
    }
    GetSceneObject().SetActive(true);
    auto* quest = _data->Scriptable();
    if (_questNameText) _questNameText->SetText(quest ? quest->HeaderName : std::string());
    if (_questDescriptionText) _questDescriptionText->SetText(quest ? quest->Description : std::string());
    // Read once, so the slider and the earn button below are set from the same value.
    const float progress = _data->Progress();
    if (_progressSlider) _progressSlider->SetValue(progress);
    if (_startValueText) _startValueText->SetText(::Engine::Text::ToString(_data->StartValue()));
    if (_currentValueText) _currentValueText->SetText(::Engine::Text::ToString(_data->Value()));
    if (_endValueText) _endValueText->SetText(::Engine::Text::ToString(_data->EndValue()));
    if (_remainingTimeText) {
        ::Engine::TimeSpan remaining;
        // The hours are the whole total, not the hour of the day: 1 day, 2 hours, 5 minutes and 7
        // seconds has TotalHours of about 26.09, floored to 26, so days need no place of their
        // own. A quest for which TryGetRemainingTime returns false reads "infinity".
        _remainingTimeText->SetText(
            _data->TryGetRemainingTime(remaining)
                ? ::Engine::Text::Format("{0}:{1}:{2}", static_cast<int64_t>(std::floor(remaining.TotalHours())),
                                         remaining.Minutes(), remaining.Seconds())
                : std::string("infinity"));
    }
    if (_earnRewardButton) _earnRewardButton->GetSceneObject().SetActive(progress >= 1.0f);
}

void QuestPanel::CompleteQuest()
{
    // Checked again here because the quest may have left the manager, or its progress changed,
    // since the panel was last drawn.
    if (!_data || !QuestManager::Contains(_data) || _data->Progress() < 1.0f) return;
    // The quest moves into a local before the reward is paid, so the panel no longer holds it,
    // while paid keeps it at hand for RemoveQuest.
    QuestDataPtr paid = std::move(_data);
    _data.reset();
    auto* quest = paid->Scriptable();
    if (quest && quest->Reward) quest->Reward->TakeReward();
    QuestManager::RemoveQuest(paid);
}

// _data is left out because it is runtime state that arrives through UpdateData.
void QuestPanel::Bind(::Engine::TypeBuilder<QuestPanel>& type)
{
    type.Field("_questNameText", &QuestPanel::_questNameText);
    type.Field("_questDescriptionText", &QuestPanel::_questDescriptionText);
    type.Field("_progressSlider", &QuestPanel::_progressSlider);
    type.Field("_startValueText", &QuestPanel::_startValueText);
    type.Field("_currentValueText", &QuestPanel::_currentValueText);
    type.Field("_endValueText", &QuestPanel::_endValueText);
    type.Field("_remainingTimeText", &QuestPanel::_remainingTimeText);
    type.Field("_earnRewardButton", &QuestPanel::_earnRewardButton);
    type.Method("CompleteQuest", &QuestPanel::CompleteQuest);
}

} // namespace Keelhart::Meta::Usage::Quests::Scripts::UI

namespace Keelhart::Meta::Usage::Quests::Scripts {

using ::Core::Meta::Quests::QuestManager;

void QuestsWindow::OnCreated()
{
    // Reserves capacity only; the size stays as it was, so UpdatePanels still has to make the
    // missing panels.
    _questPanels.reserve(QuestManager::QuestsData().size());
    UpdatePanels();
}

void QuestsWindow::OnEnabled()
{
    StartRoutine(TickQuests());
    QuestManager::AnyQuestDataChanged.Add(::Engine::Delegate<>(this, &QuestsWindow::UpdatePanels));
}

void QuestsWindow::OnDisabled()
{
    // Names the same object and method as the Add in OnEnabled, the pair that identifies the
    // subscription to drop.
    QuestManager::AnyQuestDataChanged.Remove(::Engine::Delegate<>(this, &QuestsWindow::UpdatePanels));
}

::Engine::Routine QuestsWindow::TickQuests()
{
    QuestManager::IsAutoSave = true;
    while (true) {
        // The wait comes first, so enabling the window does not tick the quests at once.
        co_await ::Engine::WaitSeconds(_updateDelay);
        const double now = ::Engine::Time::GameTimeDouble();
        // Passes the time measured since the last tick instead of _updateDelay, because the
        // routine may resume later than asked: a last tick at 10.0 and a resume at 10.92 give
        // 0.92. The remembered time is static, so two open windows share the elapsed time between
        // them; a second window ticking at 11.12 passes only 0.2.
        QuestManager::Tick(static_cast<float>(now - _previewTickTime));
        _previewTickTime = now;
    }
}

void QuestsWindow::UpdatePanels()
{
    const auto& quests = QuestManager::QuestsData();
    for (size_t i = 0; i < quests.size(); ++i) {
        // A slot needs a new panel when the list is too short or when its reference is empty.
        if (i >= _questPanels.size() || !_questPanels[i]) {
            ::Engine::SceneObject* made = Template ? Template->Instantiate(Parent.Get()) : nullptr;
            auto* panel = made ? made->GetComponent<UI::QuestPanel>() : nullptr;
            // Reached without a Template, or when the instance carries no QuestPanel. The whole
            // refresh ends here, the hiding loop below included.
            if (panel == nullptr) return;
            // Slots are filled in index order, so a missing slot is the next one after the end and
            // emplace_back puts the panel at index i.
            if (i >= _questPanels.size())
                _questPanels.emplace_back(panel);
            else
                _questPanels[i] = ::Engine::Ref<UI::QuestPanel>(panel);
        }
        _questPanels[i]->UpdateData(quests[i]);
    }
    // Surplus panels are hidden and kept for later quests: with 5 panels and 3 quests, panels 3
    // and 4 receive null.
    for (size_t i = quests.size(); i < _questPanels.size(); ++i)
        if (_questPanels[i]) _questPanels[i]->UpdateData(nullptr);
}

// Registering _questPanels lets a scene supply ready panels, which UpdatePanels fills before it
// instantiates the template.
void QuestsWindow::Bind(::Engine::TypeBuilder<QuestsWindow>& type)
{
    type.Field("Template", &QuestsWindow::Template);
    type.Field("Parent", &QuestsWindow::Parent);
    type.Field("_updateDelay", &QuestsWindow::_updateDelay);
    type.Field("_questPanels", &QuestsWindow::_questPanels);
}

void AddQuest::Give()
{
    QuestManager::GiveQuest(SO.Get());
}

void AddQuest::Bind(::Engine::TypeBuilder<AddQuest>& type)
{
    type.Field("SO", &AddQuest::SO);
    type.Method("Give", &AddQuest::Give);
}

void WolfKiller::OnFirstFrame()
{
    Show();
    ::Keelhart::Meta::Runtime::Analytics::VariableTracker::UpdateValue(VariableKey, 0);
}

// Sends the running total, not the increment: the third kill sends 3.
void WolfKiller::KillWolf()
{
    ++_wolfsKills;
    Show();
    ::Keelhart::Meta::Runtime::Analytics::VariableTracker::UpdateValue(VariableKey, _wolfsKills);
}

// The label is optional; without it the kills are still counted and reported.
void WolfKiller::Show()
{
    if (_KillBar) _KillBar->SetText(::Engine::Text::ToString(_wolfsKills));
}

void WolfKiller::Bind(::Engine::TypeBuilder<WolfKiller>& type)
{
    type.Field("_KillBar", &WolfKiller::_KillBar);
    type.Field("_wolfsKills", &WolfKiller::_wolfsKills);
    type.Method("KillWolf", &WolfKiller::KillWolf);
}

} // namespace Keelhart::Meta::Usage::Quests::Scripts
