/*
 * Shows and hides a root by setting animator triggers through an action router. Both overrides
 * pass the router the trigger as the start callback and done as the completion, so the router
 * alone times the transition.
 */
#include "ui/root_providers/animator_root.h"

#include "engine/animation/animator.h"
#include "engine/scene_object.h"

namespace Keelhart::Misc::RootProviders::Runtime::DifferentTypes {

using Halvek::Toolkit::RootProviders::Runtime::Routers::IActionLifetimeRouter;

bool AnimatorRoot::IsActive() const
{
    return Root().IsActiveInHierarchy();
}

Engine::SceneObject& AnimatorRoot::Root() const
{
    if (Engine::SceneObject* subRoot = _subRoot.Get()) return *subRoot;
    return _animator->GetSceneObject();
}

bool AnimatorRoot::IsValid() const
{
    return _animator.IsAlive() && _actionRouter.GetUnderlyingValue().IsAlive();
}

void AnimatorRoot::Reset(Engine::SceneObject& parent)
{
    // If either reference is missing, both are looked up again, so a still valid animator may be
    // replaced as well.
    if (IsValid()) return;
    _animator = parent.GetComponentInChildren<Engine::Animator>(true);
    _actionRouter.SetValue(parent.GetComponentInChildren<IActionLifetimeRouter>(true));
}

IActionLifetimeRouter& AnimatorRoot::Router() const
{
    IActionLifetimeRouter* router = _actionRouter.Value();
    if (router == nullptr) throw Engine::MissingReferenceError("The animator root has no action router.");
    return *router;
}

void AnimatorRoot::ShowOverride(Callback done)
{
    // Activated before Init, because a router may run the start callback inside Init and the
    // trigger should reach an active object.
    Root().SetActive(true);
    Router().Init(Guard([this] { _animator->SetTrigger(_showTriggerHash); }), std::move(done));
}

void AnimatorRoot::HideOverride(Callback done)
{
    // The root is left active here, so the hide clip can play until the router reports done.
    Router().Init(Guard([this] { _animator->SetTrigger(_hideTriggerHash); }), std::move(done));
}

void AnimatorRoot::Bind(Engine::TypeBuilder<AnimatorRoot>& type)
{
    type.Field("_animator", &AnimatorRoot::_animator)
        .Field("_actionRouter", &AnimatorRoot::_actionRouter)
        .Field("_subRoot", &AnimatorRoot::_subRoot)
        .Field("_showTriggerHash", &AnimatorRoot::_showTriggerHash)
        .Field("_hideTriggerHash", &AnimatorRoot::_hideTriggerHash);
}

} // namespace Keelhart::Misc::RootProviders::Runtime::DifferentTypes
