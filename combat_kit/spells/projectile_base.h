// projectile_base.h: what a projectile weapon launches.
//
// Each physics step:  CoveredDistance += MoveTick(fixed step, Stat.ShotSpeed)
//                     outside its life box → destroyed
// The life box is axis-aligned, centred on the start position, (Stat.Distance.x, 100, Stat.Distance.y)
// in size; the start is where the projectile was created. A trigger contact with a collider whose
// object has a Damageable calls OnEnterToTarget, unless the body is of the projectile's own team
// (a Neitral projectile hits every team). Once its destruction is requested it neither flies nor
// hits any more, though it lives until the frame ends.
//
// SimpleProjectile flies straight along its forward axis, deals its damage (or heals) with a push
// away from itself, and is destroyed by the first hit. Its hit effect is spawned on each hit and
// again whenever it is destroyed (so twice for a hit).
// Sections: ProjectileBase, SimpleProjectile
#pragma once

#include "combat_kit/spells/spell_data.h"
#include "engine/component.h"
#include "engine/math.h"
#include "gameplay/damage/damageable.h"

#include <memory>

namespace Engine {
class Rigidbody;
class Template;
} // namespace Engine

namespace Cobaltine::Weapons {

class ProjectileBase : public ::Engine::Behaviour {
    ENG_OBJECT(ProjectileBase, ::Engine::Behaviour)
public:
    using TeamKind = ::Core::Damagables::Damageable::Team;

    TeamKind Team = TeamKind::Player;                 ///< the shooter's team
    ::Engine::Ref<::Engine::Transform> Target;        ///< the foe aimed at (may be absent)
    std::shared_ptr<const SpellDataBase<>> SpellData; ///< the spell's data

    ::Engine::Rigidbody* Rb() const { return _rb.Get(); }
    /// Null before InitBase.
    const StatBase* Stat() const { return _stat; }
    float CoveredDistance() const { return _coveredDistance; }
    /// CoveredDistance / Stat.CircularDistance.
    float CoverDistanceNormal() const;

    /// Stores the four values, then OnInitBase. `stat` must live as long as `spellData`.
    void InitBase(TeamKind team, const StatBase* stat, std::shared_ptr<const SpellDataBase<>> spellData,
                  ::Engine::Transform* target);

    static void Bind(::Engine::TypeBuilder<ProjectileBase>& type);

protected:
    virtual void OnInitBase() {}
    /// Moves the projectile and returns the distance moved.
    virtual float MoveTick(float dt, float speed) = 0;
    virtual void OnEnterToTarget(::Core::Damagables::Damageable& body) = 0;

    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(::Engine::Collider& other) override;

    /// The spell's data as kind D; null (with an error logged once) when it is another kind.
    template <class D> const D* SpellDataAs(const char* kindName) const
    {
        auto* data = dynamic_cast<const D*>(SpellData.get());
        if (data == nullptr) ReportWrongKind(kindName);
        return data;
    }
    /// The stats as kind S; null (with an error logged once) when they are another kind.
    template <class S> const S* StatAs(const char* kindName) const
    {
        auto* stat = dynamic_cast<const S*>(_stat);
        if (stat == nullptr) ReportWrongKind(kindName);
        return stat;
    }
    /// Moves the body (or, without one, the transform) to `position`.
    void MoveTo(::Engine::Vector3 position);

private:
    void ReportWrongKind(const char* kindName) const;

    ::Engine::Ref<::Engine::Rigidbody> _rb;
    const StatBase* _stat = nullptr;
    float _coveredDistance = 0.0f;
    ::Engine::Vector3 _startPos{0.0f, 0.0f, 0.0f};
    mutable bool _reportedKind = false;
};

class SimpleProjectile : public ProjectileBase {
    ENG_OBJECT(SimpleProjectile, ProjectileBase)
public:
    ::Engine::Template* HitTemplate() const;
    /// `isDamageOrHeal`: true deals `value` as damage, false heals it.
    void Init(int value, bool isDamageOrHeal);

    /// Heals, or deals the damage with a push of Stat.RagdollVelocity away from the projectile.
    virtual void DealDamage(::Core::Damagables::Damageable& body);

    static void Bind(::Engine::TypeBuilder<SimpleProjectile>& type);

protected:
    float MoveTick(float dt, float speed) override;
    void OnEnterToTarget(::Core::Damagables::Damageable& body) override;
    void OnDestroyed() override;
    /// An instance of the hit template at the projectile's pose; null without a template.
    ::Engine::SceneObject* SpawnHitEffect();

private:
    ::Engine::Ref<::Engine::Template> _hitTemplate;
    int _damage = 0;
    bool _isDamageOrHeal = true;
};

} // namespace Cobaltine::Weapons
