#include "gameplay/register_gameplay_types.h"

#include "engine/types/type_registry.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/pools/pools_handler.h"
#include "gameplay/progress/towers_data.h"
#include "gameplay/startup/app_configs.h"
#include "gameplay/startup/level_configs.h"
#include "gameplay/startup/main_event_components.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/startup/runtime_dispatcher.h"

namespace Tidewall {

void RegisterGameplayTypes(Engine::TypeRegistry& registry)
{
    registry.Enum<MainEnumEvent>("MainEnumEvent")
        .Value("NextLevel", MainEnumEvent::NextLevel)
        .Value("Restart", MainEnumEvent::Restart)
        .Value("Win", MainEnumEvent::Win)
        .Value("Fail", MainEnumEvent::Fail)
        .Value("Pause", MainEnumEvent::Pause)
        .Value("Clear", MainEnumEvent::Clear)
        .Value("PrepareLevel", MainEnumEvent::PrepareLevel)
        .Value("PreparePlayer", MainEnumEvent::PreparePlayer)
        .Value("PrepareGame", MainEnumEvent::PrepareGame)
        .Value("GeneratePlayer", MainEnumEvent::GeneratePlayer)
        .Value("SetFinishPoint", MainEnumEvent::SetFinishPoint);
    registry.Enum<GameStatesEM>("GameStatesEM")
        .Value("Paused", GameStatesEM::Paused)
        .Value("EndGame", GameStatesEM::EndGame)
        .Value("StartGame", GameStatesEM::StartGame)
        .Value("OnWin", GameStatesEM::OnWin)
        .Value("OnFail", GameStatesEM::OnFail);
    registry.Enum<PopupsEnum>("PopupsEnum")
        .Value("OpenStartGame", PopupsEnum::OpenStartGame)
        .Value("OpenLosePopup", PopupsEnum::OpenLosePopup)
        .Value("OpenWinPopup", PopupsEnum::OpenWinPopup);
    registry.Enum<GenerateEnumEM>("GenerateEnumEM")
        .Value("Generate", GenerateEnumEM::Generate)
        .Value("Update", GenerateEnumEM::Update)
        .Value("SetPlayer", GenerateEnumEM::SetPlayer);
    registry.Enum<CameraEM>("CameraEM").Value("StopShake", CameraEM::StopShake).Value("StartShake", CameraEM::StartShake);
    registry.Enum<MainEvents>("MainEvents")
        .Value("Clear", MainEvents::Clear)
        .Value("PreparePlayer", MainEvents::PreparePlayer)
        .Value("PrepareLevel", MainEvents::PrepareLevel)
        .Value("PrepareGame", MainEvents::PrepareGame)
        .Value("GameStarted", MainEvents::GameStarted)
        .Value("GameEnded", MainEvents::GameEnded);
    {
        using Keelhart::Tidewall::Runtime::UI::UiEvents;
        registry.Enum<UiEvents>("Keelhart.Tidewall.Runtime.UI.UiEvents")
            .Value("ShowLevelWinParticles", UiEvents::ShowLevelWinParticles);
        using Keelhart::Tidewall::Runtime::Creative::CreativeEvents;
        registry.Enum<CreativeEvents>("Keelhart.Tidewall.Runtime.Creative.CreativeEvents")
            .Value("HandClick", CreativeEvents::HandClick)
            .Value("HandHold", CreativeEvents::HandHold)
            .Value("HandRelease", CreativeEvents::HandRelease);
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

    using namespace Keelhart::Tidewall::Runtime::Data::Towers;
    registry.Register<TowerCellData>("Keelhart.Tidewall.Runtime.Data.Towers.TowerCellData");
    registry.Register<BoughtTowersSavingArray>("Keelhart.Tidewall.Runtime.Data.Towers.BoughtTowersSavingArray");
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
    }
    {
        using namespace Keelhart::Tidewall::Runtime::Pools;
        registry.Register<PoolableObject>("Keelhart.Tidewall.Runtime.Pools.PoolableObject");
        registry.Register<PoolProviderBase>("Keelhart.Tidewall.Runtime.Pools.PoolProviderBase");
        registry.Register<PoolsHandler>("Keelhart.Tidewall.Runtime.Pools.PoolsHandler");
    }
}

} // namespace Tidewall
