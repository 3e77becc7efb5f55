#include "services/triggers/actions.h"

#include "core/extensions/random_source.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/types/type_registry.h"
#include "services/sound/sound_player.h"
#include "services/triggers/action_timers.h"

#include <stdexcept>

namespace Utils::Triggers::Actions {

void OnceAction::Fire()
{
    if (IsUsed) return;
    IsUsed = true;
    _action->Fire();
}

void OnceAction::Bind(Engine::TypeBuilder<OnceAction>& type)
{
    type.Field("_action", &OnceAction::_action).Field("IsUsed", &OnceAction::IsUsed);
}

void ToggleAction::Fire()
{
    bool wasToggled = IsToggled;
    IsToggled = !IsToggled;
    if (wasToggled)
        _disabledAction->Fire();
    else
        _enabledAction->Fire();
}

void ToggleAction::Bind(Engine::TypeBuilder<ToggleAction>& type)
{
    type.Field("IsToggled", &ToggleAction::IsToggled)
        .Field("_enabledAction", &ToggleAction::_enabledAction)
        .Field("_disabledAction", &ToggleAction::_disabledAction);
}

void SeriesAction::Fire()
{
    for (const ActionRef& action : std::vector<ActionRef>(_actions))
        action->Fire();
}

void SeriesAction::Bind(Engine::TypeBuilder<SeriesAction>& type)
{
    type.Field("_actions", &SeriesAction::_actions);
}

void ShiftSplitterAction::Fire()
{
    if (Engine::Input::GetKey(Engine::KeyCode::LeftShift) || Engine::Input::GetKey(Engine::KeyCode::RightShift))
        _shiftAction->Fire();
    else
        _standardAction->Fire();
}

void ShiftSplitterAction::Bind(Engine::TypeBuilder<ShiftSplitterAction>& type)
{
    type.Field("_shiftAction", &ShiftSplitterAction::_shiftAction)
        .Field("_standardAction", &ShiftSplitterAction::_standardAction);
}

void CooldownAction::Fire()
{
    if (IsInCooldown) return;
    _action->Fire();
    IsInCooldown = true;
    ActionTimers::Start(Delay, [this] { IsInCooldown = false; }).AddTo(_timers);
}

void CooldownAction::ClearCooldown()
{
    _timers.Dispose();
    IsInCooldown = false;
}

void CooldownAction::OnDestroyed()
{
    _timers.Dispose();
}

void CooldownAction::Bind(Engine::TypeBuilder<CooldownAction>& type)
{
    type.Field("Delay", &CooldownAction::Delay)
        .Field("_action", &CooldownAction::_action)
        .Field("IsInCooldown", &CooldownAction::IsInCooldown)
        .Method("ClearCooldown", &CooldownAction::ClearCooldown);
}

void DelayedAction::Fire()
{
    ActionTimers::Start(_delay, [action = _action] { action->Fire(); }).AddTo(_timers);
}

void DelayedAction::OnDestroyed()
{
    _timers.Dispose();
}

void DelayedAction::Bind(Engine::TypeBuilder<DelayedAction>& type)
{
    type.Field("_delay", &DelayedAction::_delay).Field("_action", &DelayedAction::_action);
}

void RandomChanceAction::Fire()
{
    // The rule as designers tuned it: below PercentageChance - 1, not below PercentageChance.
    if (Keelhart::Modules::Extensions::RandomRange(0, 100) < PercentageChance - 1) _action->Fire();
}

void RandomChanceAction::Bind(Engine::TypeBuilder<RandomChanceAction>& type)
{
    type.Field("PercentageChance", &RandomChanceAction::PercentageChance)
        .Field("_action", &RandomChanceAction::_action);
}

ActionRef RandomSampleAction::RandomChoiceAction() const
{
    if (_actions.empty())
        throw std::logic_error("RandomSampleAction on '" + GetName() + "' has no actions to choose from.");
    return _actions[static_cast<size_t>(
        Keelhart::Modules::Extensions::RandomRange(0, static_cast<int>(_actions.size())))];
}

void RandomSampleAction::Fire()
{
    RandomChoiceAction()->Fire();
}

void RandomSampleAction::Bind(Engine::TypeBuilder<RandomSampleAction>& type)
{
    type.Field("_actions", &RandomSampleAction::_actions);
}

void CallbackAction::Fire()
{
    if (!_callback)
        throw std::logic_error("CallbackAction on '" + GetName() + "' fired before Init gave it a callback.");
    _callback();
}

void DebugAction::Fire()
{
    Engine::Log::Info("Action is firing on " + GetName() + " (Engine.SceneObject)");
}

void SendInspectorEventAction::Fire()
{
    _onFire.Invoke();
}

void SendInspectorEventAction::Bind(Engine::TypeBuilder<SendInspectorEventAction>& type)
{
    type.Field("_onFire", &SendInspectorEventAction::_onFire);
}

void PlaySoundAction::Fire()
{
    Keelhart::Modules::Sound::Runtime::Core::SoundPlayer::PlaySoundFx(_clipName);
}

void PlaySoundAction::Bind(Engine::TypeBuilder<PlaySoundAction>& type)
{
    type.Field("_clipName", &PlaySoundAction::_clipName);
}

} // namespace Utils::Triggers::Actions
