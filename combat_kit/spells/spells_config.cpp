/*
 * Finds an element's start spell by a linear scan and registers the configuration's lists by name.
 */
#include "combat_kit/spells/spells_config.h"

#include <stdexcept>

namespace Cobaltine::Weapons {

const SpellData& SpellsConfig::GetStartSpell(PickupType type) const
{
    for (const SpellData& spell : _startSpells)
        if (spell.MainType() == type) return spell;
    // The method returns a reference into _startSpells, so it can't signal a missing element with
    // null and throws instead.
    throw std::runtime_error("базовый спелл для пикапа " + ::Engine::EnumName(type));
}

void SpellsConfig::Bind(::Engine::TypeBuilder<SpellsConfig>& type)
{
    type.Field("_startSpells", &SpellsConfig::_startSpells);
    type.Field("_spells", &SpellsConfig::_spells);
    type.Field("_spellWithOutStart", &SpellsConfig::_spellWithOutStart);
    type.Field("_isInitStartSpell", &SpellsConfig::_isInitStartSpell);
}

} // namespace Cobaltine::Weapons
