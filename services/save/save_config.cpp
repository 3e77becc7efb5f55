#include "services/save/save_config.h"

#include "core/serialization/json_serializer.h"
#include "services/save/preferences_save_service.h"

namespace Keelhart::Modules::Saving::Runtime::Configuration {

SaveConfig::SaveConfig()
    : Backend(std::make_shared<Services::PreferencesSaveService>()),
      Serializer(std::make_shared<Utils::Serialization::Serializers::JsonSerializer>())
{
}

SaveConfig& SaveConfig::Instance()
{
    static SaveConfig config;
    return config;
}

} // namespace Keelhart::Modules::Saving::Runtime::Configuration
