// level_fadeable_provider.h: the level's renderers that may fade, picked in the editor.
#pragma once

#include "combat_kit/effects/fadeable/fadeable_renderer.h"
#include "core/helpers/component_provider.h"
#include "engine/types/type_registry.h"

namespace Misc::Fadeable {

class LevelFadeableProvider final : public ComponentProvider<FadeableRenderer> {
    ENG_OBJECT(LevelFadeableProvider, ComponentProvider<FadeableRenderer>)
public:
    static void Bind(::Engine::TypeBuilder<LevelFadeableProvider>& type)
    {
        type.Field("Components", &LevelFadeableProvider::Components);
    }
};

} // namespace Misc::Fadeable
