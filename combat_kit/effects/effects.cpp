/*
 * Drives two per-frame effects: a shadow that follows its parent, and particles drawn towards a
 * target. The shadow recomputes its position, rotation and scale from the parent's position and a
 * config. The particles are copied into a buffer, moved there and written back to the effect.
 */
#include "combat_kit/effects/fake_shadow.h"
#include "combat_kit/effects/target_particles.h"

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
    // Each frame scales from this stored value; multiplying the current scale instead would
    // compound the factor.
    _initialScale = GetTransform().GetLocalScale();
    // A config already assigned wins, and the shared instance is only the fallback.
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

    // With an axis mode, the kept axes retain their local angle and the others go to 0, so the
    // parent's rotation still shows. None sets the world rotation instead, which cancels the
    // parent's turning.
    if (RotationAxis != RotationMode::None) {
        ::Engine::Vector3 euler = _transform->GetLocalEulerAngles();
        _transform->SetLocalEulerAngles({Keeps(RotationMode::X) ? euler.x : 0.0f,
                                         Keeps(RotationMode::Y) ? euler.y : 0.0f,
                                         Keeps(RotationMode::Z) ? euler.z : 0.0f});
    } else {
        _transform->SetRotation(::Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }

    // The curve is read by absolute distance: a parent at height 2.5 with an offset of 0.5 reads
    // it at 2.
    float factor = config.ScaleByDistance().Evaluate(std::fabs(p.y - config.YOffset()));
    _transform->SetLocalScale(_initialScale * factor);
}

void FakeShadow::Bind(::Engine::TypeBuilder<FakeShadow>& type)
{
    type.Field("RotationAxis", &FakeShadow::RotationAxis);
}

} // namespace Misc::FakeShadow

namespace Misc {

void TargetParticles::OnCreated()
{
    if (!_effect) SetEnabled(false);
}

void TargetParticles::OnFrame()
{
    ::Engine::ParticleSystem* effect = _effect.Get();
    ::Engine::Transform* target = _target.Get();
    if (effect == nullptr || target == nullptr || !effect->IsPlaying()) return;
    _count = effect->GetParticles(Particles.data(), BufferSize);
    const ::Engine::Transform& space = effect->GetTransform();
    ::Engine::Vector3 goal = target->GetPosition();
    for (int i = 0; i < _count; ++i) {
        ::Engine::Particle& particle = Particles[static_cast<size_t>(i)];
        float age = particle.startLifetime - particle.remainingLifetime;
        // Particles move freely until they are older than the delay. Passing this test also means
        // the full lifetime exceeds the delay, so the divisor below is positive.
        if (age <= _delay) continue;
        ::Engine::Vector3 world = space.TransformPoint(particle.position);
        ::Engine::Vector3 placed = goal;
        if (glm::length(world - goal) > _threshold) {
            // Falls from 1 at the end of the delay to 0 at death: with a lifetime of 2 and a delay
            // of 0.5, 0.75 s remaining gives 0.5. The shortened offset is written back, so the
            // pull compounds from frame to frame.
            float k = particle.remainingLifetime / (particle.startLifetime - _delay);
            placed = goal + (world - goal) * k;
        }
        // Distances are measured in world space, so the result is converted back to the effect's
        // local space before it is stored.
        particle.position = space.InverseTransformPoint(placed);
    }
    effect->SetParticles(Particles.data(), _count);
}

void TargetParticles::Bind(::Engine::TypeBuilder<TargetParticles>& type)
{
    type.Field("_target", &TargetParticles::_target);
    type.Field("_effect", &TargetParticles::_effect);
    type.Field("_delay", &TargetParticles::_delay);
    type.Field("_threshold", &TargetParticles::_threshold);
}

} // namespace Misc
