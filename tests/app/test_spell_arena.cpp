// The spell arena scene, headless: the casters arm themselves from the shipped spells, the grunts
// walk round the wall to the player and fight, spells and melee hurt, the dead sink away.
#include "combat_kit/enemies/enemy.h"
#include "combat_kit/spells/spell_collector.h"
#include "gameplay/damage/damageable.h"

#include "app/game_types.h"
#include "support/game_test.h"

using namespace Engine;
using Cobaltine::Weapons::SpellCollector;
using Core::Damagables::Damageable;

namespace {

class SpellArenaTest : public GameTest {
protected:
    // Clears the startup list filled for the game before the base fixture takes its own state
    // down.
    void TearDown() override
    {
        Startup::Clear();
        GameTest::TearDown();
    }

    // The named object must exist and carry a SpellCollector, because the result is a reference.
    // The expectation only adds the name to the test log.
    static SpellCollector& Collector(const char* name)
    {
        SceneObject* object = SceneObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<SpellCollector>();
    }
    // Counts by name and active state, so a dead grunt still counts until its corpse is removed or
    // switched off.
    int Grunts() const
    {
        int count = 0;
        for (const auto& object : world.GetAllObjects())
            if (object->GetName() == "Grunt" && object->IsActiveInHierarchy()) ++count;
        return count;
    }
};

} // namespace

TEST_F(SpellArenaTest, TheArenaPlaysFromItsData)
{
    // The game's types and startup steps are registered first, since the boot builds the scene
    // from them.
    Tidewall::RegisterGame(world);
    world.Boot("SpellArena");
    ASSERT_EQ(SceneManager::GetActiveScene().GetName(), "SpellArena");
    Step(2);
    ASSERT_NE(SceneObject::Find("Spell Arena"), nullptr) << "the level template was spawned";
    SpellCollector& player = Collector("Player");
    SpellCollector& tower = Collector("Fire Tower");
    ASSERT_NE(player.SelectedWeaponBase(), nullptr);
    EXPECT_EQ(player.SelectedWeaponBase()->AttachedSpell().Name(), "Splash") << "the first element decides";
    EXPECT_EQ(player.Spells().size(), 2u);
    EXPECT_TRUE(player.IsUsing());
    ASSERT_NE(tower.SelectedWeaponBase(), nullptr);
    EXPECT_EQ(tower.SelectedWeaponBase()->AttachedSpell().Name(), "Flame");
    EXPECT_EQ(Grunts(), 4);
    auto* archer = SceneObject::Find("Archer");
    ASSERT_NE(archer, nullptr);

    // The reference is held across the 40 simulated seconds, so the player has to survive them;
    // the check for HP above zero covers that.
    Damageable& body = *SceneObject::Find("Player")->GetComponent<Damageable>();
    StepSeconds(40.0);
    EXPECT_LT(body.GetHP(), 200.0f) << "grunts and the archer reached it";
    EXPECT_GT(body.GetHP(), 0.0f);
    EXPECT_LT(Grunts(), 4) << "spells killed grunts, and their corpses sank away";
    // The selected weapon is fetched anew here, because a pointer taken before the fight would
    // refer to the weapon that was replaced.
    EXPECT_EQ(player.SelectedWeaponBase()->AttachedSpell().Name(), "Spark")
        << "the splash ran out and the weapon was rebuilt from the next element";
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}
