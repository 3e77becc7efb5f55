/*
 * Instantiates Template at this component's world position with the identity rotation and hands
 * the new object back to the caller.
 */
#include "combat_kit/obstacles/create_object.h"

namespace Misc::Entities {

::Engine::SceneObject* CreateObject::Invoke()
{
    return Template->Instantiate(GetTransform().GetPosition(), ::Engine::Quat::Identity);
}

void CreateObject::Bind(::Engine::TypeBuilder<CreateObject>& type)
{
    type.Field("Template", &CreateObject::Template);
    type.Method("Invoke", &CreateObject::Invoke);
}

} // namespace Misc::Entities
