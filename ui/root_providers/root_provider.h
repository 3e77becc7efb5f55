// root_provider.h: how a view's root (a scene object and its children) is shown and hidden.
//
//   popup._root = std::make_shared<CanvasGroupRoot>();      // held by reference, chosen in data
//   root->TryShow([] { ... });                              // only when not shown; done after the fade
//
// - Show: ShowOverride(done), then OnEnabled(onComplete). Hide: HideOverride(done), then
//   HideInstantly(onComplete), which deactivates Root and then OnDisabled(onComplete).
// - TryShow / TryHide run only when IsActive is false / true; otherwise nothing happens and the
//   completion is never called.
// - Whether a root is shown is read from the scene (IsActive); a transition in flight is not tracked.
// - Completions that arrive after the provider is gone are dropped (Guard).
// - Kinds: CanvasGroupRoot (fade), TransformRoot (switch with optional tweened effects),
//   AnimatorRoot (triggers, with the end reported by an action router).
// Sections: IRootProvider, RootProvider, UIRootProvider
#pragma once

#include "engine/types/type_registry.h"

#include <functional>
#include <memory>

namespace Engine {
class SceneObject;
}

namespace Misc::RootProviders::Runtime::Base {

/// A parameterless completion; may be empty.
using Callback = std::function<void()>;

class IRootProvider {
public:
    virtual ~IRootProvider() = default;
    virtual bool IsActive() const = 0;
    virtual void Show(Callback onComplete) = 0;
    virtual void Hide(Callback onComplete) = 0;
    virtual void HideInstantly() = 0;
};

/// A show/hide strategy held by reference (a polymorphic record in data, "$type").
class RootProvider : public IRootProvider {
public:
    RootProvider() = default;
    RootProvider(const RootProvider&) {}
    RootProvider& operator=(const RootProvider&) { return *this; }
    ~RootProvider() override = default;

    /// The scene object that is shown and hidden; throws MissingReferenceError when the provider
    /// misses its parts.
    virtual Engine::SceneObject& Root() const = 0;

    /// ShowOverride, then OnEnabled(onComplete).
    void Show(Callback onComplete) override;
    /// HideOverride, then HideInstantly(onComplete).
    void Hide(Callback onComplete) override;
    /// HideInstantly(nullptr).
    void HideInstantly() override;
    /// Deactivates Root, then OnDisabled(onComplete).
    void HideInstantly(Callback onComplete);
    /// Activates Root, then OnEnabled(nullptr).
    void ShowInstantly();

    /// Show(onComplete) when not active; otherwise nothing, and onComplete is never called.
    void TryShow(Callback onComplete = nullptr);
    /// Hide(onComplete) when active; otherwise nothing, and onComplete is never called.
    void TryHide(Callback onComplete = nullptr);

    /// Lets a provider missing its parts find them under `parent` (the base does nothing).
    virtual void Reset(Engine::SceneObject& parent);
    /// Whether the provider has its parts (the base: true).
    virtual bool IsValid() const;

    static void Bind(Engine::TypeBuilder<RootProvider>&) {}

protected:
    virtual void ShowOverride(Callback done) = 0;
    virtual void HideOverride(Callback done) = 0;
    /// The end of a show; the base calls onComplete.
    virtual void OnEnabled(Callback onComplete);
    /// The end of a hide; the base calls onComplete.
    virtual void OnDisabled(Callback onComplete);

    /// `callback` wrapped so that it does nothing once this provider is destroyed (tweens, routers
    /// and timers may report after their provider is gone).
    Callback Guard(Callback callback) const;

private:
    std::shared_ptr<char> lifetime = std::make_shared<char>();
};

} // namespace Misc::RootProviders::Runtime::Base

namespace Halvek::Toolkit::RootProviders::Runtime::Base {

/// The base of the UI (canvas-group) root.
class UIRootProvider : public Misc::RootProviders::Runtime::Base::RootProvider {
public:
    static void Bind(Engine::TypeBuilder<UIRootProvider>&) {}
};

} // namespace Halvek::Toolkit::RootProviders::Runtime::Base
