// The frame loop's own cost: per active behaviour, per event raise, and allocations per frame.
#include "engine/engine.h"

#include <benchmark/benchmark.h>

#include "alloc_counter.h"

namespace {

// Both benchmarks finish their set-up before opening the allocation scope, then divide the scope's
// count by the number of loop passes. One drives whole world frames over many trivial behaviours,
// the other raises a bare event, so the handler bodies add next to nothing to the cost.
class Ticker : public Engine::Behaviour {
public:
    int ticks = 0;

protected:
    void OnFrame() override { ++ticks; }
};

void BM_FramePerBehaviour(benchmark::State& state)
{
    Engine::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        Engine::SceneObject::Create("ticker").AddComponent<Ticker>();
    world.Frame(1.0f / 60.0f); // first-frame calls
    world.Frame(1.0f / 60.0f);

    Bench::AllocationScope allocations;
    int64_t frames = 0;
    for (auto _ : state) {
        world.Frame(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
    // Gives seconds per behaviour per frame: 1000 frames of 100 behaviours taking 0.01 s come to
    // 100 ns each.
    state.counters["ns/behaviour"] = benchmark::Counter(static_cast<double>(frames) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FramePerBehaviour)->Arg(100)->Arg(1000)->Arg(10000);

struct Sink {
    int total = 0;
    void Add(int value) { total += value; }
};

void BM_EventRaise(benchmark::State& state)
{
    Engine::Event<int> event;
    // Must not be resized after subscribing, as the delegates point into it.
    std::vector<Sink> sinks(static_cast<size_t>(state.range(0)));
    for (auto& sink : sinks)
        event += Engine::Delegate<int>(&sink, &Sink::Add);
    Bench::AllocationScope allocations;
    int64_t raises = 0;
    for (auto _ : state) {
        event.Invoke(1);
        ++raises;
    }
    state.counters["allocs/raise"] = static_cast<double>(allocations.Count()) / static_cast<double>(raises);
    // Uses a result of the handlers, so the compiler cannot drop their additions.
    benchmark::DoNotOptimize(sinks.front().total);
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(8)->Arg(64);

} // namespace
