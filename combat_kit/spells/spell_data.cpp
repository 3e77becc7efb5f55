/*
 * Registers the spell records' fields by name and works out which basic elements a crafting recipe
 * comes down to. A SpellCraft holds either a pickup element or an index into SpellsConfig's spell
 * list. The index leads to that spell's data, whose own recipes are walked in the same way until
 * pickups are reached. The configuration must therefore be available before a recipe that names a
 * spell is expanded.
 */
#include "combat_kit/spells/spell_data.h"

#include "combat_kit/spells/spells_config.h"
#include "engine/log.h"

#include <algorithm>
#include <stdexcept>

namespace Cobaltine::Weapons {

// The strings are the keys seen in the header's sample record, so an odd spelling in a name is
// part of the data format. Derived stat types list just the fields they add.
void StatBase::Bind(::Engine::TypeBuilder<StatBase>& type)
{
    type.Field("_damage", &StatBase::_damage);
    type.Field("_ragdollVelocity", &StatBase::_ragdollVelocity);
    type.Field("_cameraShakePowerMinMax", &StatBase::_cameraShakePowerMinMax);
    type.Field("_cameraShakeDuration", &StatBase::_cameraShakeDuration);
    type.Field("_scaleMultiplay", &StatBase::_scaleMultiplay);
    // Whole milliseconds; ShotDelay() divides by 1000.0f, so 250 reads back as 0.25.
    type.Field("_shotDelayInMiliSecond", &StatBase::_shotDelayInMiliSecond);
    type.Field("_shotSpeed", &StatBase::_shotSpeed);
    type.Field("_distance", &StatBase::_distance);
    type.Field("_cubicDistanceOffset", &StatBase::_cubicDistanceOffset);
    type.Field("_cubicDistance", &StatBase::_cubicDistance);
    type.Field("_bulletCount", &StatBase::_bulletCount);
}

void WaterStat::Bind(::Engine::TypeBuilder<WaterStat>& type)
{
    type.Field("_punchForce", &WaterStat::_punchForce);
}

void SteamStat::Bind(::Engine::TypeBuilder<SteamStat>& type)
{
    type.Field("_lifetimeInMilisecond", &SteamStat::_lifetimeInMilisecond);
}

void LightingStat::Bind(::Engine::TypeBuilder<LightingStat>& type)
{
    type.Field("_ricochetCount", &LightingStat::_ricochetCount);
}

void MeteorStats::Bind(::Engine::TypeBuilder<MeteorStats>& type)
{
    type.Field("_aoe", &MeteorStats::_aoe);
    type.Field("_angle", &MeteorStats::_angle);
    type.Field("_destoyYPos", &MeteorStats::_destoyYPos);
}

void CraftViaPickup::Bind(::Engine::TypeBuilder<CraftViaPickup>& type)
{
    type.Field("PickupType", &CraftViaPickup::PickupType);
}

void CraftViaSpell::Bind(::Engine::TypeBuilder<CraftViaSpell>& type)
{
    // A position rather than a name: inserting or reordering entries in the spell list changes
    // which spell a stored recipe means.
    type.Field("SpellIndex", &CraftViaSpell::SpellIndex);
}

// Starts each expansion with an empty path, so calls don't affect one another. A recipe with no
// mode gives an empty list.
std::vector<PickupType> SpellCraft::GetBasicElements() const
{
    std::vector<PickupType> elements;
    std::vector<int> expanding;
    AppendBasicElements(elements, expanding);
    return elements;
}

// Depth-first walk that appends to out. The list expanding holds the spells on the current path,
// not every spell seen. If spell 2 is made from Fire and a recipe names a spell crafted from 2 and
// 2, the result is Fire, Fire.
void SpellCraft::AppendBasicElements(std::vector<PickupType>& out, std::vector<int>& expanding) const
{
    if (auto* pickup = dynamic_cast<const CraftViaPickup*>(_mode.get())) {
        out.push_back(pickup->PickupType);
        return;
    }
    auto* viaSpell = dynamic_cast<const CraftViaSpell*>(_mode.get());
    if (viaSpell == nullptr) return;
    int index = viaSpell->SpellIndex;
    // Stops endless recursion. If spell 5 is crafted from a Water pickup and from spell 5, Water
    // is added once, then the inner 5 is found on the path and skipped.
    if (std::find(expanding.begin(), expanding.end(), index) != expanding.end()) {
        ::Engine::Log::Warning("The recipe of spell " + std::to_string(index) + " leads back to itself.");
        return;
    }
    const auto& spells = SpellsConfig::Instance()->Spells();
    // Tests for a negative index before the cast to size_t below, which would turn it into a huge
    // number. With 4 spells, 0 to 3 pass and 4 throws; the exception also discards the elements
    // gathered so far by GetBasicElements.
    if (index < 0 || index >= static_cast<int>(spells.size()))
        throw std::out_of_range("The recipe names spell " + std::to_string(index) + ", but the configuration holds " +
                                std::to_string(spells.size()) + ".");
    const SpellDataBase<>* data = spells[static_cast<size_t>(index)].Data();
    if (data == nullptr) return;
    expanding.push_back(index);
    for (const SpellCraft& recipe : data->Craft())
        recipe.AppendBasicElements(out, expanding);
    // Takes the spell off the path again so that a sibling recipe may expand it too; without this,
    // a repeated ingredient would be reported as a loop.
    expanding.pop_back();
}

void SpellCraft::Bind(::Engine::TypeBuilder<SpellCraft>& type)
{
    type.Field("_mode", &SpellCraft::_mode);
}

// Covers the part that doesn't depend on the stats type. The template SpellDataBase<T> declares no
// Bind of its own, so each concrete kind registers _stats itself.
void SpellDataBase<>::Bind(::Engine::TypeBuilder<SpellDataBase<>>& type)
{
    type.Field("_craft", &SpellDataBase<>::_craft);
    type.Field("_weaponBaseTemplate", &SpellDataBase<>::_weaponBaseTemplate);
}

void SimpleSpellData::Bind(::Engine::TypeBuilder<SimpleSpellData>& type)
{
    // _stats is a protected base member, so C++ requires the member pointer to be formed through
    // the derived class.
    type.Field("_stats", &SimpleSpellData::_stats);
}

void WaterData::Bind(::Engine::TypeBuilder<WaterData>& type)
{
    type.Field("_stats", &WaterData::_stats);
}

void SteamData::Bind(::Engine::TypeBuilder<SteamData>& type)
{
    type.Field("_stats", &SteamData::_stats);
    // Stored directly in seconds, unlike the millisecond lifetime inside _stats.
    type.Field("_disposeTime", &SteamData::_disposeTime);
}

void LightingData::Bind(::Engine::TypeBuilder<LightingData>& type)
{
    type.Field("_stats", &LightingData::_stats);
    type.Field("_maxDistanceToRicochet", &LightingData::_maxDistanceToRicochet);
}

void LightingAirStrikeData::Bind(::Engine::TypeBuilder<LightingAirStrikeData>& type)
{
    type.Field("_stats", &LightingAirStrikeData::_stats);
    type.Field("_shotLifetimeInMiliseconds", &LightingAirStrikeData::_shotLifetimeInMiliseconds);
    type.Field("_shotsCount", &LightingAirStrikeData::_shotsCount);
}

void MeteorData::Bind(::Engine::TypeBuilder<MeteorData>& type)
{
    type.Field("_stats", &MeteorData::_stats);
}

void CirculImpulsData::Bind(::Engine::TypeBuilder<CirculImpulsData>& type)
{
    type.Field("_stats", &CirculImpulsData::_stats);
    type.Field("_sizeMultiplyOverLifetime", &CirculImpulsData::_sizeMultiplyOverLifetime);
}

void LaserData::Bind(::Engine::TypeBuilder<LaserData>& type)
{
    type.Field("_stats", &LaserData::_stats);
}

void SpellData::Bind(::Engine::TypeBuilder<SpellData>& type)
{
    type.Field("name", &SpellData::name);
    type.Field("_icon", &SpellData::_icon);
    type.Field("_mainType", &SpellData::_mainType);
    // Held through the kind-independent base pointer; code that needs the concrete kind has to
    // cast down, as WeaponBase::SpellDataAs does.
    type.Field("_spellData", &SpellData::_spellData);
    type.Field("_isInfinityAmmo", &SpellData::_isInfinityAmmo);
    type.Field("_isActivateSpell", &SpellData::_isActivateSpell);
}

} // namespace Cobaltine::Weapons
