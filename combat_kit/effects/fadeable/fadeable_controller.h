// fadeable_controller.h: fades the level renderers that stand between the camera and a target.
//
// - Each frame, with a target: a renderer whose object is nearer to the camera than the target
//   fades out, every other one (the equally near included) fades in; distances are squared.
// - Disable forgets the target and shows everything again. Init gives every renderer a fresh
//   default parameter record (alpha 0.2, 1 s each way).
// - Parameters is a fresh default record on every read (always enabled).
#pragma once

#include "combat_kit/effects/fadeable/fadeable_parameters.h"
#include "combat_kit/effects/fadeable/level_fadeable_provider.h"
#include "engine/camera/camera.h"
#include "engine/component.h"
#include "engine/types/type_registry.h"

namespace Misc::Fadeable {

class FadeableController final : public ::Engine::Behaviour {
    ENG_OBJECT(FadeableController, ::Engine::Behaviour)
public:
    FadeableParameters Parameters() const { return {}; }

    void Enable(::Engine::Ref<::Engine::Transform> target) { _target = target; }
    void Disable();
    void ShowAll();
    void HideAll();
    void Init();
    /// Squared distance from the camera.
    float GetDistanceTo(::Engine::Vector3 point) const;
    void UpdateVisibility(::Engine::Vector3 targetPosition);

    /// The provider among the children, then Init, as the editor's reset does.
    void Reset();

    static void Bind(::Engine::TypeBuilder<FadeableController>& type);

protected:
    void OnFrame() override;

private:
    template <class F> void ForEachRenderer(F&& action);

    ::Engine::Ref<LevelFadeableProvider> _fadeablesProvider;
    ::Engine::Ref<::Engine::Camera> _camera;
    ::Engine::Ref<::Engine::Transform> _target;
};

} // namespace Misc::Fadeable
