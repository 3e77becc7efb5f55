/*
 * Runs the common course of a show or hide and leaves the visible transition to ShowOverride and
 * HideOverride. Each override receives a guarded callback, which it may call at once or later, and
 * that callback finishes the transition through OnEnabled or HideInstantly. The instant variants
 * bypass the overrides.
 */
#include "ui/root_providers/root_provider.h"

#include "engine/scene_object.h"

namespace Misc::RootProviders::Runtime::Base {

void RootProvider::Show(Callback onComplete)
{
    ShowOverride(Guard([this, onComplete = std::move(onComplete)] { OnEnabled(onComplete); }));
}

void RootProvider::Hide(Callback onComplete)
{
    // Deactivation is part of the completion, so the root stays active while a hide effect plays.
    HideOverride(Guard([this, onComplete = std::move(onComplete)] { HideInstantly(onComplete); }));
}

void RootProvider::HideInstantly()
{
    HideInstantly(nullptr);
}

void RootProvider::HideInstantly(Callback onComplete)
{
    Root().SetActive(false);
    OnDisabled(std::move(onComplete));
}

void RootProvider::ShowInstantly()
{
    Root().SetActive(true);
    OnEnabled(nullptr);
}

void RootProvider::TryShow(Callback onComplete)
{
    if (!IsActive()) Show(std::move(onComplete));
}

void RootProvider::TryHide(Callback onComplete)
{
    if (IsActive()) Hide(std::move(onComplete));
}

void RootProvider::Reset(Engine::SceneObject&) {}

bool RootProvider::IsValid() const
{
    return true;
}

void RootProvider::OnEnabled(Callback onComplete)
{
    if (onComplete) onComplete();
}

void RootProvider::OnDisabled(Callback onComplete)
{
    if (onComplete) onComplete();
}

Callback RootProvider::Guard(Callback callback) const
{
    // The weak pointer expires when the provider's lifetime member is destroyed, so a late report
    // does not reach the raw `this` captured by Show and Hide. An empty callback is skipped.
    return [alive = std::weak_ptr<char>(lifetime), callback = std::move(callback)] {
        if (!alive.expired() && callback) callback();
    };
}

} // namespace Misc::RootProviders::Runtime::Base
