/*
 * Routes the static save calls to one shared back end, taken from SaveConfig when first needed.
 * Initialize forces that step early so that a bad configuration shows at start, and SetService
 * swaps the back end. The counter functions guard against the int maximum on both loading and
 * saving.
 */
#include "services/save/save_manager.h"

#include "engine/application.h"
#include "engine/log.h"
#include "services/save/save_config.h"

#include <limits>
#include <stdexcept>

namespace Keelhart::Modules::Saving::Runtime {
namespace {

// The function-local static is built on the first call, so it does not depend on the order of
// static initialization; returning a reference lets Service and SetService change the same
// pointer.
std::shared_ptr<Interfaces::IRawSaveService>& InternalService()
{
    static std::shared_ptr<Interfaces::IRawSaveService> service;
    return service;
}

std::string ConfigFile()
{
    return (Engine::Application::DataPath() / "Resources" / "Configs" / "SaveConfig.json").string();
}

} // namespace

Interfaces::IRawSaveService& SaveManager::Service()
{
    std::shared_ptr<Interfaces::IRawSaveService>& service = InternalService();
    if (!service) {
        // A missing asset throws the configuration loader's error to this first caller.
        const Engine::Ref<Configuration::SaveConfig>& config = Configuration::SaveConfig::Instance();
        // Either throw leaves `service` empty, so the next call tries the configuration again.
        if (!config) throw std::runtime_error(ConfigFile() + " holds no SaveConfig");
        if (!config->Backend) throw std::runtime_error(ConfigFile() + ": SaveConfig has no Backend");
        service = config->Backend;
    }
    return *service;
}

bool SaveManager::Initialize(std::string& error)
{
    try {
        std::string reason = Service().GetUnusableReason();
        if (reason.empty()) return true;
        error = ConfigFile() + ": the save back end cannot save: " + reason;
    } catch (const std::exception& caught) {
        error = caught.what();
    }
    return false;
}

void SaveManager::SetService(std::shared_ptr<Interfaces::IRawSaveService> service)
{
    // A reference obtained from Service() must not be kept across this call, which may destroy the
    // old back end.
    InternalService() = std::move(service);
}

int SaveManager::LoadCounter(std::string_view key, int defaultValue)
{
    // With a default of 0, a stored 2147483647 gives 0, while 2147483646 is returned as it is.
    int value = Load(key, defaultValue);
    if (value != std::numeric_limits<int>::max()) return value;
    Engine::Log::Warning("Save: the count '" + std::string(key) + "' holds " + std::to_string(value) +
                         ", which cannot count one more; " + std::to_string(defaultValue) + " is used");
    return defaultValue;
}

bool SaveManager::CheckCount(std::string_view key, int value)
{
    if (value != std::numeric_limits<int>::max()) return true;
    Engine::Log::Warning("Save: the count '" + std::string(key) + "' cannot reach " + std::to_string(value) +
                         "; it keeps its value");
    return false;
}

} // namespace Keelhart::Modules::Saving::Runtime
