/*
 * Fills a type registry with the gameplay's enums, classes and components, each under a text name,
 * and gives StaticState the callbacks that clear process-wide gameplay state.
 * RegisterGameplayTypes is the entry point; it installs those callbacks first and then adds types
 * area by area, from startup and levels through towers and enemies to input and bonuses. The
 * entries run in order with no condition around them, so one call adds the whole set. Namespace
 * directives held in small blocks let each area use short C++ names, while the strings are written
 * out by hand.
 */
#include "gameplay/register_gameplay_types.h"

#include "engine/static_state.h"
#include "engine/types/type_registry.h"
#include "gameplay/bonuses/bonus_items.h"
#include "gameplay/bonuses/bonuses_config.h"
#include "gameplay/bonuses/bonuses_handler.h"
#include "gameplay/bonuses/coins_position.h"
#include "gameplay/bonuses/popups/bonus_popup.h"
#include "gameplay/cameras/virtual_camera_handler.h"
#include "gameplay/commands/console_spawner.h"
#include "gameplay/creative/conditions.h"
#include "gameplay/creative/creative.h"
#include "gameplay/creative/hand_simulator.h"
#include "gameplay/creative/screen_bound.h"
#include "gameplay/creative/switch_visual_handler.h"
#include "gameplay/damage/damagable_effects.h"
#include "gameplay/damage/damagable_killer.h"
#include "gameplay/damage/damagable_with_shield.h"
#include "gameplay/damage/damage_collider.h"
#include "gameplay/damage/damageable.h"
#include "gameplay/damage/ragdoll.h"
#include "gameplay/drag_and_drop/drag_and_drop_handler.h"
#include "gameplay/enemies/ai_config.h"
#include "gameplay/enemies/boss_handler.h"
#include "gameplay/enemies/death_animation.h"
#include "gameplay/enemies/enemies_handler.h"
#include "gameplay/enemies/enemy_handler.h"
#include "gameplay/enemies/events/event_base.h"
#include "gameplay/enemies/events/events_handler.h"
#include "gameplay/enemies/hp_bar.h"
#include "gameplay/enemies/wave/enemies_wave_base.h"
#include "gameplay/game_loop/game_logic.h"
#include "gameplay/game_loop/game_loop_delays_config.h"
#include "gameplay/game_loop/player_logic.h"
#include "gameplay/game_loop/so_game_events_provider.h"
#include "gameplay/game_loop/transform_context.h"
#include "gameplay/input/input_config.h"
#include "gameplay/input/input_providers.h"
#include "gameplay/input/input_readers.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/runner/runner_level_generator.h"
#include "gameplay/pendulum/arrow.h"
#include "gameplay/pendulum/pendulum_handler.h"
#include "gameplay/pendulum/pendulum_settings.h"
#include "gameplay/pendulum/range.h"
#include "gameplay/pendulum/ranges_handler.h"
#include "gameplay/pools/pools_handler.h"
#include "gameplay/pools/providers/bullet_pool_provider.h"
#include "gameplay/pools/providers/enemy_pool_provider.h"
#include "gameplay/pools/providers/tower_pool_provider.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/progress/towers_data.h"
#include "gameplay/projectiles/bullet_handler.h"
#include "gameplay/projectiles/movable_object.h"
#include "gameplay/run/currency_handler.h"
#include "gameplay/run/distance_holder.h"
#include "gameplay/run/fake_moving.h"
#include "gameplay/run/level_handler.h"
#include "gameplay/run/player_handler.h"
#include "gameplay/sdk/ads_presenter.h"
#include "gameplay/sdk/analytics_events_sender.h"
#include "gameplay/startup/app_configs.h"
#include "gameplay/startup/level_configs.h"
#include "gameplay/startup/main_event_components.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/startup/runtime_dispatcher.h"
#include "gameplay/targeting/field_of_view.h"
#include "gameplay/targeting/targets_container.h"
#include "gameplay/targeting/towers_shooting_config.h"
#include "gameplay/towers/button_3d.h"
#include "gameplay/towers/projectiles/bullet_kinds.h"
#include "gameplay/towers/shooting/tower_shooting.h"
#include "gameplay/towers/tower_animation.h"
#include "gameplay/towers/towers_config.h"
#include "gameplay/towers/towers_grid_handler.h"
#include "gameplay/towers/towers_spawn_handler.h"
#include "gameplay/towers/towers_upgrade_config.h"
#include "gameplay/towers/visual/visuals.h"
#include "gameplay/waves/wave_config.h"

// Last: it declares Keelhart::Misc, which would hide ::Misc from the game headers above.
#include "gameplay/creative/target_particles.h"

namespace Tidewall {
namespace {

/// The gameplay's process-wide state, reset between tests.
void RegisterGameplayStatics()
{
    using Engine::StaticState;
    StaticState::Register("LevelManager", [] { Keelhart::Core::Runtime::Levels::LevelManager::ResetForTests(); });
    StaticState::Register("Damageable", [] { Core::Damagables::Damageable::ResetStatics(); });
    // The saved-progress caches, as a restart of the game drops them (the store keeps its values).
    StaticState::Register("SavedProgress", [] {
        // Each class clears its own cached values and knows nothing of the others, so all three
        // calls are needed. A new saved value in one of these classes belongs in that class's
        // ForgetCache; a new data class needs a line here, or its cached values outlive the reset
        // and carry over into the next test.
        Keelhart::Tidewall::Runtime::Data::ProgressData::ForgetCache();
        Keelhart::Tidewall::Runtime::Data::UpgradesData::ForgetCache();
        Keelhart::Tidewall::Runtime::Data::Towers::TowersData::ForgetCache();
    });
}

} // namespace

void RegisterGameplayTypes(Engine::TypeRegistry& registry)
{
    // Takes no registry: the callbacks go to StaticState through static calls, while everything
    // below goes into the registry passed in. Calling this function for a second registry
    // therefore runs those calls again with the same three names.
    RegisterGameplayStatics();
    // The six enums here are registered by their bare names, with no namespace part, unlike
    // UiEvents and CreativeEvents below, which carry their full path. Adding a prefix to one of
    // them would register it under a different name.
    registry.Enum<MainEnumEvent>("MainEnumEvent");
    registry.Enum<GameStatesEM>("GameStatesEM");
    registry.Enum<PopupsEnum>("PopupsEnum");
    registry.Enum<GenerateEnumEM>("GenerateEnumEM");
    registry.Enum<CameraEM>("CameraEM");
    registry.Enum<MainEvents>("MainEvents");
    {
        using Keelhart::Tidewall::Runtime::UI::UiEvents;
        // A using-declaration brings in a single name, so the rest of the UI and Creative
        // namespaces stays out of view. The braces end both names before the wider directives that
        // follow.
        registry.Enum<UiEvents>("Keelhart.Tidewall.Runtime.UI.UiEvents");
        using Keelhart::Tidewall::Runtime::Creative::CreativeEvents;
        registry.Enum<CreativeEvents>("Keelhart.Tidewall.Runtime.Creative.CreativeEvents");
    }

    using namespace Keelhart::Core::Runtime::App;
    using namespace Keelhart::Tidewall::Runtime::Configurations;
    // The two directives above stand at function level, so names from App and Configurations stay
    // visible to the end of the function, inside the later blocks too. That is why
    // LevelRewardConfig needs no prefix here. If a namespace opened later held a type of the same
    // short name, an unqualified use would be ambiguous and the build would stop.
    registry.Register<Core::RuntimeDispatcher>("Core.RuntimeDispatcher");
    registry.Register<EventSystem::GameEvents::MainEventListener>("EventSystem.GameEvents.MainEventListener");
    registry.Register<EventSystem::GameEvents::MainEventSender>("EventSystem.GameEvents.MainEventSender");
    registry.Register<ApplicationConfig>("Keelhart.Core.Runtime.App.ApplicationConfig");
    registry.Register<LoadingConfig>("Keelhart.Core.Runtime.App.LoadingConfig");
    registry.Register<LevelMovingConfig>("Keelhart.Tidewall.Runtime.Configurations.LevelMovingConfig");
    registry.Register<LevelRewardConfig>("Keelhart.Tidewall.Runtime.Configurations.LevelRewardConfig");

    {
        using namespace Keelhart::Core::Runtime::Levels;
        using namespace Data::Additional;
        // The interface goes in through Class, and the four extension types below go in through
        // Register with the interface named by .Base. This function uses .Base for interfaces
        // entered this way; other inheritance, such as that of BulletHandler from PoolableObject,
        // is not stated in its chain. A new extension should follow the pattern, since without
        // .Base nothing in its entry would tie it to the interface.
        registry.Class<ILevelExtensionData>("Keelhart.Core.Runtime.Levels.Data.Additional.ILevelExtensionData");
        registry.Register<SkyboxLevelExtension>("Keelhart.Core.Runtime.Levels.Data.Additional.SkyboxLevelExtension")
            .Base<ILevelExtensionData>();
        registry.Register<FogLevelExtension>("Keelhart.Core.Runtime.Levels.Data.Additional.FogLevelExtension")
            .Base<ILevelExtensionData>();
        registry
            .Register<BackgroundLevelExtension>("Keelhart.Core.Runtime.Levels.Data.Additional.BackgroundLevelExtension")
            .Base<ILevelExtensionData>();
        registry.Register<VisualLevelExtension>("Keelhart.Core.Runtime.Levels.Data.Additional.VisualLevelExtension")
            .Base<ILevelExtensionData>();
        // Data means the Data namespace inside Levels here. Keelhart::Tidewall::Runtime has a Data
        // namespace as well, and a later block opens that parent. With both parents open in one
        // scope, Data:: would be ambiguous, so the braces around these blocks must stay.
        registry.Register<Data::AdditionData>("Keelhart.Core.Runtime.Levels.Data.AdditionData");
        registry.Register<Data::LevelDataBase>("Keelhart.Core.Runtime.Levels.Data.LevelDataBase");
        registry.Register<Data::TemplateLevelData>("Keelhart.Core.Runtime.Levels.Data.TemplateLevelData");
        registry.Register<Data::SceneLevelData>("Keelhart.Core.Runtime.Levels.Data.SceneLevelData");
        registry.Register<Configuration::LevelsConfig>("Keelhart.Core.Runtime.Levels.Configuration.LevelsConfig");
        registry.Register<Generation::Abstract::LevelGeneratorBase>(
            "Keelhart.Core.Runtime.Levels.Generation.Abstract.LevelGeneratorBase");
        registry.Register<Generation::Template::SimpleLevelGenerator>(
            "Keelhart.Core.Runtime.Levels.Generation.Template.SimpleLevelGenerator");
        registry.Register<LevelManager>("Keelhart.Core.Runtime.Levels.LevelManager");

        using namespace Generation::Segments;
        registry.Register<LevelSegmentBase>("Keelhart.Core.Runtime.Levels.Generation.Segments.LevelSegmentBase");
        registry.Register<GameElement>("Keelhart.Core.Runtime.Levels.Generation.Segments.GameElement");
        registry.Register<LevelSegmentVisual>("Keelhart.Core.Runtime.Levels.Generation.Segments.LevelSegmentVisual");
        registry.Register<LevelSegmentsData>("Keelhart.Core.Runtime.Levels.Generation.Segments.LevelSegmentsData");
        registry.Register<Data::RunnerLevelData>("Keelhart.Core.Runtime.Levels.Data.RunnerLevelData");
        registry.Register<Data::LegacyRunnerLevelData>("Keelhart.Core.Runtime.Levels.Data.LegacyRunnerLevelData");
        registry.Register<Generation::Runner::LevelFocusPoint>(
            "Keelhart.Core.Runtime.Levels.Generation.Runner.LevelFocusPoint");
        // The runner generator and the legacy one are separate types, as are the two level data
        // types above. Neither name is an alias of the other, so removing one entry takes that
        // type out of the list even if its counterpart stays.
        registry.Register<Generation::Runner::RunnerLevelGenerator>(
            "Keelhart.Core.Runtime.Levels.Generation.Runner.RunnerLevelGenerator");
        registry.Register<Generation::Runner::LegacyRunnerLevelGenerator>(
            "Keelhart.Core.Runtime.Levels.Generation.Runner.LegacyRunnerLevelGenerator");
    }

    {
        using namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils;
        // RewardType is a short, general name, so the closing brace matters: past it the name is
        // out of view, and a later area can have one of its own.
        registry.Enum<PeltraSDKEvents>("Keelhart.Tidewall.Runtime.PeltraSDKUtils.PeltraSDKEvents");
        registry.Enum<RewardType>("Keelhart.Tidewall.Runtime.PeltraSDKUtils.RewardType");
        registry.Register<AdsPresenter>("Keelhart.Tidewall.Runtime.PeltraSDKUtils.AdsPresenter");
        registry.Register<AnalyticsEventsSender>("Keelhart.Tidewall.Runtime.PeltraSDKUtils.AnalyticsEventsSender");
    }
    using namespace Keelhart::Tidewall::Runtime::Data::Towers;
    // The element type is entered ahead of the array type, whose one bound field is a vector of
    // it. The field names of both are given in their Bind functions, so this place only pairs each
    // type with its name. The string does not follow the C++ name: a type that is renamed or moved
    // stays registered under the old text until the text is edited.
    registry.Register<TowerCellData>("Keelhart.Tidewall.Runtime.Data.Towers.TowerCellData");
    registry.Register<BoughtTowersSavingArray>("Keelhart.Tidewall.Runtime.Data.Towers.BoughtTowersSavingArray");

    {
        using namespace Core::Damagables;
        // Team is nested in a class, and the string writes that nesting with a dot just as it does
        // for namespaces: Core::Damagables::Damageable::Team becomes
        // Core.Damagables.Damageable.Team. The text alone does not show where the namespace ends
        // and the class begins.
        registry.Enum<Damageable::Team>("Core.Damagables.Damageable.Team");
        // The fields are listed on the spot, each as a text name and a member pointer, where
        // MovableObject lists its own in Bind. The compiler checks the pointer but not the text:
        // after renaming OnDead in the struct, the build fails at the pointer, while the string
        // keeps the old name until it is changed by hand.
        registry.Class<Damageable::Events>("Core.Damagables.Damageable.Events")
            .Field("OnDead", &Damageable::Events::OnDead)
            .Field("OnTakeDamage", &Damageable::Events::OnTakeDamage)
            .Field("OnHeal", &Damageable::Events::OnHeal);
        registry.Register<Damageable>("Core.Damagables.Damageable");
        registry.Register<DamagablesEffect>("Core.Damagables.DamagablesEffect");
        using namespace Misc::Damagables;
        // Effects is found through the Misc::Damagables directive just above, which adds to
        // Core::Damagables and does not replace it. Both are open until the brace, so Damageable
        // comes from the first and DamageCollider from the second, and the string has to name the
        // right one. A short name present in both would be ambiguous.
        registry.Register<Effects::RepulsionDamagableEffect>("Misc.Damagables.Effects.RepulsionDamagableEffect");
        registry.Register<Effects::RagdollDirectionDamagableEffect>(
            "Misc.Damagables.Effects.RagdollDirectionDamagableEffect");
        registry.Register<DamageCollider>("Misc.Damagables.DamageCollider");
        registry.Register<DamagableWithShield>("Misc.Damagables.DamagableWithShield");
        registry.Register<DamagableKiller>("Misc.Damagables.DamagableKiller");
        // This type and the next lie outside both open namespaces, so they are given by path. A
        // block affects only how C++ names are looked up, never the registered text.
        registry.Register<Misc::Physic::Ragdoll>("Misc.Physic.Ragdoll");
        registry.Register<Cobaltine::Enemies::AIConfig>("Cobaltine.Enemies.AIConfig");
    }

    {
        using namespace Keelhart::Core::Runtime::Game;
        registry.Register<GameLoopDelaysConfig>("Keelhart.Core.Runtime.Game.GameLoopDelaysConfig");
        registry.Register<GameStateHandler>("Keelhart.Core.Runtime.Game.GameStateHandler");
        // The leading :: starts the lookup at the global namespace. Keelhart has a Core of its
        // own, and the colons leave no doubt which is meant. The strings keep them apart too:
        // Core.Game.InGameEarnedCurrency beside Keelhart.Core.Runtime.Game.GameLogic.
        registry.Register<::Core::Game::InGameEarnedCurrency>("Core.Game.InGameEarnedCurrency");
        registry.Register<GameLogic>("Keelhart.Core.Runtime.Game.GameLogic");
        registry.Register<::Core::Game::Events::SoGameEventsProvider>("Core.Game.Events.SoGameEventsProvider");
        using namespace Keelhart::Core::Runtime::Player;
        registry.Register<Logic::SinglePlayer>("Keelhart.Core.Runtime.Player.Logic.SinglePlayer");
        registry.Register<Logic::PlayerLogic>("Keelhart.Core.Runtime.Player.Logic.PlayerLogic");
        // The short path works because the Player directive above makes its Configuration
        // namespace visible. GameViewParameters below belongs to a different Configuration, under
        // ::Core::Game, and so is written from the global namespace. Both types list their fields
        // here, so a new field needs another .Field line to appear in these entries.
        registry.Class<Configuration::PlayerParameters>("Keelhart.Core.Runtime.Player.Configuration.PlayerParameters")
            .Field("godMode", &Configuration::PlayerParameters::godMode);
        registry.Class<::Core::Game::Configuration::GameViewParameters>("Core.Game.Configuration.GameViewParameters")
            .Field("Sky", &::Core::Game::Configuration::GameViewParameters::Sky)
            .Field("Fog", &::Core::Game::Configuration::GameViewParameters::Fog);
        using namespace Keelhart::Common::Runtime::Api::Context;
        // Entered once as the interface, then named with .Base by the three types below. The
        // router carries the same .Base as the two providers, so in this list it stands as a
        // provider too.
        registry.Class<ITransformContextProvider>("Keelhart.Common.Runtime.Api.Context.ITransformContextProvider");
        registry
            .Register<GlobalTransformContextProvider>(
                "Keelhart.Common.Runtime.Api.Context.GlobalTransformContextProvider")
            .Base<ITransformContextProvider>();
        registry
            .Register<GlobalTransformContextRouter>("Keelhart.Common.Runtime.Api.Context.GlobalTransformContextRouter")
            .Base<ITransformContextProvider>();
        registry
            .Register<LocalTransformContextProvider>(
                "Keelhart.Common.Runtime.Api.Context.LocalTransformContextProvider")
            .Base<ITransformContextProvider>();
    }

    {
        using namespace Keelhart::Tidewall::Runtime::Pools;
        // PoolableObject is the base that BulletHandler names in its ENG_OBJECT line, and it is
        // entered well ahead of it. The concrete providers are not in this block:
        // TowerPoolProvider comes with the towers, and the bullet and enemy ones follow the
        // shooting types.
        registry.Register<PoolableObject>("Keelhart.Tidewall.Runtime.Pools.PoolableObject");
        registry.Register<PoolProviderBase>("Keelhart.Tidewall.Runtime.Pools.PoolProviderBase");
        registry.Register<PoolsHandler>("Keelhart.Tidewall.Runtime.Pools.PoolsHandler");
    }

    registry.Register<Keelhart::Commands::Configuration::ConsoleConfig>(
        "Keelhart.Commands.Configuration.ConsoleConfig");
    registry.Register<Keelhart::Commands::ConsoleSpawner>("Keelhart.Commands.ConsoleSpawner");
    {
        using namespace Keelhart::Tidewall::Runtime;
        registry.Register<Button3D>("Keelhart.Tidewall.Runtime.Button3D");
        registry.Register<Configurations::TowersUpgradeConfig>(
            "Keelhart.Tidewall.Runtime.Configurations.TowersUpgradeConfig");
        registry.Register<Towers::TowerAnimation>("Keelhart.Tidewall.Runtime.Towers.TowerAnimation");
        registry.Register<Towers::Tower>("Keelhart.Tidewall.Runtime.Towers.Tower");
        registry.Register<Towers::TowerCell>("Keelhart.Tidewall.Runtime.Towers.TowerCell");
        registry.Register<Towers::TowersInGame>("Keelhart.Tidewall.Runtime.Towers.TowersInGame");
        registry.Register<Towers::TowersGridHandler>("Keelhart.Tidewall.Runtime.Towers.TowersGridHandler");
        registry.Register<Towers::TowersSpawnHandler>("Keelhart.Tidewall.Runtime.Towers.TowersSpawnHandler");
        registry.Register<Pools::PoolProviders::TowerPoolProvider>(
            "Keelhart.Tidewall.Runtime.Pools.PoolProviders.TowerPoolProvider");
        using namespace DragAndDrop;
        // DragAndDrop is opened in the middle of the block, so its five types need no prefix. The
        // Runtime directive stays in force beside it, which is why the lines after it can still
        // start from Enemies:: or Configurations::.
        registry.Register<DraggableObjectsContainer>("Keelhart.Tidewall.Runtime.DragAndDrop.DraggableObjectsContainer");
        registry.Register<PlacingInfo>("Keelhart.Tidewall.Runtime.DragAndDrop.PlacingInfo");
        registry.Register<DragAndDropInput>("Keelhart.Tidewall.Runtime.DragAndDrop.DragAndDropInput");
        registry.Register<DragAndDropMovement>("Keelhart.Tidewall.Runtime.DragAndDrop.DragAndDropMovement");
        registry.Register<DragAndDropHandler>("Keelhart.Tidewall.Runtime.DragAndDrop.DragAndDropHandler");

        registry.Register<Enemies::Wave::EnemiesWaveBase>("Keelhart.Tidewall.Runtime.Enemies.Wave.EnemiesWaveBase");
        registry.Register<Enemies::Wave::LevelWave>("Keelhart.Tidewall.Runtime.Enemies.Wave.LevelWave");
        registry.Register<Enemies::Wave::BossWave>("Keelhart.Tidewall.Runtime.Enemies.Wave.BossWave");
        registry.Register<Enemies::BossHandler>("Keelhart.Tidewall.Runtime.Enemies.BossHandler");
        registry.Register<Enemies::EnemiesHandler>("Keelhart.Tidewall.Runtime.Enemies.EnemiesHandler");
        using namespace Enemies::Events;
        // Settings means Enemies::Events::Settings here, through the directive just above. The
        // raft and copter events each take two entries, one for the settings type and one for the
        // event, and the two strings differ in the Settings part of the path as well as in the
        // last word.
        registry.Register<Settings::EventSettingsBase>(
            "Keelhart.Tidewall.Runtime.Enemies.Events.Settings.EventSettingsBase");
        registry.Register<Settings::RaftEventSettings>(
            "Keelhart.Tidewall.Runtime.Enemies.Events.Settings.RaftEventSettings");
        registry.Register<Settings::CopterEventSettings>(
            "Keelhart.Tidewall.Runtime.Enemies.Events.Settings.CopterEventSettings");
        registry.Register<EventBase>("Keelhart.Tidewall.Runtime.Enemies.Events.EventBase");
        // PathPoints is nested in RaftEvent but has an entry of its own, ahead of the class around
        // it; the RaftEvent line does not mention it.
        registry.Register<RaftEvent::PathPoints>("Keelhart.Tidewall.Runtime.Enemies.Events.RaftEvent.PathPoints");
        registry.Register<RaftEvent>("Keelhart.Tidewall.Runtime.Enemies.Events.RaftEvent");
        registry.Register<CopterEvent>("Keelhart.Tidewall.Runtime.Enemies.Events.CopterEvent");
        registry.Register<EventsHandler>("Keelhart.Tidewall.Runtime.Enemies.Events.EventsHandler");
        registry.Register<VirtualCameras::VirtualCamerasContainer>(
            "Keelhart.Tidewall.Runtime.VirtualCameras.VirtualCamerasContainer");
        registry.Register<VirtualCameras::VirtualCameraHandler>(
            "Keelhart.Tidewall.Runtime.VirtualCameras.VirtualCameraHandler");

        registry.Register<CurrencyHandler>("Keelhart.Tidewall.Runtime.CurrencyHandler");
        registry.Register<LevelEndTrigger>("Keelhart.Tidewall.Runtime.LevelEndTrigger");
        registry.Register<LevelHandler>("Keelhart.Tidewall.Runtime.LevelHandler");
        registry.Register<PlayerHandler>("Keelhart.Tidewall.Runtime.PlayerHandler");
        registry.Register<Configurations::CreativeConfig>("Keelhart.Tidewall.Runtime.Configurations.CreativeConfig");
        registry.Register<Creative::CrosshairHandler>("Keelhart.Tidewall.Runtime.Creative.CrosshairHandler");
        // This enum and ScreenBound have bare names although they stand among types with the long
        // Runtime prefix. No prefix is added by the block, so the string is exactly what is
        // written.
        registry.Enum<ZOffsetMode>("ZOffsetMode");
        registry.Register<ScreenBound>("ScreenBound");
        registry.Register<DistanceHolder>("Keelhart.Tidewall.Runtime.DistanceHolder");
        registry.Register<DistanceCounterPresenter>("Keelhart.Tidewall.Runtime.DistanceCounterPresenter");
        registry.Register<UI::WinParticlesPresenter>("Keelhart.Tidewall.Runtime.UI.WinParticlesPresenter");
        registry.Register<FakeMoving::FakeMovableBase>("Keelhart.Tidewall.Runtime.FakeMoving.FakeMovableBase");
        registry.Register<FakeMoving::RoadMoving>("Keelhart.Tidewall.Runtime.FakeMoving.RoadMoving");
        registry.Register<FakeMoving::TankMoving>("Keelhart.Tidewall.Runtime.FakeMoving.TankMoving");
        registry.Register<FakeMoving::DistanceCounter>("Keelhart.Tidewall.Runtime.FakeMoving.DistanceCounter");
        registry.Register<FakeMoving::ProgressFlagMoving>("Keelhart.Tidewall.Runtime.FakeMoving.ProgressFlagMoving");
        registry.Register<FakeMoving::FakeMovingHandler>("Keelhart.Tidewall.Runtime.FakeMoving.FakeMovingHandler");
    }

    {
        using namespace Keelhart::Tidewall::Runtime;
        using namespace Towers::Projectiles;
        // Projectile and Laser kinds both reach BulletHandler::InitVisual as a BulletBase. The
        // handler tells a Rocket from other projectiles with dynamic_cast and not by these names,
        // so editing a string here does not change which kinds deal area damage.
        registry.Register<BulletBase>("Keelhart.Tidewall.Runtime.Towers.Projectiles.BulletBase");
        registry.Register<Projectile>("Keelhart.Tidewall.Runtime.Towers.Projectiles.Projectile");
        registry.Register<Bullet>("Keelhart.Tidewall.Runtime.Towers.Projectiles.Bullet");
        registry.Register<AnnihilationBullet>("Keelhart.Tidewall.Runtime.Towers.Projectiles.AnnihilationBullet");
        registry.Register<PierceBullet>("Keelhart.Tidewall.Runtime.Towers.Projectiles.PierceBullet");
        registry.Register<Rocket>("Keelhart.Tidewall.Runtime.Towers.Projectiles.Rocket");
        registry.Register<Laser>("Keelhart.Tidewall.Runtime.Towers.Projectiles.Laser");
        using namespace Towers::Visual;
        registry.Register<VisualBase>("Keelhart.Tidewall.Runtime.Towers.Visual.VisualBase");
        registry.Register<TowerVisual>("Keelhart.Tidewall.Runtime.Towers.Visual.TowerVisual");
        registry.Register<BulletVisual>("Keelhart.Tidewall.Runtime.Towers.Visual.BulletVisual");
        registry.Register<BeamEffect>("Keelhart.Tidewall.Runtime.Towers.Visual.BeamEffect");
        registry.Register<LaserVisual>("Keelhart.Tidewall.Runtime.Towers.Visual.LaserVisual");
        // This type and the next two lie directly in Runtime, so the Towers::Visual directive
        // above adds nothing to their strings. The first two name their fields in Bind;
        // BulletBoundsTrigger declares no fields and has no Bind.
        registry.Register<MovableObject>("Keelhart.Tidewall.Runtime.MovableObject");
        registry.Register<BulletHandler>("Keelhart.Tidewall.Runtime.BulletHandler");
        registry.Register<BulletBoundsTrigger>("Keelhart.Tidewall.Runtime.BulletBoundsTrigger");

        using namespace Enemies::Enemy;
        // Enemy is a namespace here, so the string has both parts, as in
        // Enemies.Enemy.EnemyHandler. EnemiesHandler in the earlier block is a different type
        // under Enemies.EnemiesHandler, and the two are easy to mix up when a line is copied.
        registry.Register<DeathAnimation>("Keelhart.Tidewall.Runtime.Enemies.Enemy.DeathAnimation");
        registry.Register<HpBar>("Keelhart.Tidewall.Runtime.Enemies.Enemy.HpBar");
        registry.Register<EnemyHandler>("Keelhart.Tidewall.Runtime.Enemies.Enemy.EnemyHandler");

        using namespace AIFieldOfView;
        registry.Register<TargetsContainer>("Keelhart.Tidewall.Runtime.AIFieldOfView.TargetsContainer");
        registry.Register<FieldOfView>("Keelhart.Tidewall.Runtime.AIFieldOfView.FieldOfView");
        registry.Register<AIShooting>("Keelhart.Tidewall.Runtime.AIFieldOfView.AIShooting");
        registry.Register<Configurations::TowersShootingConfig>(
            "Keelhart.Tidewall.Runtime.Configurations.TowersShootingConfig");
        using namespace Towers::Shooting;
        registry.Register<TowerShootingSettingsBase>(
            "Keelhart.Tidewall.Runtime.Towers.Shooting.TowerShootingSettingsBase");
        registry.Register<BulletShootingSettings>("Keelhart.Tidewall.Runtime.Towers.Shooting.BulletShootingSettings");
        registry.Register<LaserShootingSettings>("Keelhart.Tidewall.Runtime.Towers.Shooting.LaserShootingSettings");
        registry.Register<TowerShooting>("Keelhart.Tidewall.Runtime.Towers.Shooting.TowerShooting");
        registry.Register<Configurations::TowersConfig>("Keelhart.Tidewall.Runtime.Configurations.TowersConfig");
        registry.Register<Pools::PoolProviders::BulletPoolProvider>(
            "Keelhart.Tidewall.Runtime.Pools.PoolProviders.BulletPoolProvider");
        registry.Register<Pools::PoolProviders::EnemyPoolProvider>(
            "Keelhart.Tidewall.Runtime.Pools.PoolProviders.EnemyPoolProvider");
        registry.Register<Configurations::WaveConfig>("Keelhart.Tidewall.Runtime.Configurations.WaveConfig");
    }
    {
        using namespace Keelhart::Tidewall::Runtime::Pendulum;
        // Range and Arrow are very general names, so Pendulum is opened in a block of its own and
        // they go out of view again at its end.
        registry.Register<RangeInfo>("Keelhart.Tidewall.Runtime.Pendulum.RangeInfo");
        registry.Register<PendulumSettings>("Keelhart.Tidewall.Runtime.Pendulum.PendulumSettings");
        registry.Register<Range>("Keelhart.Tidewall.Runtime.Pendulum.Range");
        registry.Register<RangesHandler>("Keelhart.Tidewall.Runtime.Pendulum.RangesHandler");
        registry.Register<Arrow>("Keelhart.Tidewall.Runtime.Pendulum.Arrow");
        registry.Register<PendulumHandler>("Keelhart.Tidewall.Runtime.Pendulum.PendulumHandler");
    }
    {
        using namespace ::Core::Input;
        // This is the global Core, so the strings start at Core.Input with no Keelhart part.
        // Providers and Readers are separate namespaces: SwipeInputProvider and SwipeInputReader
        // are two types, and each needs its own line.
        registry.Enum<ControlType>("Core.Input.ControlType");
        registry.Register<InputConfig>("Core.Input.InputConfig");
        registry.Register<Providers::SwipeInputProvider>("Core.Input.Providers.SwipeInputProvider");
        registry.Register<Providers::TapInputProvider>("Core.Input.Providers.TapInputProvider");
        registry.Register<Providers::HoldInputProvider>("Core.Input.Providers.HoldInputProvider");
        registry.Register<Joystick::JoystickInputProvider>("Core.Input.Joystick.JoystickInputProvider");
        registry.Register<Readers::TouchInputReader>("Core.Input.Readers.TouchInputReader");
        registry.Register<Readers::SwipeInputReader>("Core.Input.Readers.SwipeInputReader");
        registry.Register<Readers::KeyInputReader>("Core.Input.Readers.KeyInputReader");
        registry.Register<::Utils::KeyListener>("Utils.KeyListener");
    }

    {
        using namespace Keelhart::Tidewall::Runtime::Bonuses;
        registry.Register<BonusInfo>("Keelhart.Tidewall.Runtime.Bonuses.BonusInfo");
        // The string follows the namespace of the type and not the block it stands in, so it says
        // Configurations although its neighbours say Bonuses.
        registry.Register<Keelhart::Tidewall::Runtime::Configurations::BonusesConfig>(
            "Keelhart.Tidewall.Runtime.Configurations.BonusesConfig");
        registry.Register<Popups::PopupHolder>("Keelhart.Tidewall.Runtime.Bonuses.Popups.PopupHolder");
        registry.Register<Popups::BonusPopup>("Keelhart.Tidewall.Runtime.Bonuses.Popups.BonusPopup");
        registry.Register<Popups::CoinsBonusPopup>("Keelhart.Tidewall.Runtime.Bonuses.Popups.CoinsBonusPopup");
        registry.Register<Popups::UpgradesPopup>("Keelhart.Tidewall.Runtime.Bonuses.Popups.UpgradesPopup");
        registry.Register<CoinsPositionInfo>("Keelhart.Tidewall.Runtime.Bonuses.CoinsPositionInfo");
        registry.Register<CoinsPositionSetter>("Keelhart.Tidewall.Runtime.Bonuses.CoinsPositionSetter");
        registry.Register<BonusItemBase>("Keelhart.Tidewall.Runtime.Bonuses.BonusItemBase");
        registry.Register<AddCoinBonus>("Keelhart.Tidewall.Runtime.Bonuses.AddCoinBonus");
        registry.Register<UpgradeManyBonus>("Keelhart.Tidewall.Runtime.Bonuses.UpgradeManyBonus");
        registry.Register<UpgradeOneBonus>("Keelhart.Tidewall.Runtime.Bonuses.UpgradeOneBonus");
        registry.Register<UpgradeRocket>("Keelhart.Tidewall.Runtime.Bonuses.UpgradeRocket");
        registry.Register<BonusesHandler>("Keelhart.Tidewall.Runtime.Bonuses.BonusesHandler");
        registry.Register<BonusesDespawnTrigger>("Keelhart.Tidewall.Runtime.Bonuses.BonusesDespawnTrigger");
    }

    // Past the last block only the three function-level directives are in force: App,
    // Configurations and Data::Towers. The remaining types are therefore written with their whole
    // path.
    registry.Register<Keelhart::Tidewall::Runtime::Creative::HandSimulator>(
        "Keelhart.Tidewall.Runtime.Creative.HandSimulator");
    registry.Register<Keelhart::Tidewall::Runtime::SwitchVisualHandler>(
        "Keelhart.Tidewall.Runtime.SwitchVisualHandler");
    registry.Register<Quillfern::Conditions::ConditionBase>("Quillfern.Conditions.ConditionBase");
    // The interface goes in through Class, and FreeSphereCondition names it with .Base.
    // ConditionBase above lies in another namespace, and no .Base in this list ties it to either
    // of them.
    registry.Class<Quillfern::PowerUps::IPositionCondition>("Quillfern.PowerUps.IPositionCondition");
    registry.Register<Quillfern::PowerUps::FreeSphereCondition>("Quillfern.PowerUps.FreeSphereCondition")
        .Base<Quillfern::PowerUps::IPositionCondition>();
    // This Misc is the one inside Keelhart, while the damage block uses the global Misc. The
    // prefixes Keelhart.Misc and Misc therefore stand for different namespaces and must not be
    // merged.
    registry.Register<Keelhart::Misc::TargetParticles>("Keelhart.Misc.TargetParticles");
    registry.Register<Keelhart::Tidewall::Runtime::Towers::Visual::EffectPart>(
        "Keelhart.Tidewall.Runtime.Towers.Visual.EffectPart");
    registry.Register<Keelhart::Tidewall::Runtime::Towers::Visual::EffectVisual>(
        "Keelhart.Tidewall.Runtime.Towers.Visual.EffectVisual");
}

} // namespace Tidewall
