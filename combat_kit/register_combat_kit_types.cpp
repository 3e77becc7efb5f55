/*
 * Fills the type registry with the combat kit's enums, data types and behaviours, each under a
 * literal string name, and hands two static-reset callbacks to StaticState. It is one straight run
 * of calls, grouped in brace blocks that limit how far their using-directives reach. Order carries
 * meaning: a type named in a Base call is registered earlier, and a nested enum comes ahead of the
 * class that encloses it. The strings are independent of the C++ identifiers, so renaming a class
 * does not change its registered name.
 */
#include "combat_kit/register_combat_kit_types.h"

#include "combat_kit/camera/camera_components.h"
#include "combat_kit/effects/billboards/camera_billboard.h"
#include "combat_kit/effects/billboards/direction_billboard.h"
#include "combat_kit/effects/billboards/look_at_camera.h"
#include "combat_kit/effects/billboards/ui_billboard.h"
#include "combat_kit/effects/blood_emitter.h"
#include "combat_kit/effects/cloud_handler.h"
#include "combat_kit/effects/depth_texture.h"
#include "combat_kit/effects/fadeable/fadeable_controller.h"
#include "combat_kit/effects/fake_shadow.h"
#include "combat_kit/effects/target_particles.h"
#include "combat_kit/enemies/ai_follow_player.h"
#include "combat_kit/enemies/close_combat_enemy.h"
#include "combat_kit/enemies/enemy.h"
#include "combat_kit/enemies/enemy_animator.h"
#include "combat_kit/enemies/enemy_death_animation.h"
#include "combat_kit/enemies/enemy_visuals.h"
#include "combat_kit/enemies/range_attack_enemy.h"
#include "combat_kit/motion/auto_destroy.h"
#include "combat_kit/motion/deformation_object.h"
#include "combat_kit/motion/drag_object.h"
#include "combat_kit/motion/jelly_object.h"
#include "combat_kit/motion/move_to_point.h"
#include "combat_kit/motion/rotatable.h"
#include "combat_kit/motion/rubber_effect.h"
#include "combat_kit/motion/up_down_movement.h"
#include "combat_kit/obstacles/booster.h"
#include "combat_kit/obstacles/create_object.h"
#include "combat_kit/obstacles/destroy_object.h"
#include "combat_kit/obstacles/dynamic_obstacle.h"
#include "combat_kit/obstacles/explosion.h"
#include "combat_kit/obstacles/obstacle_multiply_speed.h"
#include "combat_kit/ragdoll/ragdoll_handler.h"
#include "combat_kit/ragdoll/ragdoll_visual.h"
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
#include "combat_kit/trajectory/physic/physic_body_base.h"
#include "combat_kit/trajectory/physic/physic_calculated_body.h"
#include "combat_kit/trajectory/physic/physic_react.h"
#include "combat_kit/trajectory/trajectory_call_optimazed.h"
#include "combat_kit/trajectory/trajectory_config.h"
#include "combat_kit/trajectory/trajectory_display.h"
#include "engine/static_state.h"
#include "engine/types/type_registry.h"

namespace Tidewall {

void RegisterCombatKitTypes(Engine::TypeRegistry& registry)
{
    // The lambda captures nothing, so it stays valid after this function returns. Its key is the
    // same string that names the Enemy type further down.
    Engine::StaticState::Register("Misc.Enemies.Enemy", [] { Misc::Enemies::Enemy::ResetStatics(); });
    {
        using namespace Cobaltine::Weapons;
        // The using-directive shortens only the C++ side; the strings still spell the whole path,
        // with dots between the parts.
        registry.Enum<PickupType>("Cobaltine.Weapons.PickupType");
        registry.Register<StatBase>("Cobaltine.Weapons.StatBase");
        // Base links the type to a parent registered above it. SteamStat on the next line links to
        // WaterStat, not to StatBase, so its chain is SteamStat, WaterStat, StatBase. A new stat
        // belongs below its parent to keep this order.
        registry.Register<WaterStat>("Cobaltine.Weapons.WaterStat").Base<StatBase>();
        registry.Register<SteamStat>("Cobaltine.Weapons.SteamStat").Base<WaterStat>();
        registry.Register<LightingStat>("Cobaltine.Weapons.LightingStat").Base<StatBase>();
        registry.Register<MeteorStats>("Cobaltine.Weapons.MeteorStats").Base<StatBase>();
        // Added through Class with no fields chained, ahead of the two craft types that name it as
        // their base.
        registry.Class<ISpellCraft>("Cobaltine.Weapons.ISpellCraft");
        registry.Register<CraftViaPickup>("Cobaltine.Weapons.CraftViaPickup").Base<ISpellCraft>();
        registry.Register<CraftViaSpell>("Cobaltine.Weapons.CraftViaSpell").Base<ISpellCraft>();
        registry.Register<SpellCraft>("Cobaltine.Weapons.SpellCraft");
        // The empty angle brackets pick the template's default arguments, and that one instance
        // gets the plain name. The data types below name the same instance as their base; an
        // instance with other arguments would be a different C++ type and would not be covered by
        // this entry.
        registry.Register<SpellDataBase<>>("Cobaltine.Weapons.SpellDataBase");
        registry.Register<SimpleSpellData>("Cobaltine.Weapons.SimpleSpellData").Base<SpellDataBase<>>();
        registry.Register<WaterData>("Cobaltine.Weapons.WaterData").Base<SpellDataBase<>>();
        // The parent here is WaterData, so the link to SpellDataBase<> is indirect and this entry
        // has to follow WaterData.
        registry.Register<WaterCascadeData>("Cobaltine.Weapons.WaterCascadeData").Base<WaterData>();
        registry.Register<SteamData>("Cobaltine.Weapons.SteamData").Base<SpellDataBase<>>();
        registry.Register<LightingData>("Cobaltine.Weapons.LightingData").Base<SpellDataBase<>>();
        registry.Register<LightingAirStrikeData>("Cobaltine.Weapons.LightingAirStrikeData").Base<SpellDataBase<>>();
        registry.Register<MeteorData>("Cobaltine.Weapons.MeteorData").Base<SpellDataBase<>>();
        registry.Register<CirculImpulsData>("Cobaltine.Weapons.CirculImpulsData").Base<SpellDataBase<>>();
        registry.Register<LaserData>("Cobaltine.Weapons.LaserData").Base<SpellDataBase<>>();
        registry.Register<SpellData>("Cobaltine.Weapons.SpellData");
        registry.Register<SpellsConfig>("Cobaltine.Weapons.SpellsConfig");

        // From here to the end of the block no Base calls appear. CirculImpulsProjectile and
        // CirculImpulsWeapon, for example, name their parent through ENG_OBJECT in their header,
        // so a change of parent is made there.
        registry.Register<WeaponBase>("Cobaltine.Weapons.WeaponBase");
        registry.Register<ProjectileBase>("Cobaltine.Weapons.ProjectileBase");
        using namespace ProjectileEmitWeapon;
        // The directive just above stays in force up to the closing brace, on top of
        // Cobaltine::Weapons, so later short names are looked up in both namespaces.
        registry.Register<SimpleProjectile>("Cobaltine.Weapons.ProjectileEmitWeapon.SimpleProjectile");
        // The registered name ends in ProjectileEmitWeapon while the C++ class is
        // SimpleProjectileEmitWeapon, so a search for one spelling will not lead to the other.
        registry.Register<SimpleProjectileEmitWeapon>("Cobaltine.Weapons.ProjectileEmitWeapon.ProjectileEmitWeapon");
        registry.Register<SimpleProjectileWeapon>("Cobaltine.Weapons.ProjectileEmitWeapon.SimpleProjectileWeapon");
        registry.Register<SpellCollector>("Cobaltine.Weapons.SpellCollector");

        // Water:: resolves through the Cobaltine::Weapons directive. Most spell namespaces below
        // contribute a projectile and a weapon; Water_Cascade and Laser contribute a weapon alone.
        registry.Register<Water::WaterProjectile>("Cobaltine.Weapons.Water.WaterProjectile");
        registry.Register<Water::WaterWeapon>("Cobaltine.Weapons.Water.WaterWeapon");
        registry.Register<Steam::SteamProjectile>("Cobaltine.Weapons.Steam.SteamProjectile");
        registry.Register<Steam::SteamProjectileWeapon>("Cobaltine.Weapons.Steam.SteamProjectileWeapon");
        registry.Register<Water_Cascade::WaterCascadeWeapon>("Cobaltine.Weapons.Water_Cascade.WaterCascadeWeapon");
        registry.Register<Lighting::LightingProjectile>("Cobaltine.Weapons.Lighting.LightingProjectile");
        registry.Register<Lighting::LightingWeapon>("Cobaltine.Weapons.Lighting.LightingWeapon");
        registry.Register<Meteor::MeteorProjectile>("Cobaltine.Weapons.Meteor.MeteorProjectile");
        registry.Register<Meteor::MeteorWeapon>("Cobaltine.Weapons.Meteor.MeteorWeapon");
        // Its Bind is empty, so it adds no fields of its own.
        registry.Register<CirculImpuls::CirculImpulsProjectile>(
            "Cobaltine.Weapons.CirculImpuls.CirculImpulsProjectile");
        registry.Register<CirculImpuls::CirculImpulsWeapon>("Cobaltine.Weapons.CirculImpuls.CirculImpulsWeapon");
        using namespace LightingAirStrike;
        // The directive above lifts the LightingAirStrike qualifier from the C++ names only; the
        // string keeps that segment.
        registry.Register<LightingAirStrikeProjectile>(
            "Cobaltine.Weapons.LightingAirStrike.LightingAirStrikeProjectile");
        registry.Register<LightingAirStrikeWeapon>("Cobaltine.Weapons.LightingAirStrike.LightingAirStrikeWeapon");
        registry.Register<Laser::LaserWeapon>("Cobaltine.Weapons.Laser.LaserWeapon");
    }
    {
        using namespace Misc::Enemies;
        // In these names a dot separates namespaces and a plus sign separates a nested type from
        // its enclosing class, so Enemy::DeathState becomes Enemy+DeathState.
        registry.Enum<Enemy::DeathState>("Misc.Enemies.Enemy+DeathState");
        registry.Register<Enemy>("Misc.Enemies.Enemy");
        // CloseCombatEnemy has a nested TargetType as well. The enclosing class is part of both
        // the C++ name and the string, which keeps the two enums apart.
        registry.Enum<AIFollowPlayer::TargetType>("Misc.Enemies.AIFollowPlayer+TargetType");
        registry.Register<AIFollowPlayer>("Misc.Enemies.AIFollowPlayer");
        registry.Enum<CloseCombatEnemy::TargetType>("Misc.Enemies.CloseCombatEnemy+TargetType");
        registry.Register<CloseCombatEnemy>("Misc.Enemies.CloseCombatEnemy");

        using namespace Cobaltine::Enemies;
        // From here names are searched in Misc::Enemies and Cobaltine::Enemies together. A type
        // name declared in both would be ambiguous and would have to be qualified.
        registry.Register<RangeAttackEnemy>("Cobaltine.Enemies.RangeAttackEnemy");
        registry.Register<EnemyDeathAnimation>("Cobaltine.Enemies.EnemyDeathAnimation");
        using Cobaltine::Visual::Other::EnemyAnimator;
        // The using-declaration above brings in this single class, not the rest of
        // Cobaltine::Visual::Other.
        registry.Enum<EnemyAnimator::AttackType>("Cobaltine.Visual.Other.EnemyAnimator+AttackType");
        registry.Register<EnemyAnimator>("Cobaltine.Visual.Other.EnemyAnimator");
        registry.Register<EnemyTowerAnimator>("Cobaltine.Enemies.EnemyTowerAnimator");
        registry.Register<SkillVFX>("Cobaltine.Enemies.SkillVFX");
        registry.Register<LookAtNearestEnemy>("Cobaltine.Enemies.LookAtNearestEnemy");
        // Written out because a directive for Cobaltine::Enemies does not expose names from the
        // enclosing Cobaltine namespace.
        registry.Register<Cobaltine::DestroyObjectOverTime>("Cobaltine.DestroyObjectOverTime");
    }
    {
        registry.Register<Misc::Effects::FakeShadowConfig>("Misc.Effects.FakeShadowConfig");
        using Misc::FakeShadow::FakeShadow;
        // The class has the same name as its namespace, so the string repeats it: Misc,
        // FakeShadow, FakeShadow, then the nested enum.
        registry.Enum<FakeShadow::RotationMode>("Misc.FakeShadow.FakeShadow+RotationMode");
        registry.Register<FakeShadow>("Misc.FakeShadow.FakeShadow");
        registry.Register<Misc::TargetParticles>("Misc.TargetParticles");
    }
    {
        using namespace Misc::Billboards;
        registry.Register<BillboardBase>("Misc.Billboards.BillboardBase");
        registry.Register<CameraBillboard>("Misc.Billboards.CameraBillboard");
        registry.Register<UIBillboard>("Misc.Billboards.UIBillboard");
        registry.Register<DirectionBillboard>("Misc.Billboards.DirectionBillboard");
        // Grouped with the billboards, but it lives directly in Misc, so both the C++ name and the
        // string leave out Billboards.
        registry.Register<Misc::LookAtCamera>("Misc.LookAtCamera");
        using namespace Misc::Fadeable;
        registry.Register<FadeableParameters>("Misc.Fadeable.FadeableParameters");
        registry.Register<FadeableRenderer>("Misc.Fadeable.FadeableRenderer");
        registry.Register<LevelFadeableProvider>("Misc.Fadeable.LevelFadeableProvider");
        registry.Register<FadeableController>("Misc.Fadeable.FadeableController");
        // The spelling BloadEmitor is used by the class and the string alike. Changing it in one
        // place leaves the other as it is.
        registry.Register<Misc::BloadEmitor>("Misc.BloadEmitor");
        registry.Enum<EmoType>("EmoType");
        // The fields are chained here by member pointer, so renaming a member breaks the build,
        // while the quoted field name stays as written. EmoType, registered just before, has no
        // namespace part in its name either.
        registry.Class<EmoContainer>("EmoContainer")
            .Field("emoPart", &EmoContainer::emoPart)
            .Field("emoType", &EmoContainer::emoType);
        registry.Register<CloudHandler>("CloudHandler");
        registry.Register<DepthTexture>("DepthTexture");
    }
    {
        using namespace Misc::Trajectory;
        registry.Register<TrajectoryConfig>("Misc.Trajectory.TrajectoryConfig");
        registry.Register<TrajectoryBase>("Misc.Trajectory.TrajectoryBase");
        registry.Register<TrajectoryCallOptimazed>("Misc.Trajectory.TrajectoryCallOptimazed");
        registry.Register<TrajectoryDisplay>("Misc.Trajectory.TrajectoryDisplay");
        // Physic:: is found through the Misc::Trajectory directive, and the string adds the same
        // segment after Trajectory.
        registry.Register<Physic::PhysicCalculatedBody>("Misc.Trajectory.Physic.PhysicCalculatedBody");
        registry.Register<Physic::PhysicReact>("Misc.Trajectory.Physic.PhysicReact");
        // No Base call refers to this type, so its place after PhysicCalculatedBody does not break
        // the parent-first order.
        registry.Register<Physic::PhysicBodyBase>("Misc.Trajectory.Physic.PhysicBodyBase");
        registry.Register<Physic::RigidbodyPhysicBodyWrapper>("Misc.Trajectory.Physic.RigidbodyPhysicBodyWrapper");
        // The key is the bare class name, unlike the Enemy callback, which uses the full dotted
        // name. Physic:: inside the lambda still depends on this block's using-directive, so the
        // line cannot move out of the block unchanged.
        Engine::StaticState::Register("PhysicCalculatedBody", [] { Physic::PhysicCalculatedBody::ResetStatics(); });
    }
    {
        // The names from here through DeformationObject have no namespace part, so they must stay
        // distinct from each other and from other undotted names such as CloudHandler.
        registry.Register<Rotatable>("Rotatable");
        registry.Enum<UpDownMovement::Direction>("UpDownMovement+Direction");
        registry.Register<UpDownMovement>("UpDownMovement");
        registry.Register<MoveToPoint>("MoveToPoint");
        registry.Register<AutoDestroy>("AutoDestroy");
        registry.Register<RubberEffect>("RubberEffect");
        registry.Register<DeformationObject>("DeformationObject");
        registry.Register<Core::Entity::Jelly::JellyObject>("Core.Entity.Jelly.JellyObject");
        // Events is nested in DragObject and has its two fields listed here, ahead of the
        // enclosing class.
        registry.Class<Misc::DragObject::Events>("Misc.DragObject+Events")
            .Field("StartDrag", &Misc::DragObject::Events::StartDrag)
            .Field("EndDrag", &Misc::DragObject::Events::EndDrag);
        registry.Register<Misc::DragObject>("Misc.DragObject");
    }
    {
        using namespace Misc::Entities::DynamicObstacles;
        // These two entries carry no fields. They come first because Moving and Rotating refer to
        // them as bases.
        registry.Class<IInverseValue>("Misc.Entities.DynamicObstacles.IInverseValue");
        registry.Class<DynamicMovingType>("Misc.Entities.DynamicObstacles.DynamicMovingType");
        // Moving has two parents and chains one Base call for each; Rotating has only
        // DynamicMovingType.
        registry.Register<Moving>("Misc.Entities.DynamicObstacles.Moving")
            .Base<DynamicMovingType>()
            .Base<IInverseValue>();
        registry.Register<Rotating>("Misc.Entities.DynamicObstacles.Rotating").Base<DynamicMovingType>();
        registry.Enum<DynamicObstacle::AutoModeLoopType>(
            "Misc.Entities.DynamicObstacles.DynamicObstacle+AutoModeLoopType");
        registry.Register<DynamicObstacle>("Misc.Entities.DynamicObstacles.DynamicObstacle");
        registry.Register<Extentions::ObstacleMultiplySpeed>(
            "Misc.Entities.DynamicObstacles.Extentions.ObstacleMultiplySpeed");
        // Qualified in full because the directive covers DynamicObstacles only, not its parent
        // Misc::Entities.
        registry.Register<Misc::Entities::Explosion>("Misc.Entities.Explosion");
        registry.Register<Misc::Entities::CreateObject>("Misc.Entities.CreateObject");
        registry.Register<lumo::Entities::Booster>("lumo.Entities.Booster");
        registry.Register<lumo::Entities::DestroyObject>("lumo.Entities.DestroyObject");
    }
    {
        using namespace Misc::Entities::Ragdoll;
        // Comes before RagdollBoneParameters, whose type field uses this enum.
        registry.Enum<BoneType>("Misc.Entities.Ragdoll.BoneType");
        // A plain struct without a Bind function, so its fields are listed here. The bone entry
        // below uses it for four joint limits.
        registry.Class<LimitSettings>("Misc.Entities.Ragdoll.LimitSettings")
            .Field("limit", &LimitSettings::limit)
            .Field("bounciness", &LimitSettings::bounciness)
            .Field("contactDistance", &LimitSettings::contactDistance);
        // All ten members of the struct are listed. C++ does not discover members by itself, so a
        // new setting needs its own Field line in this chain.
        registry.Class<RagdollBoneParameters>("Misc.Entities.Ragdoll.RagdollBoneParameters")
            .Field("type", &RagdollBoneParameters::type)
            .Field("mass", &RagdollBoneParameters::mass)
            .Field("drag", &RagdollBoneParameters::drag)
            .Field("angularDrag", &RagdollBoneParameters::angularDrag)
            .Field("useGravity", &RagdollBoneParameters::useGravity)
            .Field("physicsMaterial", &RagdollBoneParameters::physicsMaterial)
            .Field("lowTwist", &RagdollBoneParameters::lowTwist)
            .Field("highTwist", &RagdollBoneParameters::highTwist)
            .Field("swing1", &RagdollBoneParameters::swing1)
            .Field("swing2", &RagdollBoneParameters::swing2);
        // This type and the three after it list their fields in their own Bind functions, so a new
        // member is added there and not here.
        registry.Register<RagdollBodyParameters>("Misc.Entities.Ragdoll.RagdollBodyParameters");
        registry.Register<BonePhysics>("Misc.Entities.Ragdoll.BonePhysics");
        registry.Register<Bone>("Misc.Entities.Ragdoll.Bone");
        registry.Register<RagdollHandler>("Misc.Entities.Ragdoll.RagdollHandler");
        // The visual types belong to Misc, not to the Ragdoll namespace opened above, hence the
        // explicit qualifier.
        registry.Enum<Misc::RagdollVisualType>("Misc.RagdollVisualType");
        registry.Class<Misc::RagdollVisualContainer>("Misc.RagdollVisualContainer")
            .Field("VisualType", &Misc::RagdollVisualContainer::VisualType)
            .Field("VisualObject", &Misc::RagdollVisualContainer::VisualObject);
        // Registered after RagdollVisualContainer, because visualContainers is a vector of that
        // struct.
        registry.Class<Misc::RagdollVisual>("Misc.RagdollVisual")
            .Field("needSetVisual", &Misc::RagdollVisual::needSetVisual)
            .Field("visualContainers", &Misc::RagdollVisual::visualContainers);
        // Declares no members, so no fields are chained.
        registry.Register<Misc::RagdollVisuals>("Misc.RagdollVisuals");
    }
    // The camera types come from two unrelated namespaces and are fully qualified, so they need no
    // block of their own.
    registry.Register<Marrowby::Cam::PlayerDeathCameraShake>("Marrowby.Cam.PlayerDeathCameraShake");
    registry.Register<lumo::Cam::VirtualCameraTargetSetter>("lumo.Cam.VirtualCameraTargetSetter");
    registry.Register<lumo::Cam::VirtualCameraPositionReseter>("lumo.Cam.VirtualCameraPositionReseter");
    registry.Register<lumo::LockCameraY>("lumo.LockCameraY");
}

} // namespace Tidewall
