// particle_system.h: simulated particles as data the renderer draws as camera-facing quads.
//
// - Emission runs in cycles of `duration` seconds (repeating when `looping`), after `startDelay`:
//   `rateOverTime` particles per second plus bursts at set times of each cycle.
// - Particles live in the system's local space or in world space (`simulationSpace`); a local
//   system's particles move with its transform.
// - Stop ends emission; live particles fly on until they expire (or are cleared). IsAlive is true
//   while emitting or while any particle lives. Particles are simulated unless paused, also after
//   Stop and for particles made by Emit on a stopped system.
// - `playOnAwake` systems restart (clear, then play) each time they are enabled, so switching the
//   object off and on replays the effect.
// - GetParticles/SetParticles copy the live particles out and back (at most the buffer's size).
// - Storage is reserved for `maxParticles` when the system plays: stepping allocates nothing.
// - Stepped by the world's ParticleSystems system after routines, before late calls.
// Sections: records, ParticleSystem, ParticleSystems
#pragma once

#include "engine/component.h"
#include "engine/engine_system.h"
#include "engine/math.h"
#include "engine/render/renderer.h"
#include "engine/types/enum_table.h"

#include <cstdint>
#include <vector>

namespace Engine {

class World;

/// A value drawn uniformly between min and max (a constant when they are equal).
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;
    MinMax() = default;
    MinMax(float constant) : min(constant), max(constant) {}
    MinMax(float low, float high) : min(low), max(high) {}
};

struct Particle {
    Vector3 position{0.0f}; ///< in the simulation space
    Vector3 velocity{0.0f};
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float startSize = 1.0f;
    float size = 1.0f;
    Color startColor = Color::White();
    Color color = Color::White();
    float rotation = 0.0f; ///< degrees about the view axis
    uint32_t randomSeed = 0;

    float GetAge() const { return startLifetime - remainingLifetime; }
};

struct ParticleBurst {
    float time = 0.0f; ///< seconds into the cycle
    int count = 30;
    int cycles = 1;
    float interval = 0.01f;
    float probability = 1.0f;
};

ENG_ENUM(ParticleShape, int, None = 0, Sphere = 1, Hemisphere = 2, Cone = 3, Box = 4, Circle = 5)
ENG_ENUM(SimulationSpace, int, Local = 0, World = 1)
enum class ParticleStopAction : int { None = 0, Disable = 1, Destroy = 2 };
enum class ParticleStopBehavior : int { StopEmitting = 0, StopEmittingAndClear = 1 };

class ParticleSystem final : public Renderer {
    ENG_OBJECT(ParticleSystem, Renderer)
public:
    /// Leaves its system's list on every path that frees it, not only through OnDisabled.
    ~ParticleSystem() override;
    // Main settings.
    float duration = 5.0f;
    bool looping = true;
    float startDelay = 0.0f;
    MinMax startLifetime{5.0f};
    MinMax startSpeed{5.0f};
    MinMax startSize{1.0f};
    MinMax startRotation{0.0f};
    Color startColor = Color::White();
    float gravityModifier = 0.0f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    ParticleStopAction stopAction = ParticleStopAction::None;
    /// 0 seeds from the instance id.
    uint32_t randomSeed = 0;

    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    // Shape: where particles start and which way they fly (the transform's +z for cone and box).
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f; ///< cone half-angle in degrees
    Vector3 boxSize{1.0f};

    // Over the lifetime: the colour runs from start to end (multiplied with the start colour), the
    // size from start to end multipliers.
    bool colorOverLifetime = false;
    Color lifetimeStartColor = Color::White();
    Color lifetimeEndColor = Color::White();
    bool sizeOverLifetime = false;
    float lifetimeStartSize = 1.0f;
    float lifetimeEndSize = 1.0f;

    /// Starts emitting (resuming a paused system); children too when asked.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    /// Removes every particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }
    bool IsStopped() const { return !playing && !paused && particles.empty(); }
    bool IsEmitting() const { return playing && emitting; }
    bool IsAlive(bool withChildren = true) const;
    int GetParticleCount() const { return static_cast<int>(particles.size()); }
    /// Seconds into the current cycle (delay included).
    float GetTime() const { return static_cast<float>(time); }

    /// Copies up to `size` live particles into `out`; returns how many.
    int GetParticles(Particle* out, int size) const;
    /// Replaces the live particles with the first `count` of `in` (at most maxParticles); particles
    /// with no remaining lifetime are removed at the next step.
    void SetParticles(const Particle* in, int count);
    const std::vector<Particle>& GetLiveParticles() const { return particles; }

    /// Advances by `seconds` (the ParticleSystems system calls this each frame).
    void Simulate(float seconds);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class ParticleSystems;

    float Random01();
    float Sample(const MinMax& value);
    void EmitOne();
    void Reserve();
    void ForChildren(void (ParticleSystem::*call)(bool), bool withChildren, bool argument);
    void Finish();

    std::vector<Particle> particles;
    double time = 0.0;
    double emitCarry = 0.0;
    uint32_t rng = 0;
    bool playing = false;
    bool emitting = false;
    bool paused = false;
    bool played = false; // played since the stop action last ran
    bool freshCycle = false;
    int slot = -1; // index in the stepping list
};

/// Steps every enabled particle system of one world.
class ParticleSystems final : public EngineSystem {
public:
    static ParticleSystems& Of(World& world);
    void OnAfterRoutines() override;
    size_t Count() const { return systems.size(); }

private:
    friend class ParticleSystem;
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

    World* world = nullptr;
    std::vector<ParticleSystem*> systems;
    std::vector<Ref<ParticleSystem>> finished;
};

} // namespace Engine
