/*
 * Runs a two-state switch over a single tween: each accepted request kills the running tween,
 * starts another towards the new alpha and flips the flag. The flag therefore names the state
 * being headed for, not the alpha on screen.
 */
#include "combat_kit/effects/fadeable/fadeable_renderer.h"

#include "engine/tween/tweens.h"

namespace Misc::Fadeable {

void FadeableParameters::Bind(::Engine::TypeBuilder<FadeableParameters>& type)
{
    type.Property("Enabled", &FadeableParameters::Enabled, &FadeableParameters::SetEnabled);
    type.Field("_alpha", &FadeableParameters::_alpha);
    type.Field("_fadeInDuration", &FadeableParameters::_fadeInDuration);
    type.Field("_fadeOutDuration", &FadeableParameters::_fadeOutDuration);
}

void FadeableRenderer::FadeOut()
{
    // The controller may ask every frame. Without this return each call would restart a
    // full-length fade, which would then hardly progress.
    if (_isHided) return;
    _fadeTween.Kill();
    std::shared_ptr<::Engine::Material> material = _renderer->GetMaterial();
    if (material) _fadeTween = ::Engine::Tweens::Fade(*material, parameters.Alpha(), parameters.FadeOutDuration());
    // Set even when there is no material, so the two states keep alternating.
    _isHided = true;
}

void FadeableRenderer::FadeIn()
{
    if (!_isHided) return;
    _fadeTween.Kill();
    std::shared_ptr<::Engine::Material> material = _renderer->GetMaterial();
    if (material) {
        // The tween holds the material weakly; the callback keeps it for the reset.
        _fadeTween = ::Engine::Tweens::Fade(*material, 1.0f, parameters.FadeInDuration()).OnComplete([material] {
            ResetMaterialAlpha(*material);
        });
    }
    // Flipping now lets a FadeOut interrupt this fade: caught at alpha 0.6, it goes from 0.6 down
    // to Alpha over the whole FadeOutDuration.
    _isHided = false;
}

void FadeableRenderer::ResetMaterialAlpha(::Engine::Material& material)
{
    ::Engine::Color color = material.GetColor();
    material.SetColor({color.r, color.g, color.b, 1.0f});
}

void FadeableRenderer::Reset()
{
    _renderer = GetComponentInChildren<::Engine::Renderer>(true);
}

void FadeableRenderer::Bind(::Engine::TypeBuilder<FadeableRenderer>& type)
{
    type.Field("_renderer", &FadeableRenderer::_renderer);
    type.Field("parameters", &FadeableRenderer::parameters);
    type.Method("FadeIn", &FadeableRenderer::FadeIn);
    type.Method("FadeOut", &FadeableRenderer::FadeOut);
}

} // namespace Misc::Fadeable
