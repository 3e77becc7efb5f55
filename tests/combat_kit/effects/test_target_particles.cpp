/*
 * Tests the component that pulls the particles of an effect towards a target once they are older
 * than a delay. The fixture loads an effect that emits nothing by itself and gives the component a
 * target. The tests write hand-made particles into the effect, run a frame and read the live ones
 * back.
 */
#include "combat_kit/effects/target_particles.h"

#include <vector>

#include "support/game_test.h"

using namespace Engine;

namespace {

class TargetParticlesTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // A rate of 0 leaves only the particles a test puts in, and the limit of 1200 lets more
        // than the component's 1000 fit. The shifted root makes local and world positions differ,
        // so a missing conversion shows up.
        WriteAsset("Test/Templates/Coins", R"({"$type": "Engine.Template", "root": {"name": "Coins",
          "transform": {"position": [0, 0, 5]},
          "components": [
            {"$type": "Engine.ParticleSystem", "$id": 2, "rateOverTime": 0, "maxParticles": 1200, "startSpeed": 0},
            {"$type": "Misc.TargetParticles", "_effect": {"$ref": 2}}]}})");
        SceneObject* coins = Resources::Load<Template>("Test/Templates/Coins")->Instantiate();
        effect = coins->GetComponent<ParticleSystem>();
        pull = coins->GetComponent<Misc::TargetParticles>();
        target.SetPosition({10, 0, 5});
        pull->SetTarget(&target);
    }

    /// A still particle of lifetime 1 at local `position`, `age` seconds old.
    static Particle Make(Vector3 position, float age)
    {
        Particle particle;
        particle.position = position;
        particle.velocity = Vector3(0.0f);
        particle.startLifetime = 1.0f;
        // Age is not stored; it is the start lifetime minus what remains.
        particle.remainingLifetime = 1.0f - age;
        return particle;
    }

    ParticleSystem* effect = nullptr;
    Misc::TargetParticles* pull = nullptr;
    Transform& target = SceneObject::Create("Counter").GetTransform();
};

} // namespace

TEST_F(TargetParticlesTest, ParticlesOlderThanTheDelayAreDrawnToTheTarget)
{
    ASSERT_TRUE(effect->IsPlaying());
    // Local (0, 0, 0) is world (0, 0, 5); the target is world (10, 0, 5), local (10, 0, 0).
    std::vector<Particle> particles = {
        Make({0, 0, 0}, 0.1f),      // exactly the delay: untouched
        Make({0, 0, 0}, 0.1001f),   // just older: pulled almost all the way (k just below 1)
        Make({0, 0, 0}, 0.55f),     // half its life after the delay: halfway
        Make({10.05f, 0, 0}, 0.5f), // within the threshold: on the target
    };
    // The expected positions fit a blend weighted by the share of life left after the delay of
    // 0.1. At age 0.55 that is 0.45 / 0.9 = 0.5, so x is 5; at 0.1001 it is about 0.9999, so x is
    // roughly 0.001.
    effect->SetParticles(particles.data(), static_cast<int>(particles.size()));
    Step();
    const std::vector<Particle>& live = effect->GetLiveParticles();
    ASSERT_EQ(live.size(), 4u);
    EXPECT_EQ(live[0].position, Vector3(0, 0, 0));
    EXPECT_GT(live[1].position.x, 0.0f);
    EXPECT_LT(live[1].position.x, 0.01f);
    EXPECT_NEAR(live[2].position.x, 5.0f, 1e-4f);
    EXPECT_NEAR(live[2].position.z, 0.0f, 1e-4f);
    EXPECT_NEAR(live[3].position.x, 10.0f, 1e-5f);
    EXPECT_EQ(pull->GetCount(), 4);
}

TEST_F(TargetParticlesTest, OnlyTheFirstThousandParticlesAreKept)
{
    std::vector<Particle> particles(1100, Make({1, 0, 0}, 0.5f));
    // Index 999 is the last particle kept. Its own start at x = 2 shows that the first thousand
    // survive in order and that even the last one is pulled.
    particles[999].position = {2, 0, 0};
    effect->SetParticles(particles.data(), static_cast<int>(particles.size()));
    ASSERT_EQ(effect->GetParticleCount(), 1100);
    Step();
    EXPECT_EQ(pull->GetCount(), 1000);
    ASSERT_EQ(effect->GetParticleCount(), 1000);
    EXPECT_GT(effect->GetLiveParticles()[999].position.x, 2.0f);
}

TEST_F(TargetParticlesTest, NoTargetOrNoPlayingEffectLeavesTheParticlesAlone)
{
    // At age 0.5 this particle would move if the pull ran, so an unchanged position means that the
    // frame skipped it.
    std::vector<Particle> particles = {Make({0, 0, 0}, 0.5f)};
    pull->SetTarget(nullptr);
    effect->SetParticles(particles.data(), 1);
    Step();
    EXPECT_EQ(effect->GetLiveParticles()[0].position, Vector3(0, 0, 0));

    pull->SetTarget(&target);
    effect->Pause();
    Step();
    EXPECT_EQ(effect->GetLiveParticles()[0].position, Vector3(0, 0, 0));

    auto& bare = SceneObject::Create("Bare").AddComponent<Misc::TargetParticles>();
    // Without an effect assigned the component switches itself off as soon as it is added.
    EXPECT_FALSE(bare.IsEnabled());
}
