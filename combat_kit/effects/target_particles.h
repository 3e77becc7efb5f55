// target_particles.h: draws the particles of a running effect to a target once they are old enough,
// so coins burst out of a point and then fly to the coin counter.
//
// For each live particle older than `_delay` (age = start lifetime - remaining lifetime), with W its
// world position and T the target's:
//   |W - T| > _threshold:  W' = T + (W - T) × remaining / (start lifetime - _delay)
//   otherwise:             W' = T
// Positions go through the effect's transform both ways. Each frame continues from where the effect
// left the particle, so it arrives as its remaining lifetime runs out.
// - Without an effect the component switches itself off when created; without a target, or while
//   the effect is not playing, it leaves the particles alone.
// - One buffer of 1000 particles is shared by every instance (each uses it within its own frame
//   call): at most the first 1000 live particles are read, and only those are written back.
#pragma once

#include "engine/component.h"
#include "engine/render/particle_system.h"
#include "engine/types/type_registry.h"

#include <array>

namespace Misc {

class TargetParticles final : public ::Engine::Behaviour {
    ENG_OBJECT(TargetParticles, ::Engine::Behaviour)
public:
    static constexpr int BufferSize = 1000;

    /// Where the particles go.
    void SetTarget(::Engine::Transform* target) { _target = ::Engine::Ref<::Engine::Transform>(target); }
    /// Live particles read in the last frame.
    int GetCount() const { return _count; }

    static void Bind(::Engine::TypeBuilder<TargetParticles>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static inline std::array<::Engine::Particle, BufferSize> Particles{};

    ::Engine::Ref<::Engine::Transform> _target;
    ::Engine::Ref<::Engine::ParticleSystem> _effect;
    float _delay = 0.1f;
    float _threshold = 0.1f;
    int _count = 0;
};

} // namespace Misc
