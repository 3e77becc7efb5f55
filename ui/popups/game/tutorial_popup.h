// tutorial_popup.h: the control prompt of the configured input type; the game waits under it
// until a tap.
//
// - Created: every prompt panel is hidden. Started (and Opened, when bound): the prompt of
//   InputConfig.Type fades in over _animationDuration, then the game's pause is toggled on; Started
//   is raised. No prompt for the type shows nothing.
// - A press of the primary pointer ends it: the pause toggled on is toggled off again, the popup
//   closes and Ended is raised. The pause is toggled only in pairs: a tap before the fade has
//   finished (or with no prompt) ends the tutorial without touching the pause, and a fade that
//   completes after the end pauses nothing.
// Sections: ControlPrompt, TutorialPopup
#pragma once

#include "engine/event.h"
#include "engine/tween/tween.h"
#include "gameplay/input/input_config.h"
#include "ui/popups/popup.h"

#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace Core::UI::Popups {

class TutorialPopup final : public Keelhart::UI::Popups::Abstract::Popup {
    ENG_OBJECT(TutorialPopup, Keelhart::UI::Popups::Abstract::Popup)
public:
    struct ControlPrompt {
        ::Core::Input::ControlType type = ::Core::Input::ControlType::Taps;
        Engine::Ref<Engine::CanvasGroup> panel;
    };

    Engine::Event<> Started;
    Engine::Event<> Ended;

    bool IsStarted() const { return _isStarted; }

    void StartTutorial();
    void EndTutorial();
    void OnOpened() { StartTutorial(); }
    void OnClosed() { EndTutorial(); }
    void ShowControlPrompt(::Core::Input::ControlType type);
    /// The first prompt of `type`, or null.
    const ControlPrompt* GetPromptByType(::Core::Input::ControlType type) const;
    void DisableAllControlPrompts();
    /// Toggle the game's pause (MainEnumEvent.Pause).
    void Pause();
    void Unpause();

    static void Bind(Engine::TypeBuilder<TutorialPopup>& type);

    std::vector<ControlPrompt> _controlPrompts;
    float _animationDuration = 0.2f;

protected:
    void OnAwake() override { DisableAllControlPrompts(); }
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void PromptShown();

    bool _isStarted = false;
    bool _paused = false;
    Engine::Tween _fade;
};

} // namespace Core::UI::Popups
