#include "gameplay/register_gameplay_types.h"

#include "engine/static_state.h"
#include "engine/types/type_registry.h"
#include "gameplay/commands/console_spawner.h"
#include "gameplay/damage/damagable_effects.h"
#include "gameplay/damage/damagable_killer.h"
#include "gameplay/damage/damagable_with_shield.h"
#include "gameplay/damage/damage_collider.h"
#include "gameplay/damage/damageable.h"
#include "gameplay/damage/ragdoll.h"
#include "gameplay/enemies/ai_config.h"
#include "gameplay/game_loop/game_logic.h"
#include "gameplay/game_loop/game_loop_delays_config.h"
#include "gameplay/game_loop/player_logic.h"
#include "gameplay/game_loop/so_game_events_provider.h"
#include "gameplay/game_loop/transform_context.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/runner/runner_level_generator.h"
#include "gameplay/pools/pools_handler.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/progress/towers_data.h"
#include "gameplay/sdk/ads_presenter.h"
#include "gameplay/sdk/analytics_events_sender.h"
#include "gameplay/startup/app_configs.h"
#include "gameplay/startup/level_configs.h"
#include "gameplay/startup/main_event_components.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/startup/runtime_dispatcher.h"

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
        Keelhart::Tidewall::Runtime::Data::ProgressData::ForgetCache();
        Keelhart::Tidewall::Runtime::Data::UpgradesData::ForgetCache();
        Keelhart::Tidewall::Runtime::Data::Towers::TowersData::ForgetCache();
    });
}

} // namespace

void RegisterGameplayTypes(Engine::TypeRegistry& registry)
{
    RegisterGameplayStatics();
    registry.Enum<MainEnumEvent>("MainEnumEvent");
    registry.Enum<GameStatesEM>("GameStatesEM");
    registry.Enum<PopupsEnum>("PopupsEnum");
    registry.Enum<GenerateEnumEM>("GenerateEnumEM");
    registry.Enum<CameraEM>("CameraEM");
    registry.Enum<MainEvents>("MainEvents");
    {
        using Keelhart::Tidewall::Runtime::UI::UiEvents;
        registry.Enum<UiEvents>("Keelhart.Tidewall.Runtime.UI.UiEvents");
        using Keelhart::Tidewall::Runtime::Creative::CreativeEvents;
        registry.Enum<CreativeEvents>("Keelhart.Tidewall.Runtime.Creative.CreativeEvents");
    }

    using namespace Keelhart::Core::Runtime::App;
    using namespace Keelhart::Tidewall::Runtime::Configurations;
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
        registry.Register<Generation::Runner::RunnerLevelGenerator>(
            "Keelhart.Core.Runtime.Levels.Generation.Runner.RunnerLevelGenerator");
        registry.Register<Generation::Runner::LegacyRunnerLevelGenerator>(
            "Keelhart.Core.Runtime.Levels.Generation.Runner.LegacyRunnerLevelGenerator");
    }

    {
        using namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils;
        registry.Enum<PeltraSDKEvents>("Keelhart.Tidewall.Runtime.PeltraSDKUtils.PeltraSDKEvents");
        registry.Enum<RewardType>("Keelhart.Tidewall.Runtime.PeltraSDKUtils.RewardType");
        registry.Register<AdsPresenter>("Keelhart.Tidewall.Runtime.PeltraSDKUtils.AdsPresenter");
        registry.Register<AnalyticsEventsSender>("Keelhart.Tidewall.Runtime.PeltraSDKUtils.AnalyticsEventsSender");
    }
    using namespace Keelhart::Tidewall::Runtime::Data::Towers;
    registry.Register<TowerCellData>("Keelhart.Tidewall.Runtime.Data.Towers.TowerCellData");
    registry.Register<BoughtTowersSavingArray>("Keelhart.Tidewall.Runtime.Data.Towers.BoughtTowersSavingArray");

    {
        using namespace Core::Damagables;
        registry.Enum<Damageable::Team>("Core.Damagables.Damageable.Team");
        registry.Class<Damageable::Events>("Core.Damagables.Damageable.Events")
            .Field("OnDead", &Damageable::Events::OnDead)
            .Field("OnTakeDamage", &Damageable::Events::OnTakeDamage)
            .Field("OnHeal", &Damageable::Events::OnHeal);
        registry.Register<Damageable>("Core.Damagables.Damageable");
        registry.Register<DamagablesEffect>("Core.Damagables.DamagablesEffect");
        using namespace Misc::Damagables;
        registry.Register<Effects::RepulsionDamagableEffect>("Misc.Damagables.Effects.RepulsionDamagableEffect");
        registry.Register<Effects::RagdollDirectionDamagableEffect>(
            "Misc.Damagables.Effects.RagdollDirectionDamagableEffect");
        registry.Register<DamageCollider>("Misc.Damagables.DamageCollider");
        registry.Register<DamagableWithShield>("Misc.Damagables.DamagableWithShield");
        registry.Register<DamagableKiller>("Misc.Damagables.DamagableKiller");
        registry.Register<Misc::Physic::Ragdoll>("Misc.Physic.Ragdoll");
        registry.Register<Cobaltine::Enemies::AIConfig>("Cobaltine.Enemies.AIConfig");
    }

    {
        using namespace Keelhart::Core::Runtime::Game;
        registry.Register<GameLoopDelaysConfig>("Keelhart.Core.Runtime.Game.GameLoopDelaysConfig");
        registry.Register<GameStateHandler>("Keelhart.Core.Runtime.Game.GameStateHandler");
        registry.Register<::Core::Game::InGameEarnedCurrency>("Core.Game.InGameEarnedCurrency");
        registry.Register<GameLogic>("Keelhart.Core.Runtime.Game.GameLogic");
        registry.Register<::Core::Game::Events::SoGameEventsProvider>("Core.Game.Events.SoGameEventsProvider");
        using namespace Keelhart::Core::Runtime::Player;
        registry.Register<Logic::SinglePlayer>("Keelhart.Core.Runtime.Player.Logic.SinglePlayer");
        registry.Register<Logic::PlayerLogic>("Keelhart.Core.Runtime.Player.Logic.PlayerLogic");
        registry.Class<Configuration::PlayerParameters>("Keelhart.Core.Runtime.Player.Configuration.PlayerParameters")
            .Field("godMode", &Configuration::PlayerParameters::godMode);
        registry.Class<::Core::Game::Configuration::GameViewParameters>("Core.Game.Configuration.GameViewParameters")
            .Field("Sky", &::Core::Game::Configuration::GameViewParameters::Sky)
            .Field("Fog", &::Core::Game::Configuration::GameViewParameters::Fog);
        using namespace Keelhart::Common::Runtime::Api::Context;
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
        registry.Register<PoolableObject>("Keelhart.Tidewall.Runtime.Pools.PoolableObject");
        registry.Register<PoolProviderBase>("Keelhart.Tidewall.Runtime.Pools.PoolProviderBase");
        registry.Register<PoolsHandler>("Keelhart.Tidewall.Runtime.Pools.PoolsHandler");
    }

    registry.Register<Keelhart::Commands::Configuration::ConsoleConfig>(
        "Keelhart.Commands.Configuration.ConsoleConfig");
    registry.Register<Keelhart::Commands::ConsoleSpawner>("Keelhart.Commands.ConsoleSpawner");
}

} // namespace Tidewall
