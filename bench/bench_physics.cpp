// One physics step at the game's peak load, through our layer and on a bare Bullet world.
//
// The reference scene (the bare-Bullet baseline's): a ground box, 100 dynamic capsules, 300
// kinematic trigger spheres moved every step, and 16 ray casts per step.
// BM_PhysicsLayerOverhead runs both worlds side by side and reports engine / bare as "ratio";
// the goal is a ratio of at most 1.3.
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <memory>
#include <vector>

#include "alloc_counter.h"

namespace {

using namespace Engine;

// Two scene classes build the same bodies from shared constants and start-position functions, and
// each offers a frame call that moves the triggers, steps the simulation once and then casts the
// rays. The benchmarks run either scene alone or alternate them and time the halves separately.
// Any change to the load has to be made in both classes, or the ratio stops comparing equal work.
constexpr float Step = 1.0f / 50.0f;
constexpr int DynamicCount = 100;
constexpr int TriggerCount = 300;
constexpr int RayCount = 16;
constexpr float CapsuleRadius = 0.3f;
constexpr float CapsuleCylinder = 1.0f; // between the caps

// Ten capsules per row, 2 m apart, each row 2 m further along z and 0.1 m higher. Index 57 gives x
// = 7 * 2 - 10 = 4, y = 1.5, z = 10.
Vector3 DynamicStart(int i)
{
    return {static_cast<float>(i % 10) * 2.0f - 10.0f, 1.0f + static_cast<float>(i / 10) * 0.1f,
            static_cast<float>(i / 10) * 2.0f};
}
// Twenty triggers per row at 1 m spacing; the integer division picks the row, so index 299 lands
// at x = 9, z = 14.
Vector3 TriggerStart(int i)
{
    return {static_cast<float>(i % 20) - 10.0f, 1.0f, static_cast<float>(i / 20)};
}
/// The trigger's next position: 10 m/s along z, back to 0 past 20.
Vector3 TriggerNext(Vector3 p)
{
    // 10 m/s over a 0.02 s step is 0.2 m, so a trigger starting at z = 14 wraps after about 30
    // steps.
    p.z += 10.0f * Step;
    if (p.z > 20.0f) p.z = 0.0f;
    return p;
}
// The 16 rays start 10 m up, from x = -8 to x = 7 at z = 5, all above the ground box.
Vector3 RayFrom(int r)
{
    return {static_cast<float>(r) - 8.0f, 10.0f, 5.0f};
}

// Our layer: components on scene objects; the triggers move through their transforms.
class EngineScene {
public:
    EngineScene()
    {
        // Makes the fixed step equal to the frame time passed in Frame, so that a frame carries
        // one physics step like the bare scene.
        Time::SetFixedDeltaTime(Step);
        SceneObject& ground = SceneObject::Create("ground");
        // The box is 2 m tall, so a centre at y = -1 puts its top face at y = 0.
        ground.GetTransform().SetPosition({0, -1, 0});
        ground.AddComponent<BoxCollider>().SetSize({100, 2, 100});
        for (int i = 0; i < DynamicCount; ++i) {
            SceneObject& object = SceneObject::Create("dynamic");
            object.GetTransform().SetPosition(DynamicStart(i));
            auto& capsule = object.AddComponent<CapsuleCollider>();
            capsule.SetRadius(CapsuleRadius);
            // The collider's height includes both caps: 1.0 + 2 * 0.3 = 1.6. Bullet's own capsule
            // shape takes only the cylinder part, hence the different argument in the bare scene.
            capsule.SetHeight(CapsuleCylinder + 2.0f * CapsuleRadius);
            auto& body = object.AddComponent<Rigidbody>();
            body.SetMass(1.0f);
            bodies.push_back(&body);
        }
        for (int i = 0; i < TriggerCount; ++i) {
            SceneObject& object = SceneObject::Create("trigger");
            object.GetTransform().SetPosition(TriggerStart(i));
            auto& sphere = object.AddComponent<SphereCollider>();
            sphere.SetRadius(0.1f);
            sphere.SetTrigger(true);
            object.AddComponent<Rigidbody>().SetKinematic(true);
            triggers.push_back(&object.GetTransform());
        }
    }

    void Frame()
    {
        // The baseline's bodies never sleep; ours are kept awake so both simulate all of them.
        for (Rigidbody* body : bodies)
            body->WakeUp();
        // Moves the triggers before the world frame, so the step already works with their new
        // positions.
        for (Transform* trigger : triggers)
            trigger->SetPosition(TriggerNext(trigger->GetPosition()));
        world.Frame(Step);
        RaycastHit hit;
        for (int r = 0; r < RayCount; ++r)
            hits += Physics::Raycast(RayFrom(r), Vec3::Down, hit, 20.0f) ? 1 : 0;
    }

    // Built before the constructor body runs, which matters because scene objects are created
    // without naming a world.
    World world;
    // Non-owning pointers to components, like the transforms below; they hold only while the scene
    // objects live, and this class destroys none of them.
    std::vector<Rigidbody*> bodies;
    std::vector<Transform*> triggers;
    int64_t hits = 0;
};

// The reference scene in Bullet directly, as the baseline builds it.
class BareScene {
public:
    BareScene()
    {
        dynamics.setGravity({0, -9.81f, 0});
        dynamics.addRigidBody(&ground);
        btVector3 inertia;
        // Worked out once, because all the dynamic bodies share this shape and the same mass of 1.
        capsule.calculateLocalInertia(1, inertia);
        for (int i = 0; i < DynamicCount; ++i) {
            Vector3 p = DynamicStart(i);
            // Held through unique_ptr so that the raw pointer given to the body stays good when
            // the vector reallocates.
            states.push_back(
                std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z})));
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(1, states.back().get(), &capsule, inertia));
            body->setActivationState(DISABLE_DEACTIVATION);
            dynamics.addRigidBody(body.get());
            bodies.push_back(std::move(body));
        }
        for (int i = 0; i < TriggerCount; ++i) {
            Vector3 p = TriggerStart(i);
            states.push_back(
                std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z})));
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(0, states.back().get(), &bullet));
            // Kinematic bodies are moved by the program rather than by forces, and without contact
            // response they report overlaps but push nothing, which matches the engine scene's
            // triggers.
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
            // Keeps the body active; Bullet stops following the motion state of a kinematic body
            // that has gone to sleep.
            body->setActivationState(DISABLE_DEACTIVATION);
            dynamics.addRigidBody(body.get());
            triggers.push_back(std::move(body));
        }
    }
    ~BareScene()
    {
        // Bodies leave the world first, because the vectors that own them are destroyed before the
        // dynamics member, whose destructor still walks the objects it holds.
        for (auto& body : triggers)
            dynamics.removeRigidBody(body.get());
        for (auto& body : bodies)
            dynamics.removeRigidBody(body.get());
        dynamics.removeRigidBody(&ground);
    }
    // Copying is ruled out because the members point at one another: the world at its dispatcher
    // and solver, the bodies at the shapes.
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;

    void Frame()
    {
        // Writes the new pose to the motion state, from which Bullet reads a kinematic body's
        // position during the step.
        for (auto& body : triggers) {
            btTransform t;
            body->getMotionState()->getWorldTransform(t);
            Vector3 p = TriggerNext({t.getOrigin().x(), t.getOrigin().y(), t.getOrigin().z()});
            t.setOrigin({p.x, p.y, p.z});
            body->getMotionState()->setWorldTransform(t);
        }
        // With zero as the substep limit Bullet takes a single step of exactly the given length
        // instead of dividing time into its own fixed steps.
        dynamics.stepSimulation(Step, 0);
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
            contacts += dispatcher.getManifoldByIndexInternal(m)->getNumContacts();
        for (int r = 0; r < RayCount; ++r) {
            Vector3 o = RayFrom(r);
            // Ends at y = -10, the same 20 m length that the engine scene passes to its ray cast.
            btVector3 from(o.x, o.y, o.z), to(o.x, -10.0f, o.z);
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            dynamics.rayTest(from, to, callback);
            hits += callback.hasHit() ? 1 : 0;
        }
    }

    // Declaration order matters from here on: the world is built from the addresses of the four
    // members above it, and the shapes must outlive the bodies that refer to them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet takes half extents, so this is the same 100 x 2 x 100 box as in the engine scene.
    btBoxShape groundShape{{50, 1, 50}};
    btDefaultMotionState groundState{btTransform(btQuaternion::getIdentity(), {0, -1, 0})};
    btRigidBody ground{btRigidBody::btRigidBodyConstructionInfo(0, &groundState, &groundShape)};
    btCapsuleShape capsule{CapsuleRadius, CapsuleCylinder};
    btSphereShape bullet{0.1f};
    std::vector<std::unique_ptr<btDefaultMotionState>> states;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btRigidBody>> triggers;
    int64_t hits = 0;
    int64_t contacts = 0;
};

void BM_PhysicsStepEngine(benchmark::State& state)
{
    EngineScene scene;
    // Opened after the scene is built, so construction is not counted, while the first steps are.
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
        // One reading ends the engine's span and starts the bare one, so no time falls between
        // them.
        auto middle = Clock::now();
        bare.Frame();
        auto end = Clock::now();
        oursTime += middle - start;
        bareTime += end - middle;
    }
    // Uses the totals of both scenes, so neither the ray casts nor the contact count can be
    // optimised away.
    benchmark::DoNotOptimize(ours.hits + bare.hits + bare.contacts);
    double frames = static_cast<double>(state.iterations());
    state.counters["engine_us"] = std::chrono::duration<double, std::micro>(oursTime).count() / frames;
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bareTime).count() / frames;
    // A quotient of total times, not a mean of per-frame ratios: 260 ms against 200 ms gives 1.3.
    state.counters["ratio"] =
        std::chrono::duration<double>(oursTime).count() / std::chrono::duration<double>(bareTime).count();
}
// A fixed count makes each run cover the same 2000 * 0.02 = 40 s of motion, however fast the
// machine is.
BENCHMARK(BM_PhysicsLayerOverhead)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
