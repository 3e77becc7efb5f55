/*
 * Emits, moves and retires particles. ParticleSystems lists the enabled systems of a world and
 * calls Simulate on each in OnAfterRoutines. Simulate first ages and moves the existing particles,
 * then advances the emission clock and calls EmitOne for the rate and the bursts. Play, Stop and
 * Pause steer this through flags that Simulate reads. Random values come from one word per system,
 * so the order of draws decides what a seed reproduces.
 */
#include "engine/render/particle_system.h"

#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr Vector3 Gravity{0.0f, -9.81f, 0.0f};

} // namespace

ParticleSystem::~ParticleSystem()
{
    // A negative slot means the system is not listed. GetSystem is used instead of Of, which would
    // create a missing ParticleSystems during destruction.
    if (slot < 0) return;
    if (auto* system = GetWorld().GetSystem<ParticleSystems>()) system->Remove(*this);
}

void ParticleSystem::OnCreated()
{
    // A nonzero randomSeed repeats the same sequence; otherwise the instance id supplies the seed.
    uint64_t seed = randomSeed != 0 ? randomSeed : static_cast<uint64_t>(GetInstanceId()) * 2654435761u;
    rng = static_cast<uint32_t>(seed ^ (seed >> 32));
    // Xorshift can never leave zero, so a zero seed is replaced.
    if (rng == 0) rng = 0x9E3779B9u;
}

void ParticleSystem::OnEnabled()
{
    Renderer::OnEnabled();
    ParticleSystems::Of(GetWorld()).Add(*this);
    if (playOnAwake) {
        Clear(false);
        Play(false);
    }
}

void ParticleSystem::OnDisabled()
{
    Renderer::OnDisabled();
    ParticleSystems::Of(GetWorld()).Remove(*this);
    playing = false;
    emitting = false;
    paused = false;
    particles.clear();
}

float ParticleSystem::Random01()
{
    // xorshift32: small, fast and the same on every platform.
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1: at most 16777215 /
    // 16777216.
    return static_cast<float>(rng >> 8) / 16777216.0f;
}

float ParticleSystem::Sample(const MinMax& value)
{
    // A constant setting draws nothing, so it leaves the random sequence where it was.
    return value.min == value.max ? value.min : value.min + (value.max - value.min) * Random01();
}

void ParticleSystem::Reserve()
{
    // Room for the full limit is taken at once, so emitting up to it does not reallocate.
    size_t capacity = static_cast<size_t>(std::max(0, maxParticles));
    if (particles.capacity() < capacity) particles.reserve(capacity);
}

// Starts at the child transforms, so this system is not called. The callers pass false as the
// argument, which keeps the systems reached from walking their own children again.
void ParticleSystem::ForChildren(void (ParticleSystem::*call)(bool), bool withChildren, bool argument)
{
    if (!withChildren) return;
    for (Transform* child : GetTransform().GetChildren())
        for (ParticleSystem* system : child->GetSceneObject().GetComponentsInChildren<ParticleSystem>())
            (system->*call)(argument);
}

void ParticleSystem::Play(bool withChildren)
{
    // A paused system resumes with its clock intact, a stopped one starts a new cycle, and one
    // already playing keeps its clock.
    if (paused) {
        paused = false;
    } else if (!playing) {
        time = 0.0;
        emitCarry = 0.0;
        freshCycle = true;
    }
    Reserve();
    playing = true;
    emitting = true;
    played = true;
    if (withChildren)
        for (Transform* child : GetTransform().GetChildren())
            for (ParticleSystem* system : child->GetSceneObject().GetComponentsInChildren<ParticleSystem>())
                system->Play(false);
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior)
{
    playing = false;
    emitting = false;
    paused = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles.clear();
    if (withChildren)
        for (Transform* child : GetTransform().GetChildren())
            for (ParticleSystem* system : child->GetSceneObject().GetComponentsInChildren<ParticleSystem>())
                system->Stop(false, behavior);
}

void ParticleSystem::Pause(bool withChildren)
{
    // Pausing takes hold only when there is something to freeze. Simulate returns at once while
    // paused, so live particles stop too.
    if (playing || !particles.empty()) paused = true;
    ForChildren(&ParticleSystem::Pause, withChildren, false);
}

void ParticleSystem::Clear(bool withChildren)
{
    particles.clear();
    ForChildren(&ParticleSystem::Clear, withChildren, false);
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    // A stopped system stays alive until its last particle is gone, which is what delays its stop
    // action.
    if (playing || !particles.empty()) return true;
    if (withChildren)
        for (Transform* child : GetTransform().GetChildren())
            for (const ParticleSystem* system : child->GetSceneObject().GetComponentsInChildren<ParticleSystem>())
                if (system->playing || !system->particles.empty()) return true;
    return false;
}

void ParticleSystem::Emit(int count)
{
    Reserve();
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne()
{
    // At the limit the particle is dropped before any random draw.
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    Vector3 position(0.0f);
    Vector3 direction = Vec3::Forward;
    switch (shape) {
    case ParticleShape::None:
        break;
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere: {
        Vector3 d;
        // Redraws until the point lies in the unit ball, which fills about 52% of the cube, so two
        // tries are typical. Points next to the centre are also refused, as they give no usable
        // direction.
        do {
            d = {Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1};
        } while (Vec3::SqrMagnitude(d) > 1.0f || Vec3::SqrMagnitude(d) < 1e-6f);
        if (shape == ParticleShape::Hemisphere) d.z = std::fabs(d.z);
        position = d * radius;
        direction = Vec3::Normalize(d);
        break;
    }
    case ParticleShape::Cone:
    case ParticleShape::Circle: {
        float a = Random01() * 2.0f * Mathf::PI;
        // The square root spreads points evenly over the disc instead of crowding the centre.
        float r = std::sqrt(Random01());
        Vector2 disc(std::cos(a) * r, std::sin(a) * r);
        position = Vector3(disc * radius, 0.0f);
        if (shape == ParticleShape::Cone) {
            // The tilt grows from zero at the centre to the full angle at the rim: at 45 degrees
            // spread is 1, and a point halfway out leans about 26.6 degrees. The clamp keeps the
            // tangent finite near 90.
            float spread = std::tan(Mathf::Clamp(angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            direction = Vec3::Normalize(Vector3(disc * spread, 1.0f));
        } else {
            // Points straight outward; at the very centre, where dividing by r would fail, a fixed
            // direction is used.
            direction = r > 1e-5f ? Vector3(disc / r, 0.0f) : Vec3::Right;
        }
        break;
    }
    case ParticleShape::Box:
        position = Vector3(Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f) * boxSize;
        break;
    }
    Particle p;
    p.velocity = direction * Sample(startSpeed);
    p.position = position;
    // World-space particles are converted once, at birth, so later movement of the transform does
    // not carry them along.
    if (simulationSpace == SimulationSpace::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(position);
        p.velocity = t.TransformDirection(p.velocity);
    }
    // The lower bound keeps Simulate from dividing by a zero lifetime.
    p.startLifetime = std::max(1e-4f, Sample(startLifetime));
    p.remainingLifetime = p.startLifetime;
    p.startSize = Sample(startSize);
    p.size = sizeOverLifetime ? p.startSize * lifetimeStartSize : p.startSize;
    p.startColor = startColor;
    p.color = colorOverLifetime ? startColor * lifetimeStartColor : startColor;
    p.rotation = Sample(startRotation);
    p.randomSeed = rng;
    particles.push_back(p);
}

void ParticleSystem::Simulate(float seconds)
{
    if (paused || seconds <= 0.0f) return;
    const float dt = seconds * simulationSpeed;

    // Age and move; keep the survivors in order.
    size_t out = 0;
    const Vector3 pull = Gravity * gravityModifier * dt;
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle p = particles[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f) continue;
        p.velocity += pull;
        p.position += p.velocity * dt;
        float life = 1.0f - p.remainingLifetime / p.startLifetime;
        if (sizeOverLifetime) p.size = p.startSize * Mathf::Lerp(lifetimeStartSize, lifetimeEndSize, life);
        if (colorOverLifetime) p.color = p.startColor * Color::Lerp(lifetimeStartColor, lifetimeEndColor, life);
        // out never passes i, so packing the survivors in place cannot overwrite a particle still
        // to be read.
        particles[out++] = p;
    }
    particles.resize(out);

    // Comes after the movement, so particles already emitted live out their time once playing
    // ends.
    if (!playing) return;
    // A fresh cycle starts just before zero, so that a burst at time 0 counts as crossed.
    double previous = freshCycle ? -1e-9 : time - startDelay;
    freshCycle = false;
    time += dt;
    double local = time - startDelay;
    if (local < 0.0 || !emitting) return;
    // The minimum length lets the loop below advance even when duration is zero.
    const double cycle = std::max(1e-3f, duration);
    while (true) {
        double end = std::min(local, cycle);
        if (emissionEnabled) {
            // Fractions carry over between steps: a rate of 10 with steps of 0.016 adds 0.16 each
            // time, so the first particle appears on the seventh step and 0.12 remains.
            emitCarry += rateOverTime * (end - std::max(0.0, previous));
            int count = static_cast<int>(std::floor(emitCarry));
            emitCarry -= count;
            for (int i = 0; i < count; ++i)
                EmitOne();
            for (const ParticleBurst& burst : bursts)
                for (int c = 0; c < std::max(1, burst.cycles); ++c) {
                    double at = burst.time + c * burst.interval;
                    // The window excludes its start and includes its end, so a burst on the border
                    // between two steps does not fire twice.
                    bool crossed = at <= end && (previous < at || (previous < 0.0 && at <= 0.0));
                    if (crossed && (burst.probability >= 1.0f || Random01() < burst.probability))
                        for (int k = 0; k < burst.count; ++k)
                            EmitOne();
                }
        }
        if (local < cycle) break;
        if (!looping) {
            emitting = false;
            playing = false;
            break;
        }
        // Next cycle: the bursts and the rate start over.
        local -= cycle;
        // Subtracting a cycle instead of resetting keeps the excess time, and the start delay is
        // not applied again. With a cycle of 1 and local at 2.5, the passes end at 1, 1 and 0.5.
        time -= cycle;
        previous = -1e-9;
        if (local <= 0.0) break;
    }
}

int ParticleSystem::GetParticles(Particle* out, int size) const
{
    int count = std::min(size, GetParticleCount());
    // A negative size copies nothing and returns 0.
    std::copy_n(particles.begin(), std::max(0, count), out);
    return std::max(0, count);
}

void ParticleSystem::SetParticles(const Particle* in, int count)
{
    Reserve();
    count = std::clamp(count, 0, std::max(0, maxParticles));
    particles.assign(in, in + count);
}

void ParticleSystem::Finish()
{
    // Cleared so that the stop action does not run again until Play sets it.
    played = false;
    switch (stopAction) {
    case ParticleStopAction::None:
        break;
    case ParticleStopAction::Disable:
        GetSceneObject().SetActive(false);
        break;
    case ParticleStopAction::Destroy:
        Destroy(&GetSceneObject());
        break;
    }
}

ParticleSystems& ParticleSystems::Of(World& w)
{
    if (auto* found = w.GetSystem<ParticleSystems>()) return *found;
    ParticleSystems& system = w.AddSystem(std::make_unique<ParticleSystems>());
    // OnAfterRoutines reads the time through this pointer, so it is set as soon as the system is
    // created.
    system.world = &w;
    return system;
}

void ParticleSystems::Add(ParticleSystem& system)
{
    if (system.slot >= 0) return;
    system.slot = static_cast<int>(systems.size());
    systems.push_back(&system);
}

void ParticleSystems::Remove(ParticleSystem& system)
{
    if (system.slot < 0) return;
    size_t index = static_cast<size_t>(system.slot);
    // The last entry fills the gap, so removal is quick but does not keep order: removing slot 1
    // of four moves slot 3 there. The removed system's own slot is reset last, since it may itself
    // be that last entry.
    systems[index] = systems.back();
    systems[index]->slot = static_cast<int>(index);
    systems.pop_back();
    system.slot = -1;
}

void ParticleSystems::OnAfterRoutines()
{
    const TimeState& t = world->GetTime();
    for (size_t i = 0; i < systems.size(); ++i) {
        ParticleSystem& system = *systems[i];
        // played is set by Play, so a system that has only used Emit does not trigger its stop
        // action.
        bool wasAlive = system.played;
        system.Simulate(system.useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
        if (wasAlive && !system.IsAlive(false) && system.stopAction != ParticleStopAction::None)
            finished.emplace_back(&system);
    }
    // Stop actions change activity, which edits the list: run them after the walk.
    for (auto& ref : finished)
        if (ParticleSystem* system = ref.Get()) system->Finish();
    finished.clear();
}

} // namespace Engine
