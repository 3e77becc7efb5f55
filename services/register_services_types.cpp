#include "services/register_services_types.h"

#include "engine/types/type_registry.h"
#include "services/save/file_save_service.h"
#include "services/save/preferences_save_service.h"
#include "services/save/save_config.h"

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
}

} // namespace Tidewall
