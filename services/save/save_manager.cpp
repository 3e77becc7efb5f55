#include "services/save/save_manager.h"

#include "services/save/save_config.h"

#include <stdexcept>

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
    if (!service) {
        // A missing asset throws the configuration loader's error to this first caller.
        std::shared_ptr<Interfaces::IRawSaveService> backend = Configuration::SaveConfig::Instance()->Backend;
        if (!backend) throw std::runtime_error("SaveConfig has no Backend");
        service = std::move(backend);
    }
    return *service;
}

void SaveManager::SetService(std::shared_ptr<Interfaces::IRawSaveService> service)
{
    InternalService() = std::move(service);
}

} // namespace Keelhart::Modules::Saving::Runtime
