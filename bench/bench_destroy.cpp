// Destruction costs: N objects destroyed in one frame (with and without a routine each), timed
// destroys, and handlers leaving an event in subscription order. Per-object costs should stay flat
// as N grows.
#include "engine/engine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One shared routine creates a batch of objects with the clock paused, asks for their destruction,
// and times only the frame that carries it out; the kind picks what each object has attached. The
// event benchmark follows the same pattern with handlers in place of objects. Both check
// afterwards that nothing was left behind, so a fast result cannot come from skipped work.
class Waiter : public Engine::Behaviour {
protected:
    void OnEnabled() override { StartRoutine(Wait()); }

private:
    // The wait is about 31 years of game time, so the routine is still suspended when its object
    // is destroyed.
    Engine::Routine Wait() { co_await Engine::WaitSeconds(1e9f); }
};

enum class Kind { Plain, Routine, Timed, Children };

void DestroyInOneFrame(benchmark::State& state, Kind kind)
{
    Engine::World world;
    const int count = static_cast<int>(state.range(0));
    std::vector<Engine::SceneObject*> objects(static_cast<size_t>(count));
    Engine::SceneObject& holder = Engine::SceneObject::Create("holder");
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& object : objects) {
            object = &Engine::SceneObject::Create("doomed");
            if (kind == Kind::Routine) object->AddComponent<Waiter>();
            if (kind == Kind::Children) object->GetTransform().SetParent(&holder.GetTransform());
        }
        // Runs one untimed frame so that start-up work for the new objects stays out of the
        // measured one.
        world.Frame(1.0f / 60.0f);
        // The timed kind uses a delay of 0.001 s, shorter than the 1/60 s frame that follows, so
        // those objects also fall due in that frame.
        for (auto* object : objects)
            Engine::Destroy(object, kind == Kind::Timed ? 0.001f : 0.0f);
        state.ResumeTiming();
        world.Frame(1.0f / 60.0f);
    }
    // Only the holder may remain; it is created once and parents the objects of the children kind.
    if (world.GetAllObjects().size() != 1) state.SkipWithError("objects survived");
    // Inverted rate, that is, seconds per object: 50 iterations of 1000 objects in 0.05 s give
    // 0.05 / 50000 = 1 µs.
    state.counters["ns/object"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DestroyObjects(benchmark::State& state)
{
    DestroyInOneFrame(state, Kind::Plain);
}
void BM_DestroyObjectsWithRoutine(benchmark::State& state)
{
    DestroyInOneFrame(state, Kind::Routine);
}
void BM_DestroyObjectsTimed(benchmark::State& state)
{
    DestroyInOneFrame(state, Kind::Timed);
}
// The children of one parent, destroyed one by one.
void BM_DestroyChildren(benchmark::State& state)
{
    DestroyInOneFrame(state, Kind::Children);
}
// Each size is ten times the last, so linear cost shows as tenfold frame time with an unchanged
// per-object counter.
BENCHMARK(BM_DestroyObjects)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyObjectsWithRoutine)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyObjectsTimed)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyChildren)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

struct Listener {
    int total = 0;
    void Hear(int value) { total += value; }
};

// Every subscriber leaves, oldest first (objects destroyed in creation order).
void BM_EventRemoveOldestFirst(benchmark::State& state)
{
    const size_t count = static_cast<size_t>(state.range(0));
    // Allocated once for all iterations, since delegates hold the listeners' addresses.
    std::vector<Listener> listeners(count);
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Event<int> event;
        for (auto& listener : listeners)
            event += Engine::Delegate<int>(&listener, &Listener::Hear);
        state.ResumeTiming();
        // Each removal builds a new delegate with the same target and method, so it relies on
        // delegates matching by what they call, not by identity.
        for (auto& listener : listeners)
            event -= Engine::Delegate<int>(&listener, &Listener::Hear);
        if (!event.IsEmpty()) state.SkipWithError("handlers left");
    }
    state.counters["ns/remove"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EventRemoveOldestFirst)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
