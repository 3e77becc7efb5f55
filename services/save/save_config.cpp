#include "services/save/save_config.h"

#include "core/serialization/json_serializer.h"
#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/world.h"
#include "services/save/preferences_save_service.h"

namespace Keelhart::Modules::Saving::Runtime::Configuration {

SaveConfig::SaveConfig()
    : Backend(std::make_shared<Services::PreferencesSaveService>()),
      Serializer(std::make_shared<Utils::Serialization::Serializers::JsonSerializer>())
{
}

SaveConfig& SaveConfig::Instance()
{
    static Engine::Ref<SaveConfig> loaded;
    static bool reported = false;
    if (SaveConfig* config = loaded.Get()) return *config;
    if (Engine::World::CurrentOrNull() != nullptr) {
        if (SaveConfig* asset = Engine::Resources::Load<SaveConfig>(ResourcePath)) {
            loaded = asset;
            return *asset;
        }
        if (!reported)
            Engine::Log::Error(std::string("SaveConfig: no asset at ") + ResourcePath + "; saving with the defaults");
        reported = true;
    }
    static SaveConfig defaults;
    return defaults;
}

void SaveConfig::Bind(Engine::TypeBuilder<SaveConfig>& type)
{
    type.Field("Backend", &SaveConfig::Backend).Field("Serializer", &SaveConfig::Serializer);
}

} // namespace Keelhart::Modules::Saving::Runtime::Configuration
