/*
 * Opens and closes windows placed in the scene: the controller finds one by name, activation
 * stores a close action and shows the body, and deactivation runs that action and hides the body.
 * The restart and next-level handlers only play a click and deactivate, so whatever follows a
 * press comes from the close action supplied by the opener.
 */
#include "ui/windows/windows.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "gameplay/levels/level_manager.h"
#include "services/sound/sound_player.h"

void WindowObject::Activate(std::function<void()> close)
{
    // Replaces the action of an earlier opening, even with an empty one, so a previous opener's
    // action does not run for this opening.
    storedCloseAction = std::move(close);
    if (body) body->SetActive(true);
}

void WindowObject::Deactivate()
{
    // Runs while the body has not yet been hidden by this call. The test matters because calling
    // an empty std::function throws.
    if (storedCloseAction) storedCloseAction();
    if (body) body->SetActive(false);
}

void WindowObject::Bind(::Engine::TypeBuilder<WindowObject>& type)
{
    type.Field("body", &WindowObject::body);
    type.Method("Deactivate", &WindowObject::Deactivate);
}

WindowObject* WindowController::Find(const std::string& windowName) const
{
    // Empty slots in the list are skipped, and the name must match exactly, including case.
    for (const auto& window : windows)
        if (window && window->GetSceneObject().GetName() == windowName) return window.Get();
    ::Engine::Log::Warning("WindowController: no window is named '" + windowName + "'.");
    // OpenWindow then does nothing more: neither the open action nor the close action is called.
    return nullptr;
}

void WindowController::Bind(::Engine::TypeBuilder<WindowController>& type)
{
    type.Field("windows", &WindowController::windows);
}

namespace Keelhart::UI::Windows {

using Keelhart::Modules::Sound::Runtime::Core::SoundPlayer;

void FailWindow::Initialize()
{
    // Runs from OnCreated, so the label holds the index as of creation; Activate does not refresh
    // it. The index is written unchanged, so 0 reads "Level: 0".
    if (_stage)
        _stage->SetText("Level: " +
                        std::to_string(::Keelhart::Core::Runtime::Levels::LevelManager::GetCurrentLevelIndex()));
}

void FailWindow::RestartLevel()
{
    SoundPlayer::PlaySoundFx("Click");
    Deactivate();
}

void FailWindow::WatchADAndContinue()
{
    ::Engine::Log::Error("Invoke ADS");
}

void FailWindow::Bind(::Engine::TypeBuilder<FailWindow>& type)
{
    type.Field("_stage", &FailWindow::_stage);
    type.Field("_cont", &FailWindow::_cont);
    type.Field("_lose", &FailWindow::_lose);
    type.Method("RestartLevel", &FailWindow::RestartLevel);
    type.Method("WatchADAndContinue", &FailWindow::WatchADAndContinue);
}

} // namespace Keelhart::UI::Windows

namespace Core::UI {

using Keelhart::Modules::Sound::Runtime::Core::SoundPlayer;

void WInWindow::DoubleReward()
{
    ::Engine::Log::Info("Invoke ADS");
}

void WInWindow::RestartLevel()
{
    SoundPlayer::PlaySoundFx("Click");
    Deactivate();
}

void WInWindow::NextLevel()
{
    SoundPlayer::PlaySoundFx("Click");
    Deactivate();
}

void WInWindow::Bind(::Engine::TypeBuilder<WInWindow>& type)
{
    // The registered names are plain strings: renaming a member in C++ does not change them.
    type.Field("doubleRew", &WInWindow::doubleRew);
    type.Field("Star1", &WInWindow::Star1);
    type.Field("Star2", &WInWindow::Star2);
    type.Field("Star3", &WInWindow::Star3);
    type.Field("Star1P", &WInWindow::Star1P);
    type.Field("Star2P", &WInWindow::Star2P);
    type.Field("Star3P", &WInWindow::Star3P);
    type.Field("grayStar", &WInWindow::grayStar);
    type.Field("collectedStar", &WInWindow::collectedStar);
    type.Field("levelNumber", &WInWindow::levelNumber);
    type.Field("CointsCount", &WInWindow::CointsCount);
    type.Method("DoubleReward", &WInWindow::DoubleReward);
    type.Method("RestartLevel", &WInWindow::RestartLevel);
    type.Method("NextLevel", &WInWindow::NextLevel);
}

} // namespace Core::UI
