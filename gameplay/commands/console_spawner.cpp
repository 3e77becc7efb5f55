/*
 * Puts the developer console into the scene as the spawner is created. The switches are read at
 * that moment only, so changing them later neither adds nor removes a console.
 */
#include "gameplay/commands/console_spawner.h"

#include "engine/application.h"
#include "engine/types/type_registry.h"

namespace Keelhart::Commands::Configuration {

bool ConsoleConfig::EnableDebugConsole() const
{
    // _enableDebugConsole can force the console on in an editor, but clearing it does not turn the
    // console off in a development build while _isAutoEnableIfDebugBuild is set.
    return (_isAutoEnableIfDebugBuild && ::Engine::Application::IsDevelopmentBuild() &&
            !::Engine::Application::IsEditor()) ||
           _enableDebugConsole;
}

void ConsoleConfig::Bind(::Engine::TypeBuilder<ConsoleConfig>& type)
{
    type.Field("_enableDebugConsole", &ConsoleConfig::_enableDebugConsole);
    type.Field("_isAutoEnableIfDebugBuild", &ConsoleConfig::_isAutoEnableIfDebugBuild);
}

} // namespace Keelhart::Commands::Configuration

namespace Keelhart::Commands {

void ConsoleSpawner::OnCreated()
{
    if (!Configuration::ConsoleConfig::Instance()->EnableDebugConsole()) return;
    _template->Instantiate(_parent.Get());
}

void ConsoleSpawner::Bind(::Engine::TypeBuilder<ConsoleSpawner>& type)
{
    type.Field("_template", &ConsoleSpawner::_template);
    type.Field("_parent", &ConsoleSpawner::_parent);
}

} // namespace Keelhart::Commands
