/*
 * Reads live particles into the shared buffer, moves the old enough ones towards the target in
 * world space and writes the same number back. No state is kept per particle: the pull comes from
 * shrinking the remaining gap on each frame.
 */
#include "combat_kit/effects/target_particles.h"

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
        // Passing this test also keeps the divisor below positive: age > _delay means
        // startLifetime - _delay exceeds the remaining lifetime.
        if (age <= _delay) continue;
        ::Engine::Vector3 world = space.TransformPoint(particle.position);
        ::Engine::Vector3 placed = goal;
        if (glm::length(world - goal) > _threshold) {
            // With start lifetime 2.1, delay 0.1 and 1.5 remaining, k = 1.5 / 2.0 = 0.75, so a gap
            // of 10 units becomes 7.5 in this frame.
            float k = particle.remainingLifetime / (particle.startLifetime - _delay);
            placed = goal + (world - goal) * k;
        }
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
