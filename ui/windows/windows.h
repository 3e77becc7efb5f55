// windows.h: the older window system: windows placed in the scene, opened by object name.
//
//   WindowController::Instance()->OpenWindow<FailWindow>("FailWindow", [](FailWindow* w) { ... }, onClose);
// - OpenWindow activates the first listed window whose object has the name (a missing name is
//   logged as a warning) and hands it to the open action as a T (null when it is not a T).
// - Deactivate calls the stored close action, then hides the body.
// - FailWindow and WInWindow carry the button hooks; both fill themselves (Initialize) when created.
// - BaseUI<T> initialises itself when created and disposes its subscriptions when destroyed.
// Sections: WindowObject, WindowController, FailWindow, WInWindow, BaseUI
#pragma once

#include "engine/component.h"
#include "engine/render/particle_system.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"
#include "services/events/dispose.h"

#include <functional>
#include <string>
#include <vector>

class WindowObject : public ::Engine::Behaviour {
    ENG_OBJECT(WindowObject, ::Engine::Behaviour)
public:
    /// Stores `closeAction`, shows the body, then calls `endActiveAction` with this window as a T.
    template <class T> void Activete(const std::function<void(T*)>& endActiveAction, std::function<void()> closeAction)
    {
        Activate(std::move(closeAction));
        if (endActiveAction) endActiveAction(dynamic_cast<T*>(this));
    }
    void Deactivate();

    ::Engine::Ref<::Engine::SceneObject> body;

    static void Bind(::Engine::TypeBuilder<WindowObject>& type);

protected:
    virtual void Activate(std::function<void()> closeAction);

private:
    std::function<void()> storedCloseAction;
};

class WindowController final : public ::Engine::Behaviour {
    ENG_OBJECT(WindowController, ::Engine::Behaviour)
public:
    /// The last created controller (reads null once destroyed).
    static WindowController* Instance() { return _instance.Get(); }

    template <class T>
    void OpenWindow(const std::string& windowName, const std::function<void(T*)>& openAction,
                    std::function<void()> closeAction)
    {
        if (WindowObject* window = Find(windowName)) window->Activete<T>(openAction, std::move(closeAction));
    }

    std::vector<::Engine::Ref<WindowObject>> windows;

    static void Bind(::Engine::TypeBuilder<WindowController>& type);

protected:
    void OnCreated() override { _instance = ::Engine::Ref<WindowController>(this); }

private:
    WindowObject* Find(const std::string& windowName) const;
    static inline ::Engine::Ref<WindowController> _instance;
};

namespace Keelhart::UI::Windows {

class FailWindow final : public WindowObject {
    ENG_OBJECT(FailWindow, WindowObject)
public:
    /// Writes "Level: " + the level manager's current level index into _stage.
    void Initialize();
    void RestartLevel();
    void WatchADAndContinue();

    ::Engine::Ref<::Engine::TextLabel> _stage;
    ::Engine::Ref<::Engine::SceneObject> _cont;
    ::Engine::Ref<::Engine::SceneObject> _lose;

    static void Bind(::Engine::TypeBuilder<FailWindow>& type);

protected:
    void OnCreated() override { Initialize(); }
};

} // namespace Keelhart::UI::Windows

namespace Core::UI {

class WInWindow final : public WindowObject {
    ENG_OBJECT(WInWindow, WindowObject)
public:
    void Initialize() {}
    void DoubleReward();
    void RestartLevel();
    void NextLevel();

    ::Engine::Ref<::Engine::SceneObject> doubleRew;
    ::Engine::Ref<::Engine::Image> Star1, Star2, Star3;
    ::Engine::Ref<::Engine::ParticleSystem> Star1P, Star2P, Star3P;
    ::Engine::Sprite grayStar, collectedStar;
    ::Engine::Ref<::Engine::TextLabel> levelNumber, CointsCount;

    static void Bind(::Engine::TypeBuilder<WInWindow>& type);
};

} // namespace Core::UI

template <class T> class BaseUI : public ::Engine::Behaviour {
public:
    using Base = ::Engine::Behaviour;

    std::string ID;
    T Element{};
    ::EventSystem::Runtime::Core::Dispose::EventDisposal Disposal;

protected:
    void OnCreated() override { Initialize(); }
    virtual void Initialize() = 0;
    void OnDestroyed() override { Disposal.Dispose(); }
};

/// Declared only: no members.
class UIEnums {};
