/*
 * Destroys one of two objects chosen by a flag, by default the one that carries this component.
 */
#include "combat_kit/obstacles/destroy_object.h"

#include "engine/world.h"

namespace lumo::Entities {

// Target is read only when the flag is off, so it may stay unset in the default setup.
void DestroyObject::Invoke()
{
    ::Engine::Destroy(DestroySelfObject ? &GetSceneObject() : &*Target);
}

void DestroyObject::Bind(::Engine::TypeBuilder<DestroyObject>& type)
{
    type.Field("DestroySelfObject", &DestroyObject::DestroySelfObject);
    type.Field("Target", &DestroyObject::Target);
    type.Method("Invoke", &DestroyObject::Invoke);
}

} // namespace lumo::Entities
