// Frame cost of a game-like scene at 1080 x 1920: the simulation (the world's frame) next to the
// drawing (scene read + OpenGL under Mesa's software renderer), and the scene read alone.
// BM_GameSceneRead shows the read allocation-free; the few the GL frame shows come from the driver.
// BM_RenderShareOfAHeadlessFrame: 10,000 objects with a behaviour each and nothing to draw; the
// frame with the render system (null back end) against the same frame without it, as "ratio"
// (the goal is at most 1.2). BM_ScreenshotFrames: resident memory per frame drawn off screen and
// never presented, finished each frame as the screenshot mode does (1) or not (0).
#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/platform/gl_renderer.h"
#include "engine/platform/scene_renderer.h"
#include "engine/platform/window.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <unistd.h>

#include "alloc_counter.h"

namespace {

using namespace Engine;

// One scene builder supplies the game-like load for the drawing, reading and memory benchmarks,
// while the idle-object benchmark makes its own scene. Each creates a world and a scene renderer
// over either the OpenGL or the null back end, runs a few frames to warm up, and then measures.
// Where OpenGL is used, an inner block ends the world and scene renderer before the back end is
// released, and the window goes last.
constexpr int Width = 1080;
constexpr int Height = 1920;

/// Peak load of a run: road tiles, the tank with 16 towers, `enemies` enemies, lasers, sparks, labels.
void BuildRun(int enemies)
{
    auto road = Material::Create("Road", {0.45f, 0.45f, 0.48f, 1});
    auto tank = Material::Create("Tank", {0.2f, 0.5f, 0.25f, 1});
    auto tower = Material::Create("Tower", {0.8f, 0.7f, 0.3f, 1});
    auto enemy = Material::Create("Enemy", {0.8f, 0.2f, 0.2f, 1});
    auto shadow = Material::Create("Shadow", {0, 0, 0, 0.5f}, BlendMode::Transparent);
    shadow->SetTexturePath("Builtin/BlobShadow");
    shadow->SetShader("Unlit");
    auto laser = Material::Create("Laser", {1, 0.3f, 0.3f, 1}, BlendMode::Transparent);
    laser->SetShader("Additive");
    // Common path for each mesh object; it returns the object so that a caller can adjust it
    // further, as the shadows do for their rotation.
    auto add = [](const char* name, PrimitiveKind kind, std::shared_ptr<Material> material, Vector3 at,
                  Vector3 scale) -> SceneObject& {
        auto& object = SceneObject::Create(name);
        object.AddComponent<MeshFilter>().SetPrimitive(kind);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetLocalScale(scale);
        return object;
    };
    // Eight tiles 10 units apart, with centres from z = -10 to z = 60.
    for (int i = 0; i < 8; ++i)
        add("Road", PrimitiveKind::Plane, road, {0, 0, i * 10.0f - 10.0f}, {1, 1, 1});
    add("Tank", PrimitiveKind::Cube, tank, {0, 0.5f, 0}, {4, 1, 4});
    for (int i = 0; i < 16; ++i) {
        // A 4 x 4 grid centred on the tank, with the remainder as column and the integer quotient
        // as row: tower 6 sits at x = 0.5, z = -0.5.
        Vector3 at{(i % 4) * 1.0f - 1.5f, 1.5f, (i / 4) * 1.0f - 1.5f};
        add("Tower", PrimitiveKind::Cylinder, tower, at, {0.6f, 0.5f, 0.6f});
        // True for towers 0, 4, 8 and 12, which gives four beams, one per row.
        if (i % 4 == 0) {
            auto& beam = SceneObject::Create("Laser").AddComponent<LineRenderer>();
            beam.SetPositions({at, at + Vector3{0, 0, 20}});
            beam.SetSharedMaterial(laser);
        }
    }
    for (int i = 0; i < enemies; ++i) {
        // Rows of eight from x = -4.2 to x = 4.2, each row 2 units further away; 80 enemies fill
        // ten rows, from z = 12 to z = 30.
        Vector3 at{(i % 8) * 1.2f - 4.2f, 1.0f, 12.0f + (i / 8) * 2.0f};
        add("Enemy", PrimitiveKind::Capsule, enemy, at, {0.6f, 0.5f, 0.6f});
        // The shadow lies at y = 1.0 - 0.98 = 0.02, just above the road at 0, so the two surfaces
        // do not share a depth.
        SceneObject& blob = add("Shadow", PrimitiveKind::Quad, shadow, at - Vector3{0, 0.98f, 0}, {1, 1, 1});
        // Turns the upright quad flat onto the road.
        blob.GetTransform().SetEulerAngles({90, 0, 0});
        // Every tenth enemy carries a label: 2 labels for 20 enemies, 8 for 80.
        if (i % 10 == 0) {
            auto& label = SceneObject::Create("Damage").AddComponent<Text3D>();
            label.SetText("-125");
            label.GetTransform().SetPosition(at + Vector3{0, 1.5f, 0});
        }
    }
    auto& sparks = SceneObject::Create("Sparks").AddComponent<ParticleSystem>();
    // 200 a second with a 1 s lifetime settles at about 200 live particles, half the cap.
    sparks.rateOverTime = 200;
    sparks.startLifetime = 1.0f;
    sparks.startSize = 0.2f;
    sparks.maxParticles = 400;
    sparks.GetTransform().SetPosition({0, 2, 10});
    auto& camera = SceneObject::Create("Main Camera").AddComponent<Camera>();
    camera.GetTransform().SetPosition({0, 14, -12});
    camera.GetTransform().SetEulerAngles({45, 0, 0});
    camera.SetFarClipPlane(200.0f);
    auto& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.GetTransform().SetEulerAngles({50, -30, 0});
    RenderSettingsData& settings = RenderSettings::Get();
    settings.fog = true;
    settings.fogStart = 20;
    settings.fogEnd = 60;
}

/// A hidden off-screen window with its GL back end; the benchmark is skipped when none opens.
struct OffscreenGl {
    // Declared before the back end so that it is destroyed after it; the back end needs the
    // window's context while it shuts down.
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::GlRenderer> backEnd;
};

// An empty back end in the result covers both a window and a renderer that failed to open. The run
// is already marked as skipped then, and the caller has to return at once.
OffscreenGl OpenOffscreenGl(benchmark::State& state)
{
    Platform::WindowSettings settings;
    settings.width = Width;
    settings.height = Height;
    settings.hidden = true;
    settings.offscreen = true;
    std::string error;
    OffscreenGl gl;
    gl.window = Platform::Window::Open(settings, error);
    if (gl.window) gl.backEnd = Platform::GlRenderer::Create(error);
    if (!gl.backEnd) state.SkipWithError(("no OpenGL context: " + error).c_str());
    return gl;
}

void BM_GameSceneFrame(benchmark::State& state)
{
    OffscreenGl gl = OpenOffscreenGl(state);
    if (!gl.backEnd) return;
    auto& backEnd = gl.backEnd;
    {
        // The block makes the scene renderer, which refers to the back end, go out of scope before
        // the reset below it.
        World world;
        Platform::SceneRenderer scene(*backEnd);
        scene.SetTargetSize(Width, Height);
        BuildRun(static_cast<int>(state.range(0)));
        for (int i = 0; i < 3; ++i) {
            world.Frame(1.0f / 60.0f);
            scene.Render();
        }
        // Completes the warm-up drawing, so that none of it is charged to the first timed frame.
        backEnd->Finish();

        using Clock = std::chrono::steady_clock;
        Clock::duration simulation{}, render{};
        Bench::AllocationScope allocations;
        int64_t frames = 0;
        for (auto _ : state) {
            auto start = Clock::now();
            world.Frame(1.0f / 60.0f);
            auto simulated = Clock::now();
            scene.Render();
            // OpenGL may queue commands and return early; waiting here puts the drawing itself
            // into the render time.
            backEnd->Finish();
            render += Clock::now() - simulated;
            simulation += simulated - start;
            ++frames;
        }
        // Captures the frame count by reference and turns a total into milliseconds per frame, so
        // it is only meaningful after the loop.
        auto ms = [&](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / frames; };
        state.counters["simulation_ms"] = ms(simulation);
        state.counters["render_ms"] = ms(render);
        state.counters["allocs/frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
        // Taken from the draw list of the last frame: mesh entries plus world batches, not a sum
        // over the run.
        state.counters["draws"] =
            static_cast<double>(scene.GetDrawList().meshes.size() + scene.GetDrawList().worldBatches.size());
    }
    backEnd.reset();
}
// Wall-clock time, because the software renderer can work on threads that the main thread's CPU
// time would miss.
BENCHMARK(BM_GameSceneFrame)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

/// Reading the scene into a draw list alone (null back end): the renderer's CPU share.
void BM_GameSceneRead(benchmark::State& state)
{
    World world;
    Platform::NullRenderer backEnd;
    Platform::SceneRenderer scene(backEnd);
    scene.SetTargetSize(Width, Height);
    BuildRun(static_cast<int>(state.range(0)));
    // Lets the first frames grow their buffers before allocations are counted.
    for (int i = 0; i < 3; ++i) {
        world.Frame(1.0f / 60.0f);
        scene.Render();
    }
    Bench::AllocationScope allocations;
    int64_t frames = 0;
    // The world does not advance here, so each pass reads the same scene again.
    for (auto _ : state) {
        scene.Render();
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
}
BENCHMARK(BM_GameSceneRead)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);

namespace {

class Ticker : public Engine::Behaviour {
    ENG_OBJECT(Ticker, Engine::Behaviour)
public:
    int ticks = 0;

protected:
    void OnFrame() override { ++ticks; }
};

} // namespace

void BM_RenderShareOfAHeadlessFrame(benchmark::State& state)
{
    World world;
    Platform::NullRenderer backEnd;
    Platform::SceneRenderer scene(backEnd);
    scene.SetTargetSize(Width, Height);
    for (int i = 0; i < 10000; ++i)
        SceneObject::Create("idle").AddComponent<Ticker>();
    // Gives the renderer a view to work through although the scene holds nothing to draw.
    SceneObject::Create("Main Camera").AddComponent<Camera>();
    for (int i = 0; i < 3; ++i) {
        world.Frame(1.0f / 60.0f);
        scene.Render();
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration frame{}, render{};
    for (auto _ : state) {
        auto start = Clock::now();
        world.Frame(1.0f / 60.0f);
        auto framed = Clock::now();
        // Counted as render time, since without the render system this call would not be made
        // either.
        scene.OnFrameBegin();
        scene.Render();
        render += Clock::now() - framed;
        frame += framed - start;
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["frame_us"] = std::chrono::duration<double, std::micro>(frame).count() / frames;
    state.counters["render_us"] = std::chrono::duration<double, std::micro>(render).count() / frames;
    // The frame with rendering over the frame without: 500 µs of simulation and 60 µs of rendering
    // give 560 / 500 = 1.12.
    state.counters["ratio"] =
        std::chrono::duration<double>(frame + render).count() / std::chrono::duration<double>(frame).count();
}
BENCHMARK(BM_RenderShareOfAHeadlessFrame)->Unit(benchmark::kMicrosecond);

namespace {
/// Resident set size in kilobytes.
double ResidentKilobytes()
{
    long pages = 0, resident = 0;
    // The first two fields of statm are total and resident size in pages; if the file cannot be
    // read, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // Pages to kilobytes: 25600 pages of 4096 bytes are 102400 KB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}
} // namespace

void BM_ScreenshotFrames(benchmark::State& state)
{
    // The argument decides only whether each frame waits for its drawing; the scene is the same in
    // both modes.
    const bool finish = state.range(0) != 0;
    OffscreenGl gl = OpenOffscreenGl(state);
    if (!gl.backEnd) return;
    auto& backEnd = gl.backEnd;
    {
        World world;
        Platform::SceneRenderer scene(*backEnd);
        scene.SetTargetSize(Width, Height);
        BuildRun(20);
        auto frame = [&] {
            world.Frame(1.0f / 60.0f);
            scene.Render();
            if (finish) backEnd->Finish();
        };
        // Thirty frames let start-up memory settle, so the later growth comes from the frames
        // themselves.
        for (int i = 0; i < 30; ++i)
            frame();
        // Done in both modes, here and after the loop, so that queued work does not blur either
        // memory reading.
        backEnd->Finish();
        double before = ResidentKilobytes();
        for (auto _ : state)
            frame();
        backEnd->Finish();
        // Growth averaged over the frames, so 3000 KB over 300 frames reads as 10; the maximum
        // with 1 guards against dividing by zero.
        state.counters["rss_kb/frame"] =
            (ResidentKilobytes() - before) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    }
    backEnd.reset();
}
// The fixed count of 300 averages both modes over the same number of frames.
BENCHMARK(BM_ScreenshotFrames)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();
