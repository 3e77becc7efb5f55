// console_spawner.h: whether this build has a developer console, and putting it into the scene.
//
// - ConsoleConfig (Configs/ConsoleConfig): EnableDebugConsole() is (_isAutoEnableIfDebugBuild and a
//   development build and not inside an editor) or _enableDebugConsole. So a release build has a
//   console only when the asset switches _enableDebugConsole on.
// - ConsoleSpawner instantiates its console template under _parent when it is created, if the
//   configuration allows it.
// Sections: ConsoleConfig, ConsoleSpawner
#pragma once

#include "core/configuration/object_config.h"
#include "engine/component.h"
#include "engine/resources/template.h"
#include "engine/transform.h"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Keelhart::Commands::Configuration {

class ConsoleConfig final : public Modules::Configuration::Runtime::SO::ObjectConfig<ConsoleConfig> {
    ENG_OBJECT(ConsoleConfig, Modules::Configuration::Runtime::SO::ObjectConfig<ConsoleConfig>)
public:
    bool EnableDebugConsole() const;

    static void Bind(::Engine::TypeBuilder<ConsoleConfig>& type);

private:
    bool _enableDebugConsole = false;
    bool _isAutoEnableIfDebugBuild = true;
};

} // namespace Keelhart::Commands::Configuration

namespace Keelhart::Commands {

class ConsoleSpawner final : public ::Engine::Behaviour {
    ENG_OBJECT(ConsoleSpawner, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<ConsoleSpawner>& type);

protected:
    void OnCreated() override;

private:
    ::Engine::Ref<::Engine::Template> _template;
    ::Engine::Ref<::Engine::Transform> _parent;
};

} // namespace Keelhart::Commands
