#include "services/save/save_manager.h"

#include "services/save/save_config.h"

namespace Keelhart::Modules::Saving::Runtime {
namespace {

std::shared_ptr<Interfaces::IRawSaveService>& InternalService()
{
    static std::shared_ptr<Interfaces::IRawSaveService> service;
    return service;
}

} // namespace

Interfaces::IRawSaveService& SaveManager::Service()
{
    std::shared_ptr<Interfaces::IRawSaveService>& service = InternalService();
    if (!service) service = Configuration::SaveConfig::Instance().Backend;
    return *service;
}

void SaveManager::SetService(std::shared_ptr<Interfaces::IRawSaveService> service)
{
    InternalService() = std::move(service);
}

} // namespace Keelhart::Modules::Saving::Runtime
