#include "services/register_services_types.h"

#include "engine/types/type_registry.h"
#include "services/save/file_save_service.h"
#include "services/save/preferences_save_service.h"
#include "services/save/save_config.h"
#include "services/pools/pool_in_game.h"
#include "services/visuals/sky_parameters.h"
#include "services/visuals/visual_config.h"
#include "services/visuals/visual_variant.h"

namespace Tidewall {

void RegisterServicesTypes(Engine::TypeRegistry& registry)
{
    using namespace Keelhart::Modules::Saving::Runtime;
    registry.Class<Interfaces::IRawSaveService>("Keelhart.Modules.Saving.Runtime.Interfaces.IRawSaveService");
    registry.Class<Services::PreferencesSaveService>("Keelhart.Modules.Saving.Runtime.Services.PreferencesSaveService")
        .Base<Interfaces::IRawSaveService>();
    registry.Enum<Data::SaveGamePath>("Keelhart.Modules.Saving.Runtime.Data.SaveGamePath")
        .Value("PersistentDataPath", Data::SaveGamePath::PersistentDataPath)
        .Value("DataPath", Data::SaveGamePath::DataPath);
    registry.Class<Services::FileSaveService>("Keelhart.Modules.Saving.Runtime.Services.FileSaveService")
        .Base<Interfaces::IRawSaveService>()
        .Field("_folderName", &Services::FileSaveService::_folderName)
        .Field("_fileFormat", &Services::FileSaveService::_fileFormat)
        .Field("_saveGameFolder", &Services::FileSaveService::_saveGameFolder);
    registry.Register<Configuration::SaveConfig>("Keelhart.Modules.Saving.Runtime.Configuration.SaveConfig");

    {
        using namespace Keelhart::Modules::Pooling::Runtime;
        registry.Register<PoolableSceneObject>("Keelhart.Modules.Pooling.Runtime.PoolableSceneObject");
        registry.Register<PoolBehaviorBase>("Keelhart.Modules.Pooling.Runtime.PoolBehaviorBase");
        registry.Register<PoolBeacon>("Keelhart.Modules.Pooling.Runtime.PoolBeacon");
    }
    {
        using namespace Keelhart::Modules::Visual::Runtime;
        registry.Register<VisualData>("Keelhart.Modules.Visual.Runtime.VisualData");
        registry.Register<UnlockableVisualData>("Keelhart.Modules.Visual.Runtime.UnlockableVisualData");
        registry.Register<VisualConfig>("Keelhart.Modules.Visual.Runtime.VisualConfig");
        registry.Register<VisualVariant>("Keelhart.Modules.Visual.Runtime.VisualVariant");
        registry.Register<VisualSwitcher>("Keelhart.Modules.Visual.Runtime.VisualSwitcher");
        registry.Register<SkyColorParameters>("Keelhart.Modules.Visual.Runtime.SkyColorParameters");
        registry.Register<SkyParameters>("Keelhart.Modules.Visual.Runtime.SkyParameters");
        registry.Register<FogParameters>("Keelhart.Modules.Visual.Runtime.FogParameters");
        registry.Register<SkyboxHandler>("Keelhart.Modules.Visual.Runtime.SkyboxHandler");
    }
}

} // namespace Tidewall
