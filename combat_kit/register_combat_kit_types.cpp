#include "combat_kit/register_combat_kit_types.h"

#include "combat_kit/effects/fake_shadow.h"
#include "combat_kit/effects/target_particles.h"
#include "combat_kit/spells/spell_data.h"
#include "combat_kit/spells/spells_config.h"
#include "engine/types/type_registry.h"

namespace Tidewall {

void RegisterCombatKitTypes(Engine::TypeRegistry& registry)
{
    {
        using namespace Cobaltine::Weapons;
        registry.Enum<PickupType>("Cobaltine.Weapons.PickupType");
        registry.Register<StatBase>("Cobaltine.Weapons.StatBase");
        registry.Register<WaterStat>("Cobaltine.Weapons.WaterStat").Base<StatBase>();
        registry.Register<SteamStat>("Cobaltine.Weapons.SteamStat").Base<WaterStat>();
        registry.Register<LightingStat>("Cobaltine.Weapons.LightingStat").Base<StatBase>();
        registry.Register<MeteorStats>("Cobaltine.Weapons.MeteorStats").Base<StatBase>();
        registry.Class<ISpellCraft>("Cobaltine.Weapons.ISpellCraft");
        registry.Register<CraftViaPickup>("Cobaltine.Weapons.CraftViaPickup").Base<ISpellCraft>();
        registry.Register<CraftViaSpell>("Cobaltine.Weapons.CraftViaSpell").Base<ISpellCraft>();
        registry.Register<SpellCraft>("Cobaltine.Weapons.SpellCraft");
        registry.Register<SpellDataBase<>>("Cobaltine.Weapons.SpellDataBase");
        registry.Register<SimpleSpellData>("Cobaltine.Weapons.SimpleSpellData").Base<SpellDataBase<>>();
        registry.Register<WaterData>("Cobaltine.Weapons.WaterData").Base<SpellDataBase<>>();
        registry.Register<WaterCascadeData>("Cobaltine.Weapons.WaterCascadeData").Base<WaterData>();
        registry.Register<SteamData>("Cobaltine.Weapons.SteamData").Base<SpellDataBase<>>();
        registry.Register<LightingData>("Cobaltine.Weapons.LightingData").Base<SpellDataBase<>>();
        registry.Register<LightingAirStrikeData>("Cobaltine.Weapons.LightingAirStrikeData").Base<SpellDataBase<>>();
        registry.Register<MeteorData>("Cobaltine.Weapons.MeteorData").Base<SpellDataBase<>>();
        registry.Register<CirculImpulsData>("Cobaltine.Weapons.CirculImpulsData").Base<SpellDataBase<>>();
        registry.Register<LaserData>("Cobaltine.Weapons.LaserData").Base<SpellDataBase<>>();
        registry.Register<SpellData>("Cobaltine.Weapons.SpellData");
        registry.Register<SpellsConfig>("Cobaltine.Weapons.SpellsConfig");
    }
    {
        registry.Register<Misc::Effects::FakeShadowConfig>("Misc.Effects.FakeShadowConfig");
        using Misc::FakeShadow::FakeShadow;
        registry.Enum<FakeShadow::RotationMode>("Misc.FakeShadow.FakeShadow+RotationMode");
        registry.Register<FakeShadow>("Misc.FakeShadow.FakeShadow");
        registry.Register<Misc::TargetParticles>("Misc.TargetParticles");
    }
}

} // namespace Tidewall
