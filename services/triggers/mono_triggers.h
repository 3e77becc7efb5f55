// mono_triggers.h: components that fire one action when something happens: the first frame,
// every frame, an input button; and the group that fires several triggers at once.
//
// A trigger without an action does nothing. Triggers fire only while their component is active
// and enabled (they run from frame calls).
// Sections: MonoTrigger, StartMonoTrigger, UpdateMonoTrigger, ButtonMonoTrigger, TriggerGroup
#pragma once

#include "engine/types/enum_table.h"
#include "services/triggers/action_base.h"

#include <string>
#include <vector>

namespace Utils::TriggerAction::Triggers::Base {

class MonoTrigger : public Engine::Behaviour {
    ENG_OBJECT(MonoTrigger, Engine::Behaviour)
public:
    /// Fires Action when it is set and alive; otherwise nothing.
    void FireAction();
    static void Bind(Engine::TypeBuilder<MonoTrigger>& type);

    Engine::Ref<::Utils::Triggers::Actions::ActionBase> Action;
};

} // namespace Utils::TriggerAction::Triggers::Base

namespace Utils::TriggerAction::Triggers::Mono {

using Base::MonoTrigger;

/// Fires once, on the first frame it is active.
class StartMonoTrigger final : public MonoTrigger {
    ENG_OBJECT(StartMonoTrigger, MonoTrigger)
protected:
    void OnFirstFrame() override { FireAction(); }
};

/// Fires every frame while enabled.
class UpdateMonoTrigger final : public MonoTrigger {
    ENG_OBJECT(UpdateMonoTrigger, MonoTrigger)
protected:
    void OnFrame() override { FireAction(); }
};

/// Fires on the frame a named input button is released (Up), pressed (Down), or on every frame it
/// is held (Hold).
class ButtonMonoTrigger final : public MonoTrigger {
    ENG_OBJECT(ButtonMonoTrigger, MonoTrigger)
public:
    ENG_NESTED_ENUM(Mode, int, Up = 0, Down = 1, Hold = 2)

    bool IsButtonUp() const;
    bool IsButtonDown() const;
    bool IsButtonHeld() const;
    static void Bind(Engine::TypeBuilder<ButtonMonoTrigger>& type);

    std::string _buttonName = "Fire 1";
    Mode _mode = Mode::Up;

protected:
    void OnFrame() override;
};

} // namespace Utils::TriggerAction::Triggers::Mono

namespace Utils::TriggerAction {

/// Fires the actions of several triggers in list order.
class TriggerGroup final : public Engine::Behaviour {
    ENG_OBJECT(TriggerGroup, Engine::Behaviour)
public:
    void FireAll();
    /// Lists every trigger on this object and its children: an authoring act (a tool or the
    /// designer), never done at run time, so an authored empty group fires nothing.
    void Reset();
    static void Bind(Engine::TypeBuilder<TriggerGroup>& type);

    std::vector<Engine::Ref<Triggers::Base::MonoTrigger>> _triggers;
};

} // namespace Utils::TriggerAction
