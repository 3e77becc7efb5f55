// weapon_base.h: a spell weapon bound to an owner body and a spell.
//
//   weapon.Init(&owner, spell);   // from the spell's weapon template
//   weapon.OnStartUse();          // bullets = start count; the kind's start (a projectile weapon reloads)
//   weapon.StartShot();           // fire while IsShot; EndShot() stops
// - Setting BulletCount, in order: plays "Shot" once the weapon has been started; with an
//   infinite-ammo spell stops there; otherwise raises OnBulletCountChange(new) and then stores it
//   (a handler still reads the old count). The count is never tested before a shot: running out
//   is the holder's business.
// - CurrentTeam is the owner's current team.
// - The kinds read their data through SpellDataAs<D>: a spell of another kind is a setup error,
//   logged once per weapon, and the weapon then has no stats (and does not shoot).
// Sections: WeaponBase
#pragma once

#include "combat_kit/spells/spell_data.h"
#include "engine/component.h"
#include "engine/event.h"
#include "gameplay/damage/damageable.h"

#include <string_view>

namespace Cobaltine::Weapons {

class WeaponBase : public ::Engine::Behaviour {
    ENG_OBJECT(WeaponBase, ::Engine::Behaviour)
public:
    using TeamKind = ::Core::Damagables::Damageable::Team;

    ::Engine::Event<int> OnBulletCountChange; ///< the new count, raised before it is stored
    ::Engine::Event<> OnShot;                 ///< after each shot

    /// Set by the water cascade on its children; nothing reads them.
    bool UseCustomTearLevel = false;
    int CustomTearLevel = 0;

    int BulletCount() const { return _bulletCount; }
    /// The setter described in the header comment.
    void SetBulletCount(int value);
    ::Core::Damagables::Damageable* AttachedDamageable() const { return _onwerDamage.Get(); }
    /// The spell given to Init (an empty record before).
    const SpellData& AttachedSpell() const { return _attachedSpell; }
    /// Whether the owner wants the weapon to fire.
    bool IsShot() const { return _isShot; }
    /// The owner's current team; throws MissingReferenceError without an owner.
    TeamKind CurrentTeam() const { return _onwerDamage->GetCurrentTeam(); }

    /// Stores the owner body and the spell; nothing else.
    void Init(::Core::Damagables::Damageable* ownerBody, const SpellData& spell);
    /// Bullets = the start count (silently), marks the weapon started, then the kind's start.
    void OnStartUse();
    void StartShot();
    void EndShot();
    void InvokeShotEvent() { OnShot.Invoke(); }

    /// The weapon's stats; null when the spell is of another kind.
    virtual const StatBase* BaseStats() const = 0;
    /// The bullet count the weapon starts with.
    virtual int SetStartBulletCount() const = 0;
    /// The holder is done with the weapon (it destroys it next).
    virtual void OnEndUse() {}
    /// An extra element collected while this weapon is held.
    virtual void AddSynergySpell(PickupType /*type*/) {}

    static void Bind(::Engine::TypeBuilder<WeaponBase>& type);

protected:
    virtual void OnStartUse_Internal() {}
    virtual void OnStartShot() = 0;
    virtual void OnEndShot() = 0;

    /// The attached spell's data as kind D; null (with an error logged once) when it is another kind.
    template <class D> const D* SpellDataAs(std::string_view kindName) const
    {
        auto* data = dynamic_cast<const D*>(_attachedSpell.Data());
        if (data == nullptr) ReportWrongSpellData(kindName);
        return data;
    }

private:
    void ReportWrongSpellData(std::string_view kindName) const;

    int _bulletCount = 0;
    ::Engine::Ref<::Core::Damagables::Damageable> _onwerDamage;
    SpellData _attachedSpell;
    bool _isInitBulletCount = false;
    bool _isShot = false;
    mutable bool _reportedSpellData = false;
};

} // namespace Cobaltine::Weapons
