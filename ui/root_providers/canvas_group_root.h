// canvas_group_root.h: a root shown and hidden by fading its canvas group.
//
// - Show: alpha to MinValue, activate, fade to MaxValue over _animationDuration, then alpha to
//   MaxValue. Hide: fade to MinValue, deactivate, alpha to MinValue. Fades use the default ease.
// - Shown (IsActive) when the group's object is active itself and its alpha is approximately
//   MaxValue: a show in flight reads not shown, a hide in flight reads shown.
#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween/tween.h"
#include "ui/root_providers/root_provider.h"

namespace Engine {
class CanvasGroup;
}

namespace Misc::RootProviders::Runtime::DifferentTypes {

using Base::Callback;

class CanvasGroupRoot final : public Halvek::Toolkit::RootProviders::Runtime::Base::UIRootProvider {
public:
    ~CanvasGroupRoot() override;

    bool IsActive() const override;
    Engine::SceneObject& Root() const override;
    /// True when a canvas group is set.
    bool IsValid() const override;
    /// When not valid, takes the first canvas group in `parent` and its children.
    void Reset(Engine::SceneObject& parent) override;

    float MinValue() const { return _minMaxValues.x; }
    float MaxValue() const { return _minMaxValues.y; }

    static void Bind(Engine::TypeBuilder<CanvasGroupRoot>& type);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Vector2 _minMaxValues{0.0f, 1.0f}; ///< (hidden alpha, shown alpha)
    float _animationDuration = 0.2f;           ///< seconds per fade

protected:
    void ShowOverride(Callback done) override;
    void HideOverride(Callback done) override;
    void OnEnabled(Callback onComplete) override;
    void OnDisabled(Callback onComplete) override;

private:
    Engine::Tween fade; // killed with the provider, so no fade reports to a freed one
};

} // namespace Misc::RootProviders::Runtime::DifferentTypes
