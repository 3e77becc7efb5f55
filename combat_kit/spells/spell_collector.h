// spell_collector.h: the player's side of the spell kit: element pickups become spell weapons.
//
//   collector.TakePickup(PickupType::Fire);   // collected; with auto change the held weapon is built
//   collector.StartUse();                     // the held weapon fires (and every later one at once)
// - The held weapon is built from the start spell of the first collected element; later pickups
//   rebuild it from the same start spell and, past its recipe count, hand the new weapon the
//   extra element (AddSynergySpell). With auto change off, pickups are only collected.
// - A held weapon that runs out (its count set to 0 or below) is removed and the first element
//   dropped; when elements remain and auto change is on, the weapon is rebuilt from the next one
//   and the removal is silent. Otherwise it is announced: OnShot(false) while firing, then
//   OnWeaponChange(null).
// - An activated spell (IsActivateSpell) is a second, one-off weapon: selecting one first
//   rebuilds the held weapon from its element's start spell, needs a held weapon (else a logged
//   setup error), fires on InvokeActivatedSpell and is destroyed when its count reaches 0
//   (OnSetActiveSpell(null)).
// - Weapons are instances of the spell's weapon template under the weapon parent, given the owner
//   body and the spell and started at once.
// Sections: SpellCollector
#pragma once

#include "combat_kit/spells/spells_config.h"
#include "combat_kit/spells/weapon_base.h"
#include "engine/component.h"
#include "engine/event.h"

#include <optional>
#include <vector>

namespace Engine {
class Template;
}

namespace Cobaltine::Weapons {

class SpellCollector final : public ::Engine::Behaviour {
    ENG_OBJECT(SpellCollector, ::Engine::Behaviour)
public:
    ::Engine::Event<> OnWeaponShot;                ///< a bullet change of the held weapon
    ::Engine::Event<bool> OnShot;                  ///< firing started (true) or stopped (false)
    ::Engine::Event<WeaponBase*> OnWeaponChange;   ///< the new held weapon, null when removed
    ::Engine::Event<PickupType> OnTakePickup;      ///< an element collected
    ::Engine::Event<PickupType> OnRemovePickup;    ///< an element dropped
    ::Engine::Event<WeaponBase*> OnSetActiveSpell; ///< the activated weapon, null when spent

    /// The owner body handed to every weapon.
    ::Engine::Ref<::Core::Damagables::Damageable> damageable;

    void TakePickup(PickupType type);
    /// The start spell of `type`; throws when the configuration has none.
    void SetStartSpell(PickupType type);
    /// A random start spell (a logged error when there is none).
    void SetStartSpell();
    void SetStartSpell(const SpellData& spell);
    /// A spell from outside the collection.
    void SelectSpell(const SpellData& spell);
    void InvokeActivatedSpell();
    void RemoveActivationSpell();
    void RemoveAllSpells();
    void RemoveSpell(bool isSilentRemove);
    void StartUse();
    void EndUse();

    /// The last spell of `available` that the collected elements (and the crafted spell in use)
    /// can make; `index` is its position. Null and none when there is none.
    const SpellData* FindUsingSpell(const SpellData* current, const std::vector<PickupType>& collected,
                                    const std::vector<SpellData>& available, std::optional<int>& index) const;
    /// The first start spell of the first collected element; `index` is always none.
    const SpellData* SimpleFindUsingSpell(const std::vector<PickupType>& collected, std::optional<int>& index) const;

    bool IsAutoChangeWeapon() const { return _isAutoChangeWeapon; }
    /// Turning it on while on re-selects the start spell (see the source); with nothing to re-select
    /// it does nothing.
    void SetIsAutoChangeWeapon(bool value);
    WeaponBase* SelectedWeaponBase() const { return _selectedWeaponBase.Get(); }
    WeaponBase* ActivatedSpell() const { return _activatedSpell.Get(); }
    /// No crafted spell is in use.
    bool IsDefaultSpell() const { return !_inventSpellIndex.has_value(); }
    /// Collected elements minus the recipes of the spell in use (0 without one).
    int LocalTear() const;
    const std::vector<PickupType>& Spells() const { return _spells; }
    bool IsUsing() const { return _isUsing; }

    static void Bind(::Engine::TypeBuilder<SpellCollector>& type);

protected:
    void OnCreated() override;

private:
    void SelectSpell(const SpellData& spell, std::optional<int> index);
    void SelectActivatedSpell(const SpellData& spell);
    void SelectHeldSpell(const SpellData& spell, std::optional<int> index);
    /// A started weapon from `spell`'s template under the weapon parent; null (logged) on bad data.
    WeaponBase* BuildWeapon(const SpellData& spell);
    void ReleaseHeldWeapon();
    void OnHeldBulletsChanged(int count);
    void OnActivatedBulletsChanged(int count);
    const SpellsConfig* Config();

    std::optional<int> _inventSpellIndex;
    std::vector<PickupType> _spells;
    ::Engine::Ref<::Engine::Transform> _weaponParent;
    bool _isUsing = false;
    bool _isExternalSpell = false;
    std::optional<SpellData> _usingSpell;
    ::Engine::Ref<WeaponBase> _selectedWeaponBase;
    ::Engine::Ref<::Engine::Template> _selectedWeaponTemplate;
    ::Engine::Ref<WeaponBase> _activatedSpell;
    ::Engine::Ref<SpellsConfig> _config;
    bool _isAutoChangeWeapon = true;
};

} // namespace Cobaltine::Weapons
