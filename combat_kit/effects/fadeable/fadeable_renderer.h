// fadeable_renderer.h: a renderer that fades out while it hides the player and back in after.
//
// - FadeOut (when shown): the running fade is killed where it stands, the renderer's own material
//   fades to Alpha over FadeOutDuration, and the renderer counts as hidden at once.
// - FadeIn (when hidden): the running fade is killed, the alpha goes to 1 over FadeInDuration,
//   and only when that fade completes is the alpha set to exactly 1; it counts as shown at once.
// - A second FadeOut or FadeIn in the same state does nothing.
#pragma once

#include "combat_kit/effects/fadeable/fadeable_parameters.h"
#include "engine/component.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/types/type_registry.h"

namespace Misc::Fadeable {

class FadeableRenderer final : public ::Engine::Behaviour {
    ENG_OBJECT(FadeableRenderer, ::Engine::Behaviour)
public:
    void FadeIn();
    void FadeOut();
    void SetParameters(const FadeableParameters& value) { parameters = value; }
    const FadeableParameters& GetParameters() const { return parameters; }
    /// Sets the material's alpha to exactly 1, keeping its colour.
    static void ResetMaterialAlpha(::Engine::Material& material);
    bool IsHided() const { return _isHided; }

    /// The first renderer on this object or below, as the editor's reset picks it.
    void Reset();

    static void Bind(::Engine::TypeBuilder<FadeableRenderer>& type);

private:
    ::Engine::Ref<::Engine::Renderer> _renderer;
    FadeableParameters parameters;
    bool _isHided = false;
    ::Engine::Tween _fadeTween;
};

} // namespace Misc::Fadeable
