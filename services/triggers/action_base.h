// action_base.h: a designer-composable action: a component with one operation, Fire.
//
// Triggers fire actions; actions can wrap other actions (actions.h), so behaviour is put together
// in scenes and templates. Fire is also a bindable method, so buttons can call it.
#pragma once

#include "engine/component.h"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Utils::Triggers::Actions {

class ActionBase : public Engine::Behaviour {
    ENG_OBJECT(ActionBase, Engine::Behaviour)
public:
    /// Performs the action. The base only logs "Override ActionBase!".
    virtual void Fire();

    static void Bind(Engine::TypeBuilder<ActionBase>& type);
};

} // namespace Utils::Triggers::Actions
