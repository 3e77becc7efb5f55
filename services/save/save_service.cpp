/*
 * Holds the failure handling that the Save and Load templates share, turning errors into log
 * entries that name the key.
 */
#include "services/save/save_service.h"

#include "engine/log.h"

namespace Keelhart::Modules::Saving::Runtime::Interfaces {

void ISaveService::ReportUnreadable(std::string_view key, std::string_view reason)
{
    Engine::Log::Error("Save: the value of '" + std::string(key) + "' cannot be read (" + std::string(reason) +
                       "); the default is used");
}

std::optional<UntypedValue> ISaveService::BoxFor(std::string_view key, const std::function<UntypedValue()>& box)
{
    // Save boxes its value inside `box`, so a conversion that throws ends as an empty result and
    // Save returns false before SaveValue is reached.
    try {
        return box();
    } catch (const std::exception& error) {
        Engine::Log::Error("Save: the value of '" + std::string(key) + "' cannot be stored: " + error.what());
        return std::nullopt;
    }
}

} // namespace Keelhart::Modules::Saving::Runtime::Interfaces
