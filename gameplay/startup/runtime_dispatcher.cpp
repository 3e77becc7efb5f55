/*
 * Holds the start-up hooks, which create the scene object that hosts the dispatcher and hand the
 * configured frame rate to the engine's time settings.
 */
#include "gameplay/startup/runtime_dispatcher.h"

#include "core/configuration/config_attributes.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "gameplay/startup/app_configs.h"
#include "gameplay/startup/level_configs.h"

namespace Core {

void RuntimeDispatcher::CreateUpdater()
{
    Engine::SceneObject& object = Engine::SceneObject::Create("RuntimeDispatcher");
    // Instance() is filled by this component's OnCreated, so a further call would make another
    // kept object and repoint it.
    object.AddComponent<RuntimeDispatcher>();
    Engine::SceneManager::KeepAcrossLoads(object);
}

} // namespace Core

namespace Keelhart::Core::Runtime::App {

void AppSetup::Init()
{
    SetTargetFrameRate(ApplicationConfig::Instance()->TargetFrameRate);
}

void AppSetup::SetTargetFrameRate(int frameRate)
{
    Engine::Time::SetTargetFrameRate(frameRate);
}

} // namespace Keelhart::Core::Runtime::App
