// Data paths players feel: a configuration read after its first load (one liveness test, no
// allocation), an event-manager raise (a map lookup and a walk, no allocation for text keys),
// template instantiation and JSON reading.
#include "core/register_core_types.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/serialization/object_tree.h"
#include "gameplay/register_gameplay_types.h"
#include "gameplay/startup/app_configs.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

#include <benchmark/benchmark.h>

#include "alloc_counter.h"

namespace {

using EventSystem::Runtime::Core::Managers::EventManager;

// Each benchmark builds its own state, opens an allocation scope where it reports allocations, and
// then runs the timed loop. The type registration feeds the configuration and event-manager
// benchmarks and targets one process-wide registry, while the event manager's static handler table
// is emptied before and after use.
void RegisterTypes()
{
    Tidewall::RegisterCoreTypes(Engine::TypeRegistry::Main());
    Tidewall::RegisterGameplayTypes(Engine::TypeRegistry::Main());
}

void BM_ConfigInstance(benchmark::State& state)
{
    RegisterTypes();
    Engine::World world;
    using Keelhart::Core::Runtime::App::ApplicationConfig;
    // Forces the first load before counting starts, so the loop sees only reads of an already
    // loaded instance.
    ApplicationConfig::Instance();
    Bench::AllocationScope allocations;
    int64_t reads = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ApplicationConfig::Instance()->TargetFrameRate);
        ++reads;
    }
    state.counters["allocs/read"] = static_cast<double>(allocations.Count()) / static_cast<double>(reads);
}
BENCHMARK(BM_ConfigInstance);

struct Counter {
    int total = 0;
    void Add(int value) { total += value; }
};

void BM_EventManagerRaise(benchmark::State& state)
{
    RegisterTypes();
    // The library may call this function several times while it settles on an iteration count;
    // handlers left from an earlier call would add to the walk.
    EventManager::Reset();
    // Sized once and never grown, because each delegate keeps the address of its counter.
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    for (auto& counter : counters) {
        EventManager::Add<int>("Score", Engine::Delegate<int>(&counter, &Counter::Add));
    }
    Bench::AllocationScope allocations;
    int64_t raises = 0;
    for (auto _ : state) {
        EventManager::Invoke<int>("Score", 1);
        ++raises;
    }
    state.counters["allocs/raise"] = static_cast<double>(allocations.Count()) / static_cast<double>(raises);
    // Must come before the counters go out of scope, or the static table would keep delegates to
    // dead objects.
    EventManager::Reset();
}
BENCHMARK(BM_EventManagerRaise)->Arg(1)->Arg(16);

void BM_InstantiateTemplate(benchmark::State& state)
{
    Engine::World world;
    Engine::Json root = Engine::Json::parse(R"({"name": "Tank", "children": [
        {"name": "Turret", "children": [{"name": "Muzzle"}]}, {"name": "Track"}, {"name": "Track"}]})");
    for (auto _ : state) {
        Engine::ReadContext context("bench");
        auto built = Engine::ObjectTree::Build(root, context);
        // Destroying inside the timed loop keeps the world from growing, so the figure covers
        // building and tearing down.
        Engine::DestroyImmediate(built.front());
    }
}
BENCHMARK(BM_InstantiateTemplate);

} // namespace
