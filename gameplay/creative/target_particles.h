// target_particles.h: draws the particles of a playing effect to a fixed world point once they are
// older than `delay`, so they reach it as their lives end.
//
// For each live particle with age (start lifetime - remaining lifetime) above `delay`, W its world
// position and T the target: W' = T - (T - W) × remaining / (start lifetime - delay), written back
// in the effect's space. Each frame continues from where the effect left the particle.
// - Without an effect the component disables itself when created; nothing happens while the
//   effect is not playing.
// - One buffer of 1000 particles is shared by every instance; `count` is how many the last frame
//   read (at most 1000, and only those are written back).
// - It declares Keelhart::Misc: code inside Keelhart that names ::Misc unqualified no longer finds
//   it once this header is seen, so include it after other game headers.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/particle_system.h"
#include "engine/types/type_registry.h"

#include <array>

namespace Keelhart::Misc {

class TargetParticles final : public ::Engine::Behaviour {
    ENG_OBJECT(TargetParticles, ::Engine::Behaviour)
public:
    static constexpr int BufferSize = 1000;

    void SetTarget(::Engine::Vector3 value) { target = value; }
    int GetCount() const { return count; }

    static void Bind(::Engine::TypeBuilder<TargetParticles>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static inline std::array<::Engine::Particle, BufferSize> Particles{};

    ::Engine::Ref<::Engine::ParticleSystem> effect;
    ::Engine::Vector3 target{0.0f};
    float delay = 0.1f;
    int count = 0;
};

} // namespace Keelhart::Misc
