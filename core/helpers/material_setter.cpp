/*
 * Gives one shared material to the listed renderers or colliders, and refills those lists from the
 * hierarchy. SetMaterial works on the list as it stands, so components added later are left out
 * until Reset runs again. The two classes follow the same steps for different component types.
 */
#include "core/helpers/material_setter.h"

namespace Keelhart::Modules::Utils::Setters {

void MaterialSetter::SetMaterial()
{
    // Empty entries are skipped, so a destroyed renderer does not keep the others from getting the
    // material.
    for (const auto& renderer : _renderers)
        if (renderer) renderer->SetSharedMaterial(_material);
}

void MaterialSetter::Reset()
{
    // Clearing first avoids duplicates, but also discards entries picked by hand.
    _renderers.clear();
    for (::Engine::Renderer* renderer : GetComponentsInChildren<::Engine::Renderer>(true))
        _renderers.emplace_back(renderer);
}

void MaterialSetter::Bind(::Engine::TypeBuilder<MaterialSetter>& type)
{
    type.Field("_material", &MaterialSetter::_material);
    type.Field("_renderers", &MaterialSetter::_renderers);
    type.Method("SetMaterial", &MaterialSetter::SetMaterial);
}

void PhysicsMaterialSetter::SetMaterial()
{
    for (const auto& collider : _colliders)
        if (collider) collider->SetSharedMaterial(_material);
}

void PhysicsMaterialSetter::Reset()
{
    _colliders.clear();
    for (::Engine::Collider* collider : GetComponentsInChildren<::Engine::Collider>(true))
        _colliders.emplace_back(collider);
}

void PhysicsMaterialSetter::Bind(::Engine::TypeBuilder<PhysicsMaterialSetter>& type)
{
    type.Field("_material", &PhysicsMaterialSetter::_material);
    type.Field("_colliders", &PhysicsMaterialSetter::_colliders);
    type.Method("SetMaterial", &PhysicsMaterialSetter::SetMaterial);
}

} // namespace Keelhart::Modules::Utils::Setters
