#include "services/triggers/mono_triggers.h"

#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/types/type_registry.h"
#include "services/triggers/physical_conditions.h"
#include "services/triggers/physical_triggers.h"

namespace Utils::TriggerAction::Triggers::Base {

void MonoTrigger::FireAction()
{
    if (::Utils::Triggers::Actions::ActionBase* action = Action.Get()) action->Fire();
}

void MonoTrigger::Bind(Engine::TypeBuilder<MonoTrigger>& type)
{
    type.Field("Action", &MonoTrigger::Action);
}

} // namespace Utils::TriggerAction::Triggers::Base

namespace Utils::TriggerAction::Triggers::Mono {

bool ButtonMonoTrigger::IsButtonUp() const
{
    return _mode == Mode::Up && Engine::Input::GetButtonUp(_buttonName);
}

bool ButtonMonoTrigger::IsButtonDown() const
{
    return _mode == Mode::Down && Engine::Input::GetButtonDown(_buttonName);
}

bool ButtonMonoTrigger::IsButtonHeld() const
{
    return _mode == Mode::Hold && Engine::Input::GetButton(_buttonName);
}

void ButtonMonoTrigger::OnFrame()
{
    if (IsButtonUp() || IsButtonDown() || IsButtonHeld()) FireAction();
}

void ButtonMonoTrigger::Bind(Engine::TypeBuilder<ButtonMonoTrigger>& type)
{
    type.Field("_buttonName", &ButtonMonoTrigger::_buttonName).Field("_mode", &ButtonMonoTrigger::_mode);
}

} // namespace Utils::TriggerAction::Triggers::Mono

namespace Utils::TriggerAction {

void TriggerGroup::Reset()
{
    _triggers.clear();
    for (auto* trigger : GetComponentsInChildren<Triggers::Base::MonoTrigger>(true))
        _triggers.emplace_back(trigger);
}

void TriggerGroup::FireAll()
{
    for (const auto& trigger : std::vector<Engine::Ref<Triggers::Base::MonoTrigger>>(_triggers))
        trigger->FireAction();
}

void TriggerGroup::Bind(Engine::TypeBuilder<TriggerGroup>& type)
{
    type.Field("_triggers", &TriggerGroup::_triggers).Method("FireAll", &TriggerGroup::FireAll);
}

} // namespace Utils::TriggerAction
