/*
 * Compares squared camera distances once per frame and turns the result into fade requests for the
 * provider's renderers. Showing, hiding and resetting parameters in bulk go through the same
 * walker, which skips entries whose reference gives null. Requests can be repeated each frame,
 * because a renderer ignores one that matches its present state.
 */
#include "combat_kit/effects/fadeable/fadeable_controller.h"

#include "core/extensions/vectors.h"

namespace Misc::Fadeable {

template <class F> void FadeableController::ForEachRenderer(F&& action)
{
    // A copy: a fade may run designer code that changes the list.
    std::vector<::Engine::Ref<FadeableRenderer>> renderers = _fadeablesProvider->GetComponents();
    for (const auto& renderer : renderers)
        if (FadeableRenderer* live = renderer.Get()) action(*live);
}

void FadeableController::OnFrame()
{
    if (::Engine::Transform* target = _target.Get(); target != nullptr && Parameters().Enabled())
        UpdateVisibility(target->GetPosition());
}

float FadeableController::GetDistanceTo(::Engine::Vector3 point) const
{
    // Squares order the same way as plain distances, so no root is needed: 3 and 4 units compare
    // as 9 and 16.
    return ::Keelhart::Modules::Extensions::EngineStructs::Vector3Extensions::SqrDistance(
        _camera->GetTransform().GetPosition(), point);
}

void FadeableController::UpdateVisibility(::Engine::Vector3 targetPosition)
{
    float target = GetDistanceTo(targetPosition);
    ForEachRenderer([&](FadeableRenderer& renderer) {
        // With the target 10 units from the camera (100) and a renderer 6 units away (36), 100 >
        // 36 fades it out. Only distance decides; no ray is cast.
        if (target > GetDistanceTo(renderer.GetTransform().GetPosition()))
            renderer.FadeOut();
        else
            renderer.FadeIn();
    });
}

void FadeableController::Disable()
{
    _target.Reset();
    // With the target cleared, OnFrame no longer calls UpdateVisibility, so the next frame does
    // not undo this fade-in.
    ShowAll();
}

void FadeableController::ShowAll()
{
    ForEachRenderer([](FadeableRenderer& renderer) { renderer.FadeIn(); });
}

void FadeableController::HideAll()
{
    ForEachRenderer([](FadeableRenderer& renderer) { renderer.FadeOut(); });
}

void FadeableController::Init()
{
    // A fade already running keeps the values it was started with; the new record counts from the
    // next fade on.
    ForEachRenderer([](FadeableRenderer& renderer) { renderer.SetParameters(FadeableParameters{}); });
}

void FadeableController::Reset()
{
    _fadeablesProvider = GetComponentInChildren<LevelFadeableProvider>(true);
    // Init walks the provider without a null check, so it runs only when one was found.
    if (_fadeablesProvider) Init();
}

void FadeableController::Bind(::Engine::TypeBuilder<FadeableController>& type)
{
    type.Field("_fadeablesProvider", &FadeableController::_fadeablesProvider);
    type.Field("_camera", &FadeableController::_camera);
    type.Field("_target", &FadeableController::_target);
    type.Method("Enable", &FadeableController::Enable);
    type.Method("Disable", &FadeableController::Disable);
    type.Method("ShowAll", &FadeableController::ShowAll);
    type.Method("HideAll", &FadeableController::HideAll);
    type.Method("Init", &FadeableController::Init);
}

} // namespace Misc::Fadeable
