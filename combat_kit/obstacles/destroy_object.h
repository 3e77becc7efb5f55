// destroy_object.h: a designer hook that destroys this component's object, or `Target` when
// DestroySelfObject is off (at the end of the frame).
#pragma once

#include "engine/component.h"
#include "engine/types/type_registry.h"

namespace lumo::Entities {

class DestroyObject final : public ::Engine::Behaviour {
    ENG_OBJECT(DestroyObject, ::Engine::Behaviour)
public:
    void Invoke();

    bool DestroySelfObject = true;
    ::Engine::Ref<::Engine::SceneObject> Target;

    static void Bind(::Engine::TypeBuilder<DestroyObject>& type);
};

} // namespace lumo::Entities
