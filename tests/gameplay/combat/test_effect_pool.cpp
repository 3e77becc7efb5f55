/*
 * Exercises the effect pool from outside: effects are played, time is stepped past their lifetime,
 * and the copies are compared by address to tell reuse from a new instance. The helpers count
 * particles and active parts across a copy's whole hierarchy, so state left from an earlier run
 * shows up. The last test drives the pool through events and a scene change instead of the timer,
 * then plays once more to see that it still works.
 */
#include "engine/render/particle_system.h"
#include "engine/scene.h"
#include "gameplay/pools/effect_pool.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/towers/visual/visuals.h"
#include "services/events/event_manager.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/combat_test.h"

using namespace Engine;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;
using Keelhart::Tidewall::Runtime::Pools::EffectPool;
using Keelhart::Tidewall::Runtime::Towers::Visual::EffectVisual;

namespace {

Ref<Template> Effect(const std::string& name)
{
    return Ref<Template>(Resources::Load<Template>("Templates/Visuals/Effects/" + name));
}

// Inactive children are included, so particles kept in a switched-off part still count.
int Particles(const SceneObject& object)
{
    int count = 0;
    for (auto* system : object.GetComponentsInChildren<ParticleSystem>(true))
        count += system->GetParticleCount();
    return count;
}

// Collects switched-off parts too and then counts those whose own object and parents are all
// active, so the result is zero whenever the root is hidden.
int ActiveParts(const SceneObject& object)
{
    int count = 0;
    for (auto* part : object.GetComponentsInChildren<Keelhart::Tidewall::Runtime::Towers::Visual::EffectPart>(true))
        count += part->GetSceneObject().IsActiveInHierarchy() ? 1 : 0;
    return count;
}

} // namespace

// A finished effect is handed out again for the next one of its template: the same object, at the
// new place, with its particles, timer and hidden parts started over.
TEST_F(CombatTest, FinishedEffectIsReusedAtTheNewPlace)
{
    for (const char* name : {"HitSparks1", "MuzzleFlash6", "RocketExplosion"}) {
        SCOPED_TRACE(name);
        Ref<Template> effect = Effect(name);
        ASSERT_TRUE(effect);
        EffectPool& pool = EffectPool::Of(world);

        EffectVisual* first = pool.Play(effect, {0, 0, 0});
        ASSERT_NE(first, nullptr);
        // Taken before the first step, while no part has had time to switch off; the second run
        // must start from the same number.
        const int parts = ActiveParts(first->GetSceneObject());
        Step(3);
        EXPECT_GT(Particles(first->GetSceneObject()), 0);
        // The two waits bracket the end of the effect: lifetime - 0.05, then 0.1 more, which is
        // 0.05 past it even without the three steps above.
        StepSeconds(first->GetLifetime() - 0.05);
        EXPECT_TRUE(first->GetSceneObject().IsActiveSelf()) << "shown for its whole time";
        StepSeconds(0.1);
        EXPECT_FALSE(first->GetSceneObject().IsActiveSelf()) << "finished";
        EXPECT_EQ(pool.CountInPlay(effect), 0);

        const Vector3 place{6, 1, -4};
        EffectVisual* second = pool.Play(effect, place);
        // Nothing of this template is in play here, so a different address would mean the pool
        // made a copy it did not need.
        EXPECT_EQ(second, first);
        EXPECT_TRUE(first->GetSceneObject().IsActiveSelf());
        EXPECT_EQ(first->GetTransform().GetPosition(), place);
        // Read before any step, as the new run soon emits particles that would hide old ones.
        EXPECT_EQ(Particles(first->GetSceneObject()), 0) << "particles from zero";
        EXPECT_EQ(ActiveParts(first->GetSceneObject()), parts) << "its hidden parts are back";
        Step(3);
        const auto& systems = first->GetSceneObject().GetComponentsInChildren<ParticleSystem>(true);
        ASSERT_FALSE(systems.empty());
        for (auto* system : systems) {
            // World-space systems report scene positions and the others report positions relative
            // to themselves, so the expected centre differs. In world space a particle left at the
            // first place, the origin, would be about 7.3 away from (6, 1, -4), far over the limit
            // of 2.
            const Vector3 origin = system->simulationSpace == SimulationSpace::World ? place : Vector3{0.0f};
            for (const Particle& particle : system->GetLiveParticles())
                EXPECT_LT(Vec3::Distance(particle.position, origin), 2.0f) << "emitted at the new place";
        }
        StepSeconds(first->GetLifetime() + 0.1);
        EXPECT_FALSE(first->GetSceneObject().IsActiveSelf()) << "its timer started over";
    }
    EXPECT_EQ(Errors(), 0);
}

// Hits in the same frame each get a copy; once they are done the same copies serve the next round.
TEST_F(CombatTest, HitsInOneFrameGetAsManyCopies)
{
    Ref<Template> effect = Effect("HitSparks2");
    EffectPool& pool = EffectPool::Of(world);
    constexpr int Hits = 7;
    auto round = [&] {
        // A set of addresses: a copy handed out twice in one round would shrink it below seven.
        std::set<EffectVisual*> copies;
        for (int i = 0; i < Hits; ++i)
            copies.insert(pool.Play(effect, {static_cast<float>(i), 0, 0}));
        return copies;
    };
    std::set<EffectVisual*> first = round();
    EXPECT_EQ(first.size(), static_cast<size_t>(Hits));
    // Seven distinct values could still include one null, which the size alone would not reveal.
    EXPECT_FALSE(first.count(nullptr));
    EXPECT_EQ(pool.CountInPlay(effect), Hits);
    StepSeconds(1.0);
    EXPECT_EQ(pool.CountInPlay(effect), 0);
    // Set equality ignores the order in which copies are handed out, but fails if even one new
    // object appears in the second round.
    EXPECT_EQ(round(), first);
}

// The game's pool resets take every effect back; a scene unloaded takes the copies with it and the
// pool starts over without touching them.
TEST_F(CombatTest, PoolResetsLeaveNoEffectInPlay)
{
    world.RegisterScene("Fight", [](Scene&) {});
    world.RegisterScene("Other", [](Scene&) {});
    const std::vector<std::pair<std::string, std::function<void()>>> resets = {
        {"results popup", [] { EventManager::Invoke<CurrencyReward>(PopupsEnum::OpenWinPopup, CurrencyReward{}); }},
        {"level rebuilt", [] { EventManager::Invoke(MainEnumEvent::Clear); }},
        {"scene unloaded", [] { SceneManager::LoadScene("Other"); }},
    };
    Ref<Template> sparks = Effect("HitSparks3");
    Ref<Template> explosion = Effect("RocketExplosion");
    for (const auto& [name, reset] : resets) {
        SCOPED_TRACE(name);
        // Each case starts from a fresh scene, because the last reset leaves another one active.
        SceneManager::LoadScene("Fight");
        Pools();
        Step();
        // The same reference is used after the reset, so the pool has to outlive the scene its
        // copies were in.
        EffectPool& pool = EffectPool::Of(world);
        // Kept as Ref and tested before use below, since unloading the scene can take the copies
        // away.
        std::vector<Ref<EffectVisual>> copies;
        for (int i = 0; i < 3; ++i) {
            copies.emplace_back(pool.Play(sparks, {0, 0, static_cast<float>(i)}));
            copies.emplace_back(pool.Play(explosion, {2, 0, static_cast<float>(i)}));
        }
        Step(2);

        reset();
        Step();
        EXPECT_EQ(pool.CountInPlay(sparks), 0);
        EXPECT_EQ(pool.CountInPlay(explosion), 0);
        for (const auto& copy : copies) {
            if (copy) {
                EXPECT_FALSE(copy->GetSceneObject().IsActiveInHierarchy());
            }
        }

        // Played in whichever scene the reset left active. The copy must show and then end by its
        // own timer, so a reset may not leave the pool stuck.
        EffectVisual* again = pool.Play(explosion, {1, 0, 1});
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->GetSceneObject().IsActiveInHierarchy());
        StepSeconds(again->GetLifetime() + 0.1);
        EXPECT_EQ(pool.CountInPlay(explosion), 0);
    }
    EXPECT_EQ(Errors(), 0);
}
