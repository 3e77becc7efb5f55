#include "core/configuration/object_config.h"

#include "core/configuration/object_config_factory.h"

namespace Keelhart::Modules::Configuration::Runtime::SO {

Factory::IConfigFactory& ObjectConfig<void>::GetFactory()
{
    static Factory::ObjectConfigFactory factory;
    return factory;
}

::Engine::Ref<ObjectConfig<>> ObjectConfig<void>::GetConfig(const ::Engine::TypeInfo& type)
{
    return GetFactory().CreateAndLoad(type);
}

} // namespace Keelhart::Modules::Configuration::Runtime::SO
