// root_behavior.h: a root provider as a component, showing its root when enabled.
//
// - When enabled: a provider missing its parts is Reset with this object, then Show().
// - Show / Hide act only when the provider is not shown / shown.
// - RootBehaviorRouter is a plain record that forwards to a RootBehavior, so a view can hold a
//   behaviour where a provider is expected.
// Sections: RootBehavior, RootBehaviorRouter
#pragma once

#include "engine/component.h"
#include "ui/root_providers/root_provider.h"

#include <memory>

namespace Halvek::Toolkit::RootProviders::Runtime::Behaviors {

using Misc::RootProviders::Runtime::Base::Callback;
using Misc::RootProviders::Runtime::Base::IRootProvider;
using Misc::RootProviders::Runtime::Base::RootProvider;

class RootBehavior final : public Engine::Behaviour, public IRootProvider {
    ENG_OBJECT(RootBehavior, Engine::Behaviour)
public:
    RootBehavior();

    bool IsActive() const override;
    void Show() { Show(nullptr); }
    void Show(Callback onComplete) override;
    void Hide() { Hide(nullptr); }
    void Hide(Callback onComplete) override;
    void ShowInstantly();
    void HideInstantly() override;
    /// Replaces the provider; null throws NullReferenceError "Root is null!".
    void ChangeType(std::shared_ptr<RootProvider> newRoot);
    /// What the editor does when the component is attached: Reset the provider with this object.
    void ResetProvider();

    RootProvider* GetRoot() const { return _root.get(); }

    static void Bind(Engine::TypeBuilder<RootBehavior>& type);

    std::shared_ptr<RootProvider> _root;

protected:
    void OnEnabled() override;
};

/// Forwards to a RootBehavior (held by reference in data: {"$ref": ...}).
class RootBehaviorRouter final : public IRootProvider {
public:
    bool IsActive() const override;
    void Show(Callback onComplete) override;
    void Hide(Callback onComplete) override;
    void HideInstantly() override;

    static void Bind(Engine::TypeBuilder<RootBehaviorRouter>& type);

    Engine::Ref<RootBehavior> _behavior;
};

} // namespace Halvek::Toolkit::RootProviders::Runtime::Behaviors
