// Trajectory preview cost per aim update, both ways, in a scene of 60 resting bodies on a ground.
//
// BM_TrajectoryMathPreview: 100 points by explicit integration, one line cast per point.
// BM_TrajectoryPhysicsPreview: 100 hand steps of the whole physics scene with a copy of the shot,
// its registered bodies saved and restored.
// Targets: the explicit preview well under 0.5 ms; the physics preview under 8 ms (half a frame at
// 60 fps), since the throttle lets it run at most once per aim move.
#include "combat_kit/register_combat_kit_types.h"
#include "combat_kit/trajectory/math_calculation.h"
#include "combat_kit/trajectory/physic_calculation.h"
#include "core/register_core_types.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/register_gameplay_types.h"
#include "services/register_services_types.h"
#include "ui/register_ui_types.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Engine;
using namespace Misc::Trajectory;

struct PreviewScene {
    PreviewScene()
    {
        Tidewall::RegisterCoreTypes(TypeRegistry::Main());
        Tidewall::RegisterServicesTypes(TypeRegistry::Main());
        Tidewall::RegisterGameplayTypes(TypeRegistry::Main());
        Tidewall::RegisterUiTypes(TypeRegistry::Main());
        Tidewall::RegisterCombatKitTypes(TypeRegistry::Main());
        SceneObject& ground = SceneObject::Create("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({80, 1, 80});
        for (int i = 0; i < 60; ++i) {
            SceneObject& crate = SceneObject::Create("Crate");
            crate.GetTransform().SetPosition(
                {static_cast<float>(i % 10) * 2.0f - 9.0f, 0.5f, static_cast<float>(i / 10) * 2.0f + 5.0f});
            crate.AddComponent<BoxCollider>();
            crate.AddComponent<Rigidbody>();
        }
        for (int i = 0; i < 50; ++i)
            world.Frame(0.02f); // settle
        config = static_cast<TrajectoryConfig*>(&world.AdoptAsset(std::make_unique<TrajectoryConfig>()));
        shot = static_cast<Template*>(&world.AdoptAsset(std::make_unique<Template>()));
        ReadContext context("bench");
        shot->ReadData(Json::parse(R"({"root": {"name": "Shot", "components": [{"$type": "Engine.Rigidbody"},
                                      {"$type": "Engine.SphereCollider", "radius": 0.2}]}})"),
                       context);
    }

    World world;
    TrajectoryConfig* config = nullptr;
    Template* shot = nullptr;
};

void BM_TrajectoryMathPreview(benchmark::State& state)
{
    PreviewScene scene;
    MathCalculation math(*scene.config);
    for (auto _ : state)
        benchmark::DoNotOptimize(&math.ShowTrajectory(nullptr, {0, 1, 0}, {1, 6, 8}, Vector3(0.0f)));
}
BENCHMARK(BM_TrajectoryMathPreview)->Unit(benchmark::kMicrosecond);

void BM_TrajectoryPhysicsPreview(benchmark::State& state)
{
    PreviewScene scene;
    PhysicCalculation physics(*scene.config);
    for (auto _ : state)
        benchmark::DoNotOptimize(&physics.ShowTrajectory(scene.shot, {0, 1, 0}, {1, 6, 8}, Vector3(0.0f)));
}
BENCHMARK(BM_TrajectoryPhysicsPreview)->Unit(benchmark::kMillisecond);

} // namespace
