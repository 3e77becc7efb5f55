/*
 * Keeps a weapon's owner, spell, bullet count and firing state, and leaves the actual shooting to
 * the derived kinds' hooks. Init must come before OnStartUse, because setting the count consults
 * the attached spell.
 */
#include "combat_kit/spells/weapon_base.h"

#include "engine/log.h"
#include "engine/types/type_registry.h"
#include "services/sound/sound_player.h"

#include <string>

namespace Cobaltine::Weapons {

using ::Keelhart::Modules::Sound::Runtime::Core::SoundPlayer;

void WeaponBase::SetBulletCount(int value)
{
    if (_isInitBulletCount) SoundPlayer::PlaySoundFx("Shot");
    // With infinite ammo the stored count isn't touched, so it stays at 0 on a fresh weapon.
    if (_attachedSpell.IsInfinityAmmo()) return;
    OnBulletCountChange.Invoke(value);
    _bulletCount = value;
}

void WeaponBase::Init(::Core::Damagables::Damageable* ownerBody, const SpellData& spell)
{
    _onwerDamage = ownerBody;
    // Copies the record, but the kind-specific data behind its shared pointer stays shared with
    // the source.
    _attachedSpell = spell;
    _reportedSpellData = false;
}

void WeaponBase::OnStartUse()
{
    SetBulletCount(SetStartBulletCount());
    // Set after the first count so that loading the weapon makes no shot sound.
    _isInitBulletCount = true;
    OnStartUse_Internal();
}

void WeaponBase::StartShot()
{
    if (_isShot) return;
    // Changed before the hook runs, so OnStartShot already sees IsShot() as true; repeated calls
    // while firing do nothing.
    _isShot = true;
    OnStartShot();
}

void WeaponBase::EndShot()
{
    if (!_isShot) return;
    _isShot = false;
    OnEndShot();
}

void WeaponBase::ReportWrongSpellData(std::string_view kindName) const
{
    if (_reportedSpellData) return;
    _reportedSpellData = true;
    std::string message = "Weapon '" + GetName() + "' (" + std::string(GetTypeName()) + ") needs spell data of kind " +
                          std::string(kindName) + ", but spell '" + _attachedSpell.Name() + "' ";
    message += _attachedSpell.Data() == nullptr ? "has none." : "holds another kind.";
    ::Engine::Log::Error(message);
}

void WeaponBase::Bind(::Engine::TypeBuilder<WeaponBase>& type)
{
    type.Field("UseCustomTearLevel", &WeaponBase::UseCustomTearLevel);
    type.Field("CustomTearLevel", &WeaponBase::CustomTearLevel);
    type.Method("OnStartUse", &WeaponBase::OnStartUse);
    type.Method("StartShot", &WeaponBase::StartShot);
    type.Method("EndShot", &WeaponBase::EndShot);
}

} // namespace Cobaltine::Weapons
