/*
 * Pulls the particles of a playing effect towards a target by rewriting their positions each
 * frame.
 */
#include "gameplay/creative/target_particles.h"

#include "engine/transform.h"

namespace Keelhart::Misc {

void TargetParticles::OnCreated()
{
    if (!effect) SetEnabled(false);
}

void TargetParticles::OnFrame()
{
    ::Engine::ParticleSystem* system = effect.Get();
    if (system == nullptr || !system->IsPlaying()) return;
    count = system->GetParticles(Particles.data(), BufferSize);
    const ::Engine::Transform& space = system->GetTransform();
    for (int i = 0; i < count; ++i) {
        ::Engine::Particle& particle = Particles[static_cast<size_t>(i)];
        // Passing this test also means the lifetime exceeds the delay, so the division below has a
        // positive divisor.
        if (particle.startLifetime - particle.remainingLifetime <= delay) continue;
        ::Engine::Vector3 world = space.TransformPoint(particle.position);
        // With lifetime 2.1, delay 0.1 and 1 remaining, t is 0.5 and the particle moves halfway to
        // the target; at 0 remaining it is there.
        float t = particle.remainingLifetime / (particle.startLifetime - delay);
        particle.position = space.InverseTransformPoint(target - (target - world) * t);
    }
    system->SetParticles(Particles.data(), count);
}

void TargetParticles::Bind(::Engine::TypeBuilder<TargetParticles>& type)
{
    type.Field("effect", &TargetParticles::effect)
        .Field("target", &TargetParticles::target)
        .Field("delay", &TargetParticles::delay)
        .Field("count", &TargetParticles::count);
}

} // namespace Keelhart::Misc
