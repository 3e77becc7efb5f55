/*
 * Shows the prompt for the configured input type, pauses the game once it has faded in, and ends
 * on the next press. _isStarted marks a running tutorial and _paused records whether this popup
 * has toggled the pause, so the two toggles stay paired. Start, end, pause and unpause each return
 * early when there is nothing to do, which lets several callers reach them.
 */
#include "ui/popups/game/tutorial_popup.h"

#include "engine/input/input.h"
#include "engine/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_registry.h"
#include "engine/ui/canvas.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

namespace Core::UI::Popups {

namespace {
using EventSystem::Runtime::Core::Managers::EventManager;
} // namespace

void TutorialPopup::OnStart()
{
    StartTutorial();
    // A close that did not come from EndTutorial still has to end the tutorial and lift the pause.
    Callbacks.Closed.AddListener(Engine::Delegate<>(this, &TutorialPopup::OnClosed));
}

void TutorialPopup::OnFrame()
{
    if (_isStarted && Engine::Input::GetMouseButtonDown(0)) EndTutorial();
}

void TutorialPopup::OnDestroyed()
{
    // The fade must not go on driving the panel for a popup that is gone.
    _fade.Kill();
    Popup::OnDestroyed();
}

void TutorialPopup::StartTutorial()
{
    // OnStart and a bound OnOpened can both arrive here; the second call does nothing.
    if (_isStarted) return;
    ShowControlPrompt(::Core::Input::InputConfig::Instance()->Type);
    _isStarted = true;
    Started.Invoke();
}

void TutorialPopup::EndTutorial()
{
    if (!_isStarted) return;
    _fade.Kill();
    Unpause();
    // Cleared before Close, because closing can come back through OnClosed, and that call must
    // return early. Otherwise Ended could be raised twice.
    _isStarted = false;
    Close();
    Ended.Invoke();
}

void TutorialPopup::ShowControlPrompt(::Core::Input::ControlType type)
{
    const ControlPrompt* prompt = GetPromptByType(type);
    if (prompt == nullptr || !prompt->panel) return;
    Engine::CanvasGroup& panel = *prompt->panel;
    // Made transparent before it is activated, so the panel does not appear at full strength
    // before the fade.
    panel.SetAlpha(0.0f);
    panel.GetSceneObject().SetActive(true);
    _fade.Kill();
    // The callback holds a Ref and tests it, as the popup may be destroyed before the fade
    // completes.
    _fade = Engine::Tweens::Fade(panel, 1.0f, _animationDuration).OnComplete([self = Engine::Ref<TutorialPopup>(this)] {
        if (TutorialPopup* popup = self.Get()) popup->PromptShown();
    });
}

const TutorialPopup::ControlPrompt* TutorialPopup::GetPromptByType(::Core::Input::ControlType type) const
{
    // With two entries of the same type, the earlier one wins.
    for (const ControlPrompt& prompt : _controlPrompts)
        if (prompt.type == type) return &prompt;
    return nullptr;
}

void TutorialPopup::DisableAllControlPrompts()
{
    for (const ControlPrompt& prompt : _controlPrompts)
        if (prompt.panel) prompt.panel->GetSceneObject().SetActive(false);
}

void TutorialPopup::PromptShown()
{
    if (_isStarted) Pause();
}

void TutorialPopup::Pause()
{
    if (_paused) return;
    _paused = true;
    // Pause and Unpause raise the same event, since it is a toggle; _paused alone tells them
    // apart.
    EventManager::Invoke(MainEnumEvent::Pause);
}

void TutorialPopup::Unpause()
{
    if (!_paused) return;
    _paused = false;
    EventManager::Invoke(MainEnumEvent::Pause);
}

void TutorialPopup::Bind(Engine::TypeBuilder<TutorialPopup>& type)
{
    type.Field("_controlPrompts", &TutorialPopup::_controlPrompts)
        .Field("_animationDuration", &TutorialPopup::_animationDuration)
        .Method("StartTutorial", &TutorialPopup::StartTutorial)
        .Method("EndTutorial", &TutorialPopup::EndTutorial)
        .Method("OnOpened", &TutorialPopup::OnOpened)
        .Method("OnClosed", &TutorialPopup::OnClosed)
        .Method("DisableAllControlPrompts", &TutorialPopup::DisableAllControlPrompts)
        .Method("Pause", &TutorialPopup::Pause)
        .Method("Unpause", &TutorialPopup::Unpause);
}

} // namespace Core::UI::Popups
