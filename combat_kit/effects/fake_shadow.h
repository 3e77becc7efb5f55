// fake_shadow.h: a blob shadow that follows its parent body along the ground.
//
// Each frame, with P the parent's world position:
//   position  (P.x, P.y + YOffset, P.z)
//   rotation  level in the world (RotationAxis None), or the shadow's own local Euler angles with
//             every axis whose flag is clear set to 0
//   scale     the initial local scale × ScaleByDistance(|P.y - YOffset|)
// - The configuration (Configs/FakeShadowConfig) is fetched by the first shadow created and shared.
// - Callers switch the shadow's object off when its body dies and on again when a pooled body is
//   reused. A shadow without a parent stays where it is.
// Sections: FakeShadowConfig, FakeShadow
#pragma once

#include "core/configuration/object_config.h"
#include "engine/animation/curve.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/types/enum_table.h"
#include "engine/types/type_registry.h"

namespace Misc::Effects {

class FakeShadowConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<FakeShadowConfig> {
    ENG_OBJECT(FakeShadowConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<FakeShadowConfig>)
public:
    /// World units above the parent; also taken off the parent's height before the curve is read.
    float YOffset() const { return _yOffset; }
    /// Scale factor by the parent's height above the ground.
    const ::Engine::AnimationCurve& ScaleByDistance() const { return _scaleByDistance; }
    static void Bind(::Engine::TypeBuilder<FakeShadowConfig>& type);

private:
    float _yOffset = 0.1f;
    ::Engine::AnimationCurve _scaleByDistance;
};

} // namespace Misc::Effects

namespace Misc::FakeShadow {

class FakeShadow final : public ::Engine::Behaviour {
    ENG_OBJECT(FakeShadow, ::Engine::Behaviour)
public:
    /// Which of the shadow's own local Euler angles survive each frame (flags; 1 carries no axis).
    ENG_NESTED_ENUM(RotationMode, int, None = 0, X = 2, Y = 4, Z = 8, All = 14)

    RotationMode RotationAxis = RotationMode::None;

    static void Bind(::Engine::TypeBuilder<FakeShadow>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    bool Keeps(RotationMode axis) const { return (static_cast<int>(RotationAxis) & static_cast<int>(axis)) != 0; }

    ::Engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
    ::Engine::Transform* _transform = nullptr;
    static inline ::Engine::Ref<Effects::FakeShadowConfig> _config;
};

} // namespace Misc::FakeShadow
