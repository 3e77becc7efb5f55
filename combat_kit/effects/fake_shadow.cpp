/*
 * Derives a shadow's position, rotation and scale from its parent on each frame. OnCreated has to
 * run first, since it stores the base scale, the transform pointer and the shared configuration
 * that OnFrame reads unchecked.
 */
#include "combat_kit/effects/fake_shadow.h"

#include <cmath>

namespace Misc::Effects {

void FakeShadowConfig::Bind(::Engine::TypeBuilder<FakeShadowConfig>& type)
{
    type.Field("_yOffset", &FakeShadowConfig::_yOffset);
    type.Field("_scaleByDistance", &FakeShadowConfig::_scaleByDistance);
}

} // namespace Misc::Effects

namespace Misc::FakeShadow {

void FakeShadow::OnCreated()
{
    // Read once as the base. Multiplying the current scale instead would compound: a factor of 0.5
    // would give 0.5, 0.25, 0.125 on successive frames.
    _initialScale = GetTransform().GetLocalScale();
    if (!_config) _config = Effects::FakeShadowConfig::Instance();
    _transform = &GetTransform();
}

void FakeShadow::OnFrame()
{
    ::Engine::Transform* parent = _transform->GetParent();
    if (parent == nullptr) return;
    const Effects::FakeShadowConfig& config = *_config;
    ::Engine::Vector3 p = parent->GetPosition();
    _transform->SetPosition({p.x, p.y + config.YOffset(), p.z});

    if (RotationAxis != RotationMode::None) {
        ::Engine::Vector3 euler = _transform->GetLocalEulerAngles();
        // With X and Z set the flags are 2 + 8 = 10; 10 & 4 is 0, so Y is zeroed while X and Z
        // stay.
        _transform->SetLocalEulerAngles({Keeps(RotationMode::X) ? euler.x : 0.0f,
                                         Keeps(RotationMode::Y) ? euler.y : 0.0f,
                                         Keeps(RotationMode::Z) ? euler.z : 0.0f});
    } else {
        // Set in world space, so the parent's tilt does not carry over.
        _transform->SetRotation(::Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }

    // A parent at height 2.1 with offset 0.1 reads the curve at 2.0; at height 0 the absolute
    // value gives 0.1, not -0.1.
    float factor = config.ScaleByDistance().Evaluate(std::fabs(p.y - config.YOffset()));
    _transform->SetLocalScale(_initialScale * factor);
}

void FakeShadow::Bind(::Engine::TypeBuilder<FakeShadow>& type)
{
    type.Field("RotationAxis", &FakeShadow::RotationAxis);
}

} // namespace Misc::FakeShadow
