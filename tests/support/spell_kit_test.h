// spell_kit_test.h: GameTest with bodies, spells and weapon templates for the spell kit.
//
//   Damageable& foe = Body("foe", Team::Enemy, 10, {0, 0, 5});
//   WriteAsset("Templates/Bolt", ProjectileTemplate("Cobaltine.Weapons.ProjectileEmitWeapon.SimpleProjectile"));
//   SpellData spell = Spell(R"({"_spellData": {"$type": "...", "_weaponBaseTemplate": {"$asset": "..."}}})");
//   WeaponBase& weapon = Arm(spell, owner);   // instantiated and Init'ed, not started
// - Bodies are boxes (1 unit) with a Damageable and a HitRecorder that lists every accepted hit.
// - Projectile templates carry a kinematic body and a trigger sphere of radius 0.25.
#pragma once

#include "combat_kit/spells/spell_data.h"
#include "combat_kit/spells/weapon_base.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/template.h"
#include "engine/serialization/serializer.h"
#include "gameplay/damage/damagable_effects.h"
#include "gameplay/damage/damageable.h"

#include <string>
#include <vector>

#include "support/game_test.h"

/// Lists the hits its body accepts (before the hit points change).
class HitRecorder final : public Core::Damagables::DamagablesEffect {
    ENG_OBJECT(HitRecorder, Core::Damagables::DamagablesEffect)
public:
    struct Hit {
        float damage;
        Core::Damagables::Damageable::Team team;
        Engine::Vector3 push; // direction × power of the first repulsion, zero without one
    };
    std::vector<Hit> hits;

    void TakeDamage(float count, Core::Damagables::Damageable::Team team,
                    const Core::Damagables::DamageParameters& parameters) override
    {
        const auto* repulsion = Misc::Damagables::Effects::RepulsionParameter::FindIn(parameters);
        hits.push_back(
            {count, team, repulsion ? repulsion->GetDirection() * repulsion->GetPower() : Engine::Vector3(0.0f)});
    }
};

class SpellKitTest : public GameTest {
protected:
    using Team = Core::Damagables::Damageable::Team;

    Core::Damagables::Damageable& Body(const char* name, Team team, int hp, Engine::Vector3 position)
    {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::BoxCollider>();
        object.AddComponent<HitRecorder>();
        auto& body = object.AddComponent<Core::Damagables::Damageable>();
        body.SetCurrentTeam(team);
        body.SetMAXHp(hp);
        body.ResetHP();
        return body;
    }
    static std::vector<HitRecorder::Hit>& Hits(Core::Damagables::Damageable& body)
    {
        return body.GetComponent<HitRecorder>()->hits;
    }

    static Cobaltine::Weapons::SpellData Spell(const std::string& json)
    {
        Cobaltine::Weapons::SpellData spell;
        EXPECT_TRUE(Engine::Serializer::FromJson(Engine::Json::parse(json), spell, "test spell"));
        return spell;
    }

    /// A projectile template of `type`; `fields` (JSON members, may be empty) go into its component.
    static std::string ProjectileTemplate(const std::string& type, const std::string& fields = "")
    {
        return R"({"$type": "Engine.Template", "root": {"name": "Projectile", "components": [
            {"$type": "Engine.Rigidbody", "isKinematic": true, "useGravity": false},
            {"$type": "Engine.SphereCollider", "isTrigger": true, "radius": 0.25},
            {"$type": ")" +
               type + "\"" + (fields.empty() ? "" : ", " + fields) + "}]}}";
    }
    /// A weapon template whose root carries `type` with `fields`.
    static std::string WeaponTemplate(const std::string& type, const std::string& fields = "")
    {
        return R"({"$type": "Engine.Template", "root": {"name": "Weapon", "components": [{"$type": ")" + type + "\"" +
               (fields.empty() ? "" : ", " + fields) + "}]}}";
    }

    /// An instance of the spell's weapon template, initialised with `owner` and the spell.
    template <class W = Cobaltine::Weapons::WeaponBase>
    W& Arm(const Cobaltine::Weapons::SpellData& spell, Core::Damagables::Damageable& owner)
    {
        Engine::SceneObject* object = spell.Data()->WeaponBaseTemplate()->Instantiate(&owner.GetTransform());
        W* weapon = object->GetComponent<W>();
        EXPECT_NE(weapon, nullptr);
        weapon->Init(&owner, spell);
        return *weapon;
    }

    /// Live objects whose name is `name`.
    int CountNamed(const std::string& name) const
    {
        int count = 0;
        for (const auto& object : world.GetAllObjects())
            if (object->GetName() == name && !object->IsDestroyQueued()) ++count;
        return count;
    }
    std::vector<Engine::SceneObject*> Named(const std::string& name) const
    {
        std::vector<Engine::SceneObject*> found;
        for (const auto& object : world.GetAllObjects())
            if (object->GetName() == name && !object->IsDestroyQueued()) found.push_back(object.get());
        return found;
    }
    /// Runs frames until `done` holds (at most `seconds`); returns the scaled time it took.
    template <class F> double StepUntil(F done, double seconds = 10.0)
    {
        double start = world.GetTime().time;
        while (!done() && world.GetTime().time - start < seconds)
            Step();
        return world.GetTime().time - start;
    }
};
