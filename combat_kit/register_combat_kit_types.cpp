#include "combat_kit/register_combat_kit_types.h"

#include "combat_kit/effects/fake_shadow.h"
#include "combat_kit/effects/target_particles.h"
#include "combat_kit/enemies/ai_follow_player.h"
#include "combat_kit/enemies/close_combat_enemy.h"
#include "combat_kit/enemies/enemy.h"
#include "combat_kit/enemies/enemy_animator.h"
#include "combat_kit/enemies/enemy_death_animation.h"
#include "combat_kit/enemies/enemy_visuals.h"
#include "combat_kit/enemies/range_attack_enemy.h"
#include "combat_kit/spells/kinds/circul_impuls.h"
#include "combat_kit/spells/kinds/laser.h"
#include "combat_kit/spells/kinds/lighting.h"
#include "combat_kit/spells/kinds/lighting_air_strike.h"
#include "combat_kit/spells/kinds/meteor.h"
#include "combat_kit/spells/kinds/steam.h"
#include "combat_kit/spells/kinds/water.h"
#include "combat_kit/spells/kinds/water_cascade.h"
#include "combat_kit/spells/projectile_emit_weapon.h"
#include "combat_kit/spells/spell_collector.h"
#include "combat_kit/spells/spell_data.h"
#include "combat_kit/spells/spells_config.h"
#include "combat_kit/spells/weapon_base.h"
#include "engine/static_state.h"
#include "engine/types/type_registry.h"

namespace Tidewall {

void RegisterCombatKitTypes(Engine::TypeRegistry& registry)
{
    Engine::StaticState::Register("Misc.Enemies.Enemy", [] { Misc::Enemies::Enemy::ResetStatics(); });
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

        registry.Register<WeaponBase>("Cobaltine.Weapons.WeaponBase");
        registry.Register<ProjectileBase>("Cobaltine.Weapons.ProjectileBase");
        using namespace ProjectileEmitWeapon;
        registry.Register<SimpleProjectile>("Cobaltine.Weapons.ProjectileEmitWeapon.SimpleProjectile");
        registry.Register<SimpleProjectileEmitWeapon>("Cobaltine.Weapons.ProjectileEmitWeapon.ProjectileEmitWeapon");
        registry.Register<SimpleProjectileWeapon>("Cobaltine.Weapons.ProjectileEmitWeapon.SimpleProjectileWeapon");
        registry.Register<SpellCollector>("Cobaltine.Weapons.SpellCollector");

        registry.Register<Water::WaterProjectile>("Cobaltine.Weapons.Water.WaterProjectile");
        registry.Register<Water::WaterWeapon>("Cobaltine.Weapons.Water.WaterWeapon");
        registry.Register<Steam::SteamProjectile>("Cobaltine.Weapons.Steam.SteamProjectile");
        registry.Register<Steam::SteamProjectileWeapon>("Cobaltine.Weapons.Steam.SteamProjectileWeapon");
        registry.Register<Water_Cascade::WaterCascadeWeapon>("Cobaltine.Weapons.Water_Cascade.WaterCascadeWeapon");
        registry.Register<Lighting::LightingProjectile>("Cobaltine.Weapons.Lighting.LightingProjectile");
        registry.Register<Lighting::LightingWeapon>("Cobaltine.Weapons.Lighting.LightingWeapon");
        registry.Register<Meteor::MeteorProjectile>("Cobaltine.Weapons.Meteor.MeteorProjectile");
        registry.Register<Meteor::MeteorWeapon>("Cobaltine.Weapons.Meteor.MeteorWeapon");
        registry.Register<CirculImpuls::CirculImpulsProjectile>(
            "Cobaltine.Weapons.CirculImpuls.CirculImpulsProjectile");
        registry.Register<CirculImpuls::CirculImpulsWeapon>("Cobaltine.Weapons.CirculImpuls.CirculImpulsWeapon");
        using namespace LightingAirStrike;
        registry.Register<LightingAirStrikeProjectile>(
            "Cobaltine.Weapons.LightingAirStrike.LightingAirStrikeProjectile");
        registry.Register<LightingAirStrikeWeapon>("Cobaltine.Weapons.LightingAirStrike.LightingAirStrikeWeapon");
        registry.Register<Laser::LaserWeapon>("Cobaltine.Weapons.Laser.LaserWeapon");
    }
    {
        using namespace Misc::Enemies;
        registry.Enum<Enemy::DeathState>("Misc.Enemies.Enemy+DeathState")
            .Value("Die", Enemy::DeathState::Die)
            .Value("Destroy", Enemy::DeathState::Destroy);
        registry.Register<Enemy>("Misc.Enemies.Enemy");
        registry.Enum<AIFollowPlayer::TargetType>("Misc.Enemies.AIFollowPlayer+TargetType")
            .Value("Player", AIFollowPlayer::TargetType::Player)
            .Value("NearestEnemy", AIFollowPlayer::TargetType::NearestEnemy);
        registry.Register<AIFollowPlayer>("Misc.Enemies.AIFollowPlayer");
        registry.Enum<CloseCombatEnemy::TargetType>("Misc.Enemies.CloseCombatEnemy+TargetType")
            .Value("Player", CloseCombatEnemy::TargetType::Player)
            .Value("NearestEnemy", CloseCombatEnemy::TargetType::NearestEnemy);
        registry.Register<CloseCombatEnemy>("Misc.Enemies.CloseCombatEnemy");

        using namespace Cobaltine::Enemies;
        registry.Register<RangeAttackEnemy>("Cobaltine.Enemies.RangeAttackEnemy");
        registry.Register<EnemyDeathAnimation>("Cobaltine.Enemies.EnemyDeathAnimation");
        using Cobaltine::Visual::Other::EnemyAnimator;
        registry.Enum<EnemyAnimator::AttackType>("Cobaltine.Visual.Other.EnemyAnimator+AttackType")
            .Value("Mille", EnemyAnimator::AttackType::Mille)
            .Value("Range", EnemyAnimator::AttackType::Range);
        registry.Register<EnemyAnimator>("Cobaltine.Visual.Other.EnemyAnimator");
        registry.Register<EnemyTowerAnimator>("Cobaltine.Enemies.EnemyTowerAnimator");
        registry.Register<SkillVFX>("Cobaltine.Enemies.SkillVFX");
        registry.Register<LookAtNearestEnemy>("Cobaltine.Enemies.LookAtNearestEnemy");
        registry.Register<Cobaltine::DestroyObjectOverTime>("Cobaltine.DestroyObjectOverTime");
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
