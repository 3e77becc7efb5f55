// create_object.h: a designer hook that makes a copy of a template where this component stands
// (no rotation, no parent).
#pragma once

#include "engine/component.h"
#include "engine/resources/template.h"
#include "engine/types/type_registry.h"

namespace Misc::Entities {

class CreateObject final : public ::Engine::Behaviour {
    ENG_OBJECT(CreateObject, ::Engine::Behaviour)
public:
    /// The copy, or null without a template.
    ::Engine::SceneObject* Invoke();

    ::Engine::Ref<::Engine::Template> Template;

    static void Bind(::Engine::TypeBuilder<CreateObject>& type);
};

} // namespace Misc::Entities
