// transform_root.h: a root shown and hidden by its active flag, with optional tweened effects.
//
// - Show activates the root, then plays _activationEffect (done at its end) or is done at once.
//   Hide plays _deactivationEffect (or nothing), then deactivates the root.
// - Without effects a show or hide completes within the call.
// - Shown (IsActive) when the root's object is active itself.
#pragma once

#include "engine/object.h"
#include "ui/root_providers/root_provider.h"
#include "ui/root_providers/transform_effects.h"

#include <memory>

namespace Engine {
class Transform;
}

namespace Halvek::Toolkit::RootProviders::Runtime::DifferentTypes {

using Misc::RootProviders::Runtime::Base::Callback;

class TransformRoot final : public Misc::RootProviders::Runtime::Base::RootProvider {
public:
    bool IsActive() const override;
    Engine::SceneObject& Root() const override;
    /// True when a root transform is set.
    bool IsValid() const override;
    /// When not valid, takes `parent`'s transform.
    void Reset(Engine::SceneObject& parent) override;

    static void Bind(Engine::TypeBuilder<TransformRoot>& type);

    Engine::Ref<Engine::Transform> _root;
    std::shared_ptr<Misc::RootProviders::Runtime::Effects::TransformSwitchEffect> _activationEffect;
    std::shared_ptr<Misc::RootProviders::Runtime::Effects::TransformSwitchEffect> _deactivationEffect;

protected:
    void ShowOverride(Callback done) override;
    void HideOverride(Callback done) override;
};

} // namespace Halvek::Toolkit::RootProviders::Runtime::DifferentTypes
