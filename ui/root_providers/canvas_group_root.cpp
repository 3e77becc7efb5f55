/*
 * Shows and hides a root by fading its canvas group's alpha. The overrides start the fade and pass
 * done on as its completion; OnEnabled and OnDisabled then set the exact end value before the base
 * class continues.
 */
#include "ui/root_providers/canvas_group_root.h"

#include "engine/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace Misc::RootProviders::Runtime::DifferentTypes {

CanvasGroupRoot::~CanvasGroupRoot()
{
    fade.Kill();
}

bool CanvasGroupRoot::IsActive() const
{
    Engine::CanvasGroup& group = *_canvasGroup;
    // With the default range of 0 to 1, an active group at alpha 0.5 does not count as shown.
    return group.GetSceneObject().IsActiveSelf() && Engine::Mathf::Approximately(group.GetAlpha(), MaxValue());
}

Engine::SceneObject& CanvasGroupRoot::Root() const
{
    return _canvasGroup->GetSceneObject();
}

bool CanvasGroupRoot::IsValid() const
{
    return _canvasGroup.IsAlive();
}

void CanvasGroupRoot::Reset(Engine::SceneObject& parent)
{
    if (!IsValid()) _canvasGroup = parent.GetComponentInChildren<Engine::CanvasGroup>();
}

void CanvasGroupRoot::ShowOverride(Callback done)
{
    Engine::CanvasGroup& group = *_canvasGroup;
    // Set before activation, so the group does not appear at its old alpha before the fade begins.
    group.SetAlpha(MinValue());
    group.GetSceneObject().SetActive(true);
    fade = Engine::Tweens::Fade(group, MaxValue(), _animationDuration).OnComplete(std::move(done));
}

void CanvasGroupRoot::HideOverride(Callback done)
{
    fade = Engine::Tweens::Fade(*_canvasGroup, MinValue(), _animationDuration).OnComplete(std::move(done));
}

void CanvasGroupRoot::OnEnabled(Callback onComplete)
{
    // Setting the end value exactly makes the alpha test in IsActive hold before the base class
    // receives the callback.
    _canvasGroup->SetAlpha(MaxValue());
    RootProvider::OnEnabled(std::move(onComplete));
}

void CanvasGroupRoot::OnDisabled(Callback onComplete)
{
    _canvasGroup->SetAlpha(MinValue());
    RootProvider::OnDisabled(std::move(onComplete));
}

void CanvasGroupRoot::Bind(Engine::TypeBuilder<CanvasGroupRoot>& type)
{
    type.Field("_canvasGroup", &CanvasGroupRoot::_canvasGroup)
        .Field("_minMaxValues", &CanvasGroupRoot::_minMaxValues)
        .Field("_animationDuration", &CanvasGroupRoot::_animationDuration);
}

} // namespace Misc::RootProviders::Runtime::DifferentTypes
