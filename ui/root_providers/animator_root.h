// animator_root.h: a root shown and hidden by animator triggers; a router reports the ends.
//
// - Show activates the root and Inits the router with (set the show trigger, done); Hide Inits it
//   with (set the hide trigger, done), then the root is deactivated.
// - The root is _subRoot when set, else the animator's object; shown (IsActive) when it is active
//   in the hierarchy.
#pragma once

#include "core/serialization/interface_reference.h"
#include "engine/object.h"
#include "ui/root_providers/action_routers.h"
#include "ui/root_providers/root_provider.h"

namespace Engine {
class Animator;
}

namespace Keelhart::Misc::RootProviders::Runtime::DifferentTypes {

using ::Misc::RootProviders::Runtime::Base::Callback;

class AnimatorRoot final : public ::Misc::RootProviders::Runtime::Base::RootProvider {
public:
    bool IsActive() const override;
    Engine::SceneObject& Root() const override;
    /// True when an animator is set and the router reference holds an object.
    bool IsValid() const override;
    /// When not valid, takes the first animator and the first router in `parent` and its
    /// children, inactive ones included.
    void Reset(Engine::SceneObject& parent) override;

    static void Bind(Engine::TypeBuilder<AnimatorRoot>& type);

    Engine::Ref<Engine::Animator> _animator;
    Keelhart::Modules::Utils::Serialization::Interfaces::Runtime::InterfaceReference<
        Halvek::Toolkit::RootProviders::Runtime::Routers::IActionLifetimeRouter>
        _actionRouter;
    Engine::Ref<Engine::SceneObject> _subRoot;
    int _showTriggerHash = 0;
    int _hideTriggerHash = 0;

protected:
    void ShowOverride(Callback done) override;
    void HideOverride(Callback done) override;

private:
    Halvek::Toolkit::RootProviders::Runtime::Routers::IActionLifetimeRouter& Router() const;
};

} // namespace Keelhart::Misc::RootProviders::Runtime::DifferentTypes
