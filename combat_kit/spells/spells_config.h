// spells_config.h: the arsenal (Configs/SpellsConfig): the base spell of each element and every spell.
//
// - GetStartSpell(type) is the first start spell of that element in list order; with none it
//   throws "базовый спелл для пикапа " + the element's name.
// - CraftViaSpell.SpellIndex indexes Spells(). `_spellWithOutStart` and `_isInitStartSpell` are
//   carried data nothing reads.
#pragma once

#include "combat_kit/spells/spell_data.h"
#include "core/configuration/object_config.h"

#include <vector>

namespace Cobaltine::Weapons {

class SpellsConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<SpellsConfig> {
    ENG_OBJECT(SpellsConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<SpellsConfig>)
public:
    const std::vector<SpellData>& StartSpells() const { return _startSpells; }
    const std::vector<SpellData>& Spells() const { return _spells; }
    const SpellData& GetStartSpell(PickupType type) const;
    static void Bind(::Engine::TypeBuilder<SpellsConfig>& type);

private:
    std::vector<SpellData> _startSpells;
    std::vector<SpellData> _spells;
    std::vector<SpellData> _spellWithOutStart;
    bool _isInitStartSpell = false;
};

} // namespace Cobaltine::Weapons
