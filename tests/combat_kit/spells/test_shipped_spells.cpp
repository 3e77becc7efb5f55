/*
 * Arms each configured spell in turn, fires it for three seconds with an enemy three units ahead,
 * and requires that something was fired and that no warning or error was logged. The scene is
 * emptied after each spell so that leftovers cannot influence the next one.
 */
#include "combat_kit/spells/spells_config.h"
#include "gameplay/enemies/ai_config.h"

#include <string>
#include <vector>

#include "support/spell_kit_test.h"

using namespace Engine;
using namespace Cobaltine::Weapons;
using Core::Damagables::Damageable;

namespace {
class ShippedSpellsTest : public SpellKitTest {};
} // namespace

TEST_F(ShippedSpellsTest, EveryShippedSpellArmsAndFiresAtAFoeWithoutComplaint)
{
    // This is a copy, so the start spells and the enemies' ranged spell can be appended without
    // changing the config.
    std::vector<SpellData> spells = SpellsConfig::Instance()->Spells();
    for (const SpellData& spell : SpellsConfig::Instance()->StartSpells())
        spells.push_back(spell);
    spells.push_back(Cobaltine::Enemies::AIConfig::Instance()->RangeEnemySpell());
    for (const SpellData& spell : spells) {
        SCOPED_TRACE(spell.Name());
        Damageable& owner = Body("owner", Team::Player, 10, {0, 0, 0});
        Damageable& foe = Body("foe", Team::Enemy, 1000, {0, 0, 3});
        ASSERT_NE(spell.Data(), nullptr);
        ASSERT_NE(spell.Data()->WeaponBaseTemplate(), nullptr);
        WeaponBase& weapon = Arm(spell, owner);
        // A weapon may show that it fired through either event, so the two counts are added and
        // one of them is enough.
        int shots = 0;
        int changes = 0;
        weapon.OnShot.Add([&] { ++shots; });
        weapon.OnBulletCountChange.Add([&](int) { ++changes; });
        weapon.OnStartUse();
        weapon.StartShot();
        StepSeconds(3.0);
        EXPECT_NE(weapon.BaseStats(), nullptr);
        EXPECT_GT(shots + changes, 0) << "it fired";
        EXPECT_EQ(Errors() + log.Count(LogLevel::Warning), 0);
        for (SceneObject* object : {&owner.GetSceneObject(), &foe.GetSceneObject()})
            Destroy(object);
        // Only root objects are destroyed, as children go with their parents. The step afterwards
        // carries out the queued destruction before the next spell is armed.
        for (const auto& object : world.GetAllObjects())
            if (object->GetTransform().GetParent() == nullptr) Destroy(object.get());
        Step();
    }
}
