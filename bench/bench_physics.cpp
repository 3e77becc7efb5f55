// One physics step at the game's peak load, through our layer and on a bare Bullet world.
//
// The scene: a ground box, 100 dynamic bodies (spheres and boxes, kicked awake every second),
// 300 kinematic trigger spheres swept back and forth each step, and 16 ray casts per frame.
// BM_PhysicsLayerOverhead runs both worlds side by side and reports engine / bare as "ratio";
// the goal is a ratio of at most 1.3.
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "alloc_counter.h"

namespace {

using namespace Engine;

constexpr float Step = 0.02f;
constexpr int DynamicCount = 100;
constexpr int TriggerCount = 300;
constexpr int RayCount = 16;

Vector3 DynamicStart(int i)
{
    return {static_cast<float>(i % 10) * 1.5f - 7.0f, 1.0f + static_cast<float>(i / 10) * 1.2f, 0.0f};
}
Vector3 TriggerPosition(int i, int64_t step)
{
    float sweep = std::sin(static_cast<float>(step) * 0.05f) * 0.9f;
    return {static_cast<float>(i % 30) * 2.0f - 29.0f + sweep, 4.0f, static_cast<float>(i / 30) * 2.0f - 9.0f};
}
Vector3 RayOrigin(int i)
{
    return {static_cast<float>(i % 4) * 3.0f - 4.5f, 20.0f, static_cast<float>(i / 4) * 3.0f - 4.5f};
}

// Our layer: components, a driver behaviour that moves the triggers and casts the rays.
class EngineScene {
public:
    EngineScene()
    {
        Time::SetFixedDeltaTime(Step);
        SceneObject& ground = SceneObject::Create("ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({80, 1, 80});
        for (int i = 0; i < DynamicCount; ++i) {
            SceneObject& object = SceneObject::Create("dynamic");
            object.GetTransform().SetPosition(DynamicStart(i));
            if (i % 2 == 0)
                object.AddComponent<SphereCollider>().SetRadius(0.5f);
            else
                object.AddComponent<BoxCollider>();
            bodies.push_back(&object.AddComponent<Rigidbody>());
        }
        for (int i = 0; i < TriggerCount; ++i) {
            SceneObject& object = SceneObject::Create("trigger");
            object.GetTransform().SetPosition(TriggerPosition(i, 0));
            auto& sphere = object.AddComponent<SphereCollider>();
            sphere.SetRadius(0.3f);
            sphere.SetTrigger(true);
            object.AddComponent<Rigidbody>().SetKinematic(true);
            triggers.push_back(&object.GetTransform());
        }
        world.Frame(Step);
    }

    void Frame()
    {
        ++step;
        if (step % 50 == 0)
            for (Rigidbody* body : bodies)
                body->SetVelocity({0, 3, 0});
        for (int i = 0; i < TriggerCount; ++i)
            triggers[static_cast<size_t>(i)]->SetPosition(TriggerPosition(i, step));
        world.Frame(Step);
        RaycastHit hit;
        for (int i = 0; i < RayCount; ++i)
            hits += Physics::Raycast(RayOrigin(i), Vec3::Down, hit) ? 1 : 0;
    }

    World world;
    std::vector<Rigidbody*> bodies;
    std::vector<Transform*> triggers;
    int64_t step = 0;
    int64_t hits = 0;
};

// The same bodies in Bullet directly.
class BareScene {
public:
    BareScene()
    {
        dynamics.setGravity(btVector3(0, -9.81f, 0));
        ground.setCollisionShape(&groundShape);
        ground.getWorldTransform().setOrigin(btVector3(0, -0.5f, 0));
        dynamics.addCollisionObject(&ground);
        for (int i = 0; i < DynamicCount; ++i) {
            btCollisionShape* shape = i % 2 == 0 ? static_cast<btCollisionShape*>(&sphereShape) : &boxShape;
            btVector3 inertia;
            shape->calculateLocalInertia(1.0f, inertia);
            auto body = std::make_unique<btRigidBody>(1.0f, nullptr, shape, inertia);
            Vector3 p = DynamicStart(i);
            body->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
            dynamics.addRigidBody(body.get());
            bodies.push_back(std::move(body));
        }
        for (int i = 0; i < TriggerCount; ++i) {
            auto body = std::make_unique<btRigidBody>(0.0f, nullptr, &triggerShape, btVector3(0, 0, 0));
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
            body->setActivationState(DISABLE_DEACTIVATION);
            Vector3 p = TriggerPosition(i, 0);
            body->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
            dynamics.addRigidBody(body.get());
            triggers.push_back(std::move(body));
        }
        dynamics.stepSimulation(Step, 0, Step);
    }

    void Frame()
    {
        ++step;
        if (step % 50 == 0)
            for (auto& body : bodies) {
                body->setLinearVelocity(btVector3(0, 3, 0));
                body->activate(true);
            }
        for (int i = 0; i < TriggerCount; ++i) {
            Vector3 p = TriggerPosition(i, step);
            triggers[static_cast<size_t>(i)]->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
        }
        dynamics.stepSimulation(Step, 0, Step);
        for (int i = 0; i < RayCount; ++i) {
            Vector3 o = RayOrigin(i);
            btVector3 from(o.x, o.y, o.z), to(o.x, o.y - 1000.0f, o.z);
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            dynamics.rayTest(from, to, callback);
            hits += callback.hasHit() ? 1 : 0;
        }
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{btVector3(40, 0.5f, 40)};
    btSphereShape sphereShape{0.5f};
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape triggerShape{0.3f};
    btCollisionObject ground;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRigidBody>> triggers;
    int64_t step = 0;
    int64_t hits = 0;

    ~BareScene()
    {
        for (auto& body : triggers)
            dynamics.removeRigidBody(body.get());
        for (auto& body : bodies)
            dynamics.removeRigidBody(body.get());
        dynamics.removeCollisionObject(&ground);
    }
};

void BM_PhysicsStepEngine(benchmark::State& state)
{
    EngineScene scene;
    Bench::AllocationScope allocations;
    int64_t frames = 0;
    for (auto _ : state) {
        scene.Frame();
        ++frames;
    }
    benchmark::DoNotOptimize(scene.hits);
    state.counters["allocs/frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
}
BENCHMARK(BM_PhysicsStepEngine)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepBare(benchmark::State& state)
{
    BareScene scene;
    for (auto _ : state)
        scene.Frame();
    benchmark::DoNotOptimize(scene.hits);
}
BENCHMARK(BM_PhysicsStepBare)->Unit(benchmark::kMicrosecond);

// Both worlds stepped in turn, so the ratio compares the same moments of the same motion.
void BM_PhysicsLayerOverhead(benchmark::State& state)
{
    EngineScene ours;
    BareScene bare;
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, bareTime{};
    for (auto _ : state) {
        auto start = Clock::now();
        ours.Frame();
        auto middle = Clock::now();
        bare.Frame();
        auto end = Clock::now();
        oursTime += middle - start;
        bareTime += end - middle;
    }
    benchmark::DoNotOptimize(ours.hits + bare.hits);
    double frames = static_cast<double>(state.iterations());
    state.counters["engine_us"] = std::chrono::duration<double, std::micro>(oursTime).count() / frames;
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bareTime).count() / frames;
    state.counters["ratio"] =
        std::chrono::duration<double>(oursTime).count() / std::chrono::duration<double>(bareTime).count();
}
BENCHMARK(BM_PhysicsLayerOverhead)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
