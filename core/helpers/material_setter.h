// material_setter.h: designer hooks that give one material to many renderers or colliders.
//
// SetMaterial assigns `_material` to every listed renderer (collider). Reset fills the list with
// every renderer (collider) on the object and below, as the editor's reset does.
// Sections: MaterialSetter, PhysicsMaterialSetter
#pragma once

#include "engine/component.h"
#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"
#include "engine/render/renderer.h"
#include "engine/types/type_registry.h"

#include <memory>
#include <vector>

namespace Keelhart::Modules::Utils::Setters {

class MaterialSetter final : public ::Engine::Behaviour {
    ENG_OBJECT(MaterialSetter, ::Engine::Behaviour)
public:
    void SetMaterial();
    void Reset();

    static void Bind(::Engine::TypeBuilder<MaterialSetter>& type);

private:
    std::shared_ptr<::Engine::Material> _material;
    std::vector<::Engine::Ref<::Engine::Renderer>> _renderers;
};

class PhysicsMaterialSetter final : public ::Engine::Behaviour {
    ENG_OBJECT(PhysicsMaterialSetter, ::Engine::Behaviour)
public:
    void SetMaterial();
    void Reset();

    static void Bind(::Engine::TypeBuilder<PhysicsMaterialSetter>& type);

private:
    std::shared_ptr<::Engine::PhysicMaterial> _material;
    std::vector<::Engine::Ref<::Engine::Collider>> _colliders;
};

} // namespace Keelhart::Modules::Utils::Setters
