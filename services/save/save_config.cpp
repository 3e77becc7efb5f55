/*
 * Supplies the default back end and serializer and makes both fields known to the type system, so
 * that an asset can replace either one.
 */
#include "services/save/save_config.h"

#include "core/configuration/config_attributes.h"
#include "core/serialization/json_serializer.h"
#include "services/save/preferences_save_service.h"

namespace Keelhart::Modules::Saving::Runtime::Configuration {

SaveConfig::SaveConfig()
    : Backend(std::make_shared<Services::PreferencesSaveService>()),
      Serializer(std::make_shared<Utils::Serialization::Serializers::JsonSerializer>())
{
}

void SaveConfig::Bind(Engine::TypeBuilder<SaveConfig>& type)
{
    type.Attribute<Modules::Configuration::Runtime::Attributes::ConfigAttribute>("Saving", -1);
    // These names must match the keys in the asset's JSON; renaming one here cuts it off from
    // existing assets.
    type.Field("Backend", &SaveConfig::Backend).Field("Serializer", &SaveConfig::Serializer);
}

} // namespace Keelhart::Modules::Saving::Runtime::Configuration
