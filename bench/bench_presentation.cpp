// Presentation at peak load: live tweens and particle systems stepped each frame, and the heap
// allocations a frame makes once everything runs (the target is none). Allocations are counted
// by the global operator new that alloc_counter.cpp replaces for this executable.
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

#include <benchmark/benchmark.h>

#include "alloc_counter.h"

namespace {

// Two builders fill the current world with tweens or particle systems, and one measuring routine
// warms that world up and then counts allocations over the timed frames. The benchmarks differ
// only in which builders they call, so the peak case is the sum of the two single loads. A world
// must exist before a builder runs, because the builders create objects without naming one.
constexpr float Dt = 1.0f / 60.0f;

// Cycles through four kinds of tween, so 1000 objects give 250 of each. They all loop with a count
// of -1 so that the load does not thin out during the run.
void MakeTweens(int count)
{
    for (int i = 0; i < count; ++i) {
        Engine::Transform& t = Engine::SceneObject::Create("tweened").GetTransform();
        switch (i % 4) {
        case 0:
            Engine::Tweens::LocalMove(t, {0, 2, 0}, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo);
            break;
        case 1:
            Engine::Tweens::Scale(t, 1.5f, 0.5f).SetEase(Engine::Ease::OutBack).SetLoops(-1);
            break;
        case 2:
            Engine::Tweens::LocalRotate(t, {0, 360, 0}, 2.0f, Engine::RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(Engine::Ease::Linear)
                .SetLoops(-1);
            break;
        default:
            Engine::Tweens::Jump(t, {1, 0, 1}, 1.0f, 2, 0.8f).SetUpdate(true).SetLoops(-1, Engine::LoopType::Yoyo);
            break;
        }
    }
}

void MakeParticles(int count)
{
    for (int i = 0; i < count; ++i) {
        auto& system = Engine::SceneObject::Create("effect").AddComponent<Engine::ParticleSystem>();
        system.startLifetime = {0.5f, 1.5f};
        // At 40 particles a second living about 1 s on average, some 40 are alive plus what
        // remains of the burst of 10, well below the cap of 200.
        system.rateOverTime = 40.0f;
        system.bursts = {{0.0f, 10}};
        system.duration = 2.0f;
        system.gravityModifier = 0.5f;
        system.colorOverLifetime = true;
        system.lifetimeEndColor = Engine::Color::Clear();
        system.maxParticles = 200;
    }
}

void Measure(benchmark::State& state, Engine::World& world)
{
    // 180 frames are 3 s, longer than the 2 s effect duration, the 1.5 s longest lifetime and the
    // longest tween.
    for (int i = 0; i < 180; ++i) // reach steady state: pools filled, buffers at full size
        world.Frame(Dt);
    Bench::AllocationScope allocations;
    int64_t frames = 0;
    for (auto _ : state) {
        world.Frame(Dt);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
}

void BM_LiveTweens(benchmark::State& state)
{
    Engine::World world;
    MakeTweens(static_cast<int>(state.range(0)));
    Measure(state, world);
    // Read after the timed frames, so a figure below the argument shows that tweens ended during
    // the run.
    state.counters["tweens"] = static_cast<double>(Engine::TweenSystem::Of(world).ActiveCount());
}
BENCHMARK(BM_LiveTweens)->Arg(1000);

void BM_ParticleSystems(benchmark::State& state)
{
    Engine::World world;
    MakeParticles(static_cast<int>(state.range(0)));
    Measure(state, world);
}
BENCHMARK(BM_ParticleSystems)->Arg(200);

void BM_PresentationPeak(benchmark::State& state)
{
    Engine::World world;
    MakeTweens(1000);
    MakeParticles(200);
    Measure(state, world);
}
BENCHMARK(BM_PresentationPeak);

} // namespace
