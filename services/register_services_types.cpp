#include "services/register_services_types.h"

#include "engine/types/type_registry.h"
#include "services/asset_events/game_event.h"
#include "services/asset_events/game_event_listener.h"
#include "services/asset_events/game_event_sender.h"
#include "services/asset_events/game_variable.h"
#include "services/events/toolkit/event_listener_view.h"
#include "services/events/toolkit/listener_views.h"
#include "services/events/toolkit/toolkit_game_event.h"
#include "services/save/file_save_service.h"
#include "services/save/preferences_save_service.h"
#include "services/save/save_config.h"

namespace Tidewall {

void RegisterServicesTypes(Engine::TypeRegistry& registry)
{
    {
        using namespace Keelhart::Modules::Saving::Runtime;
        registry.Class<Interfaces::IRawSaveService>("Keelhart.Modules.Saving.Runtime.Interfaces.IRawSaveService");
        registry
            .Class<Services::PreferencesSaveService>("Keelhart.Modules.Saving.Runtime.Services.PreferencesSaveService")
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
    {
        using namespace Utils::SO::Events;
        registry.Class<Void>("Utils.SO.Events.Void");
        registry.Register<VoidEvent>("Utils.SO.Events.VoidEvent");
        registry.Register<IntEvent>("Utils.SO.Events.IntEvent");
        registry.Register<BoolEvent>("Utils.SO.Events.BoolEvent");
        registry.Register<VoidListener>("Utils.SO.Events.VoidListener");
        registry.Register<IntListener>("Utils.SO.Events.IntListener");
        registry.Register<BoolListener>("Utils.SO.Events.BoolListener");
        registry.Register<Senders::DifferentTypes::VoidSender>("Utils.SO.Events.Senders.DifferentTypes.VoidSender");
        using namespace Utils::ScriptableVariables;
        registry.Register<IntVariable>("Utils.ScriptableVariables.IntVariable");
        registry.Register<FloatVariable>("Utils.ScriptableVariables.FloatVariable");
    }
    {
        using namespace EventSystem::Integrations::Toolkit;
        using Keelhart::Modules::Events::Integrations::Toolkit::Registration::Senders::VoidSender;
        registry.Class<SO::Structs::Void>("EventSystem.Integrations.Toolkit.SO.Structs.Void");
        registry.Register<SO::Events::VoidGameEvent>("EventSystem.Integrations.Toolkit.SO.Events.VoidGameEvent");
        registry.Register<VoidListenerView>("EventSystem.Integrations.Toolkit.VoidListenerView");
        registry.Register<VoidSender>("Keelhart.Modules.Events.Integrations.Toolkit.Registration.Senders.VoidSender");
        registry.Class<ListenerContainer>("EventSystem.Runtime.Core.Registration.IEventListenerContainer");
        registry.Register<SingleEventContainer>("EventSystem.Integrations.Toolkit.SingleEventContainer")
            .Base<ListenerContainer>();
        registry.Register<GameEventContainer>("EventSystem.Integrations.Toolkit.GameEventContainer")
            .Base<ListenerContainer>();
        registry.Register<EventListenerView>("EventSystem.Integrations.Toolkit.EventListenerView");
    }
}

} // namespace Tidewall
