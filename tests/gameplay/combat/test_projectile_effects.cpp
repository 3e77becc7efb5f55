#include "engine/render/particle_system.h"
#include "gameplay/towers/visual/visuals.h"

#include <utility>

#include "support/combat_test.h"

using namespace Engine;
using Keelhart::Tidewall::Runtime::Towers::Visual::BulletVisual;
using Keelhart::Tidewall::Runtime::Towers::Visual::EffectVisual;

namespace {

/// Effect copies showing in the active scene, and their live particles.
std::pair<int, int> ShowingEffects()
{
    int effects = 0, particles = 0;
    for (SceneObject* object : SceneManager::GetActiveScene().GetRootObjects())
        for (auto* effect : object->GetComponentsInChildren<EffectVisual>()) {
            ++effects;
            for (auto* system : effect->GetComponentsInChildren<ParticleSystem>())
                particles += system->GetParticleCount();
        }
    return {effects, particles};
}

} // namespace

// Every projectile look fires a muzzle flash and a hit effect, and each effect is gone again once
// it has played (back in the effect pool): one stays behind for every shot otherwise.
TEST_F(CombatTest, ProjectileEffectsPlayAndClearThemselves)
{
    int roots = -1;
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        auto* look = Resources::Load<Template>("Templates/Visuals/Bullets/Level" + std::to_string(level));
        ASSERT_NE(look, nullptr);
        SceneObject* copy = look->Instantiate();
        ASSERT_NE(copy, nullptr);
        auto* visual = copy->GetComponent<BulletVisual>();
        ASSERT_NE(visual, nullptr);
        Step();

        visual->PlayShootEffect();
        visual->PlayHitEffect();
        EXPECT_EQ(ShowingEffects().first, 2) << "a flash and a hit effect";
        Step(2);
        EXPECT_GT(ShowingEffects().second, 0) << "the effects emit";

        StepSeconds(3.0f);
        EXPECT_EQ(ShowingEffects().first, 0);
        Destroy(copy);
        Step();
        if (roots < 0) roots = SceneManager::GetActiveScene().GetRootCount();
        EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), roots) << "nothing left at the root";
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(Errors(), 0);
}
