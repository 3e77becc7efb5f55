#include "engine/render/particle_system.h"
#include "gameplay/towers/visual/visuals.h"

#include "support/combat_test.h"

using namespace Engine;
using Keelhart::Tidewall::Runtime::Towers::Visual::BulletVisual;

// Every projectile look fires a muzzle flash and a hit effect, and each effect is gone again once
// it has played: one stays behind for every shot otherwise.
TEST_F(CombatTest, ProjectileEffectsPlayAndClearThemselves)
{
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        auto* look = Resources::Load<Template>("Templates/Visuals/Bullets/Level" + std::to_string(level));
        ASSERT_NE(look, nullptr);
        SceneObject* copy = look->Instantiate();
        ASSERT_NE(copy, nullptr);
        auto* visual = copy->GetComponent<BulletVisual>();
        ASSERT_NE(visual, nullptr);
        Step();
        int before = SceneManager::GetActiveScene().GetRootCount();

        visual->PlayShootEffect();
        visual->PlayHitEffect();
        EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), before + 2) << "a flash and a hit effect";
        Step(2);
        int particles = 0;
        for (SceneObject* object : SceneManager::GetActiveScene().GetRootObjects())
            for (auto* system : object->GetComponentsInChildren<ParticleSystem>())
                particles += system->GetParticleCount();
        EXPECT_GT(particles, 0) << "the effects emit";

        StepSeconds(3.0f);
        EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), before);
        Destroy(copy);
        Step();
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(Errors(), 0);
}
