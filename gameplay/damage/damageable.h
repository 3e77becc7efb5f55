// damageable.h: bodies that take damage under the rule of teams, and the registry of enabled bodies.
//
//   body.DealDamage(10.0f, Damageable::Team::Player, {std::make_shared<RepulsionParameter>(dir, 2.0f)});
//
// Team rule: an immortal body takes nothing; a Player or Enemy attacker never hurts its own team;
// a Neitral attacker hurts every team.
// A hit, in order: "EnemyHit" for enemy bodies → each damage reaction on the object → the HP setter
// (TakeDamage, OnTakeDamageGlobal, designer OnTakeDamage, then OnHPChange) → at exactly 0 while
// alive, the death: "EnemyDie" and the "Enemy Kills" statistic for enemy bodies, IsAlive false,
// OnDeath, designer OnDead, OnDeathDamagable.
// HP setter: an unchanged value raises nothing; the value is clamped to MAXHp (an immortal body is
// refilled to MAXHp by any set), then to 0 from below.
//
// Registry: the enabled bodies per team, in enable order (dead ones included: callers test
// IsAlive). GetAll and GetAllEnemysOfTeam return a stable view: a list that later enables,
// disables and team changes never alter, so callers may hurt, disable or move bodies while they
// walk it. A team with no list (no body of it was ever enabled) gives null.
// Sections: IDamageParameter, DamagablesEffect, Damageable
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/types/bound_event.h"
#include "engine/types/enum_table.h"

#include <memory>
#include <vector>

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Core::Damagables {

/// Extra data passed with a hit; reactions look for the kinds they know.
class IDamageParameter {
public:
    virtual ~IDamageParameter() = default;
};

using DamageParameters = std::vector<std::shared_ptr<const IDamageParameter>>;

class DamagablesEffect;

class Damageable : public Engine::Behaviour {
    ENG_OBJECT(Damageable, Engine::Behaviour)
public:
    ENG_NESTED_ENUM(Team, int, Player = 0, Enemy = 1, Neitral = 2)

    /// Designer-bound events.
    struct Events {
        Engine::BoundEvent<> OnDead;
        Engine::BoundEvent<> OnTakeDamage;
        Engine::BoundEvent<> OnHeal; ///< declared; nothing raises it
    };

    static constexpr const char* EnemyKillsAnalyticsKey = "Enemy Kills";

    using TeamList = std::vector<Engine::Ref<Damageable>>;
    using TeamView = std::shared_ptr<const TeamList>;

    virtual int GetMAXHp() const { return _maxHp; }
    /// Stores the maximum and raises MaxHPChanged(new − old); the hit points stay as they are.
    virtual void SetMAXHp(int value);
    virtual float GetHP() const { return _hp; }
    /// The clamping setter described above.
    virtual void SetHP(float value);
    virtual Engine::Vector3 GetRagdollDir() const { return _ragdollDir; }
    virtual void SetRagdollDir(Engine::Vector3 value) { _ragdollDir = value; }
    virtual Team GetCurrentTeam() const { return _team; }
    /// Moves an enabled body to the new team's list; a disabled one only changes its team.
    virtual void SetCurrentTeam(Team value);
    virtual bool IsImmortal() const { return _isImmortal; }
    virtual void SetIsImmortal(bool value) { _isImmortal = value; }
    virtual bool IsAlive() const { return _isAlive; }

    /// `team` is the attacker's.
    virtual void DealDamage(float value, Team team, const DamageParameters& damageParameters = {});
    /// `team` is the healer's; another team's heal does nothing. Healing never revives.
    virtual void Heal(int value, Team team);
    /// Alive again with full hit points; raises nothing.
    virtual void ResetHP();
    /// Deals the current hit points as Neitral; true when the body is not immortal.
    bool TryKill();
    /// Kills even an immortal body; IsImmortal is as before afterwards.
    void ForceKill();
    void SetImmortal(bool value) { _isImmortal = value; }
    void SetAlive(bool isAlive) { _isAlive = isAlive; }

    /// The registry list of `team`; null when no body of that team was ever enabled.
    static TeamView GetAll(Team team);
    /// Player → the Enemy list, Enemy → the Player list (null like GetAll), Neitral → Player bodies
    /// then Enemy bodies. Any other value throws ArgumentOutOfRangeError naming "team".
    static TeamView GetAllEnemysOfTeam(Team team);
    /// Forgets every list and every handler of the static events (registered with StaticState).
    static void ResetStatics();

    static Engine::Event<Damageable&> OnCreate;           ///< enabled, after joining the registry
    static Engine::Event<Damageable&> OnDestroy;          ///< disabled, after leaving it
    static Engine::Event<Damageable&> OnTakeDamageGlobal; ///< any body's hit points dropped
    Engine::Event<float> OnHPChange;                      ///< the new hit points, after every accepted change
    Engine::Event<int> MaxHPChanged;                      ///< new maximum − old
    Engine::Event<float> TakeDamage;                      ///< the points lost
    Engine::Event<float> OnHeal;                          ///< the amount, at the start of an accepted heal
    Engine::Event<> OnDeath;
    Engine::Event<Damageable&> OnDeathDamagable;

    Events& GetEvents() { return _events; }

    static void Bind(Engine::TypeBuilder<Damageable>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Runs when the body is created, after the effects are found and the hit points reset.
    virtual void OnAwake() {}

private:
    Team _team = Team::Player;
    bool _isImmortal = false;
    int _maxHp = 0;
    Events _events;
    bool _isAlive = false;
    float _hp = 0.0f;
    std::vector<Engine::Ref<DamagablesEffect>> _damagablesEffects;
    Engine::Vector3 _ragdollDir{0.0f};
    bool _registered = false; // in the list of _team
};

/// A reaction to accepted hits, on the same object as its Damageable.
class DamagablesEffect : public Engine::Behaviour {
    ENG_OBJECT(DamagablesEffect, Engine::Behaviour)
public:
    /// Called for every accepted hit, before the hit points change.
    virtual void TakeDamage(float count, Damageable::Team team, const DamageParameters& damageParameters) = 0;
};

} // namespace Core::Damagables
