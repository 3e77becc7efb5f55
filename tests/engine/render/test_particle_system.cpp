/*
 * Steps particle systems through fixed time slices and compares particle counts and states with
 * values worked out by hand. Make returns a system on an inactive object; a test adjusts its
 * fields and then activates the object, which starts a system with playOnAwake set. Counts depend
 * on total simulated time, rate and lifetime, so a change to a step length or a default in Make
 * shifts the expected numbers.
 */
#include "engine/render/particle_system.h"

#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

class ParticleTest : public EngineTest {
protected:
    ParticleSystem& Make(bool playOnAwake = true)
    {
        SceneObject& object = SceneObject::Create("effect");
        // Deactivated before the component is added, so the system can't start playing with
        // settings that are still to be changed.
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.playOnAwake = playOnAwake;
        system.startLifetime = 1.0f;
        system.rateOverTime = 10.0f;
        return system;
    }
};

} // namespace

TEST_F(ParticleTest, EmitsAtItsRateAndParticlesExpire)
{
    auto& system = Make();
    system.GetSceneObject().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    Step(10, 0.1f);
    EXPECT_EQ(system.GetParticleCount(), 10) << "ten per second, each living one second";
    system.Stop();
    // Stop ends the emission only; living particles run out their time. The 11 steps below cover
    // 1.1 s, longer than the 1 s lifetime of the newest one.
    EXPECT_TRUE(system.IsAlive());
    Step(11, 0.1f);
    EXPECT_EQ(system.GetParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_TRUE(system.IsStopped());
}

TEST_F(ParticleTest, BurstsFireAtTheirTimeInEachCycle)
{
    auto& system = Make();
    system.rateOverTime = 0;
    system.duration = 1.0f;
    system.startLifetime = 10.0f;
    // The second burst fires 3 particles at 0.5 s, in 2 cycles 0.1 s apart. The counts follow: 5
    // at 0.05 s, 8 at 0.55 s, 11 at 0.65 s and 16 at 1.05 s, after the loop at 1 s. The lifetime
    // of 10 s keeps any from expiring meanwhile.
    system.bursts = {{0.0f, 5}, {0.5f, 3, 2, 0.1f}};
    system.GetSceneObject().SetActive(true);
    Step(1, 0.05f);
    EXPECT_EQ(system.GetParticleCount(), 5);
    Step(10, 0.05f);
    EXPECT_EQ(system.GetParticleCount(), 8);
    Step(2, 0.05f);
    EXPECT_EQ(system.GetParticleCount(), 11) << "the burst's second cycle 0.1 s later";
    Step(8, 0.05f);
    EXPECT_EQ(system.GetParticleCount(), 16) << "the next loop starts with the first burst again";
}

TEST_F(ParticleTest, AOneShotEffectStopsAndRunsItsStopAction)
{
    auto& system = Make();
    system.looping = false;
    system.duration = 0.5f;
    system.stopAction = ParticleStopAction::Destroy;
    system.GetSceneObject().SetActive(true);
    // The Ref can be asked whether the object still lives; `system` must not be touched once the
    // stop action has destroyed it.
    Ref<SceneObject> object(&system.GetSceneObject());
    StepSeconds(0.55, 0.05f);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsAlive());
    // Emission ends at 0.5 s and the last particles live 1 s more, so by 1.65 s the system is
    // empty and the action has run.
    StepSeconds(1.1, 0.05f);
    EXPECT_FALSE(object.IsAlive());
}

TEST_F(ParticleTest, LiveParticlesCanBeReadAndWrittenBack)
{
    auto& system = Make(false);
    system.GetSceneObject().SetActive(true);
    system.startSpeed = 0.0f;
    system.Emit(3);
    std::vector<Particle> buffer(2);
    ASSERT_EQ(system.GetParticles(buffer.data(), 2), 2) << "at most the buffer's size";
    buffer[0].position = {7, 7, 7};
    buffer[1].remainingLifetime = 0;
    // Writing 2 particles replaces the whole set, so the third one is dropped. The one without
    // life still counts until the next step.
    system.SetParticles(buffer.data(), 2);
    EXPECT_EQ(system.GetParticleCount(), 2);
    Step(1, 0.01f);
    ASSERT_EQ(system.GetParticleCount(), 1) << "a particle written with no life is removed";
    EXPECT_EQ(system.GetLiveParticles()[0].position, Vector3(7, 7, 7));
    EXPECT_NEAR(system.GetLiveParticles()[0].GetAge(), 0.01f, 1e-5f);
}

TEST_F(ParticleTest, WorldSpaceParticlesStayWhereTheyWereEmitted)
{
    auto& local = Make(false);
    auto& global = Make(false);
    global.simulationSpace = SimulationSpace::World;
    for (ParticleSystem* s : {&local, &global}) {
        s->shape = ParticleShape::None;
        s->startSpeed = 0.0f;
        s->GetSceneObject().SetActive(true);
        s->GetTransform().SetPosition({3, 0, 0});
        s->Emit(1);
        s->GetTransform().SetPosition({10, 0, 0});
    }
    // A local particle's position is relative to its system, so it reads 0 wherever the object
    // moves; the world one keeps the 3 it was emitted at.
    EXPECT_EQ(local.GetLiveParticles()[0].position, Vector3(0.0f));
    EXPECT_EQ(global.GetLiveParticles()[0].position, Vector3(3, 0, 0));
}

TEST_F(ParticleTest, ReactivatingRestartsAndPauseFreezes)
{
    auto& system = Make();
    system.GetSceneObject().SetActive(true);
    Step(5, 0.1f);
    EXPECT_GT(system.GetParticleCount(), 0);
    system.GetSceneObject().SetActive(false);
    system.GetSceneObject().SetActive(true);
    EXPECT_EQ(system.GetParticleCount(), 0);
    EXPECT_FLOAT_EQ(system.GetTime(), 0.0f);
    Step(3, 0.1f);
    int count = system.GetParticleCount();
    system.Pause();
    // Running on for these 0.5 s would add about 5 particles at ten per second.
    Step(5, 0.1f);
    EXPECT_EQ(system.GetParticleCount(), count);
    system.Play();
    // Only 0.5 s have been simulated since the restart, less than one lifetime, so nothing expires
    // and the count can only grow.
    Step(2, 0.1f);
    EXPECT_GT(system.GetParticleCount(), count);
    EXPECT_LE(system.GetParticleCount(), system.maxParticles);
}
