// runtime_dispatcher.h: the persistent host of routines that must outlive scene loads, and the
// start-up hooks of the game.
//
// Start-up, in order: RuntimeDispatcher::CreateUpdater before the first scene loads (a persistent
// object with the dispatcher), then AppSetup::Init after it (frame rate from ApplicationConfig).
#pragma once

#include "engine/component.h"

namespace Core {

class RuntimeDispatcher final : public Engine::Behaviour {
    ENG_OBJECT(RuntimeDispatcher, Engine::Behaviour)
public:
    /// The dispatcher, set when it is created and never cleared (reads absent once destroyed).
    static const Engine::Ref<RuntimeDispatcher>& Instance() { return instance; }
    /// Start-up hook: a new object with a dispatcher that survives scene loads.
    static void CreateUpdater();

protected:
    void OnCreated() override { instance = Engine::Ref<RuntimeDispatcher>(this); }

private:
    static inline Engine::Ref<RuntimeDispatcher> instance;
};

} // namespace Core

namespace Keelhart::Core::Runtime::App {

class AppSetup {
public:
    /// Start-up hook: sets the target frame rate from ApplicationConfig.
    static void Init();
    static void SetTargetFrameRate(int frameRate);
};

} // namespace Keelhart::Core::Runtime::App
