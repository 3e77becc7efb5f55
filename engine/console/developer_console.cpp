#include "engine/console/developer_console.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace Engine::Console {

namespace {
constexpr size_t MaxHistory = 200;
}

void DeveloperConsole::OnCreated()
{
    if (current && current.Get() != this) {
        duplicate = true;
        Destroy(&GetSceneObject());
    }
}

void DeveloperConsole::OnEnabled()
{
    if (!duplicate) current = this;
}

void DeveloperConsole::OnDisabled()
{
    if (current.Get() == this) current.Reset();
}

CommandResult DeveloperConsole::Execute(std::string_view line)
{
    std::string text(line);
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return {};
    if (history.empty() || history.back() != text) history.push_back(text);
    if (history.size() > MaxHistory) history.erase(history.begin());
    Log::Info("> " + text);
    CommandResult result = CommandRegistry::Main().Execute(text);
    if (!result.ok)
        Log::Error(result.text);
    else if (result.hasValue)
        Log::Info(result.text);
    return result;
}

} // namespace Engine::Console
