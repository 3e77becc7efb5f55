// popup.h: the base of every dialog: a component on the root of a UI template, opened by a
// screen (BaseScreen), shown and hidden through its root provider, destroyed when it closes.
//
//   class StartGamePopup final : public Popup { ENG_OBJECT(StartGamePopup, Popup) ... };
//   popup.Close();                        // close buttons; plays "Click" once
//   popup.CloseWithTransition("Next");    // flow-graph exits
//
// Life: created (OnAwake, then the opener's onOpened) → first frame (show starts, OnStart) →
// opened (Callbacks.Opened, when the show completes) → closing (hide running) → destroyed
// (Callbacks.Closed, then ClosedByDefault unless the close was internal).
// - A root that is already active when the popup starts shows nothing and Opened is not invoked.
// - Without a root provider the popup opens and closes at once and logs "root provider equal null".
// - A close requested while the show transition runs waits for the show to end, then runs.
// - A close whose root is not shown (nothing to hide) completes at once; closed before its first
//   frame, the popup never starts.
// - The screen's stack keeps the entry of a closed popup; it reads null once the popup is destroyed.
// Sections: StateEvents, Popup
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/types/bound_event.h"
#include "engine/types/type_registry.h"
#include "ui/root_providers/root_provider.h"

#include <memory>
#include <string>
#include <vector>

namespace Core::UI::Popups {
class PopupBackground;
}
namespace Core::UI::Screens::Base {
class BaseScreen;
}

namespace Keelhart::UI::Popups::Abstract {

class Popup : public Engine::Behaviour {
    ENG_OBJECT(Popup, Engine::Behaviour)
public:
    struct StateEvents {
        Engine::BoundEvent<> Opened;          ///< the popup has finished opening
        Engine::BoundEvent<> Closed;          ///< the popup has finished closing
        Engine::BoundEvent<> ClosedByDefault; ///< the popup closed through its normal close
        /// A named exit transition was chosen (code only).
        Engine::Event<std::string> ClosedByCondition;
        /// The names of the exit transitions this popup knows.
        std::vector<std::string> CloseCallbacks;

        /// Invokes Opened.
        void OnOpen() const { Opened.Invoke(); }
        /// Invokes Closed.
        void OnClose() const { Closed.Invoke(); }
        /// Invokes ClosedByCondition with `transition` when anything is subscribed.
        void InvokeCloseWithCallback(const std::string& transition) const;
    };

    Popup();
    ~Popup() override;

    /// Closes once: later calls are ignored. Runs CloseMute(false), then plays "Click".
    void Close();
    /// The same as Close(); the flag is not passed on, so ClosedByDefault is invoked.
    void Close(bool isInternalClose);
    /// The close without the sound and without the once-only guard; an internal close skips
    /// ClosedByDefault.
    void CloseMute(bool isInternalClose);
    /// Logs "<transition> not found in the popup" when the name is not in CloseCallbacks, then
    /// reports it through ClosedByCondition. The popup itself does not close.
    void CloseWithTransition(const std::string& transition);

    StateEvents& GetCallbacks() { return Callbacks; }
    const StateEvents& GetCallbacks() const { return Callbacks; }
    void SetCallbacks(StateEvents value) { Callbacks = std::move(value); }
    Core::UI::Screens::Base::BaseScreen* GetParentScreen() const;
    void SetParentScreen(Core::UI::Screens::Base::BaseScreen* screen);
    Core::UI::Popups::PopupBackground* GetBackground() const;
    void SetBackground(Core::UI::Popups::PopupBackground* background);

    /// The root provider (may be null).
    Misc::RootProviders::Runtime::Base::RootProvider* GetRoot() const { return _root.get(); }
    /// True once the first Close has run.
    bool IsClosed() const { return _isClosed; }
    /// True while the show transition runs (a close then waits for it).
    bool IsShowing() const { return showing; }

    static void Bind(Engine::TypeBuilder<Popup>& type);

    std::shared_ptr<Misc::RootProviders::Runtime::Base::RootProvider> _root;
    StateEvents Callbacks;

protected:
    /// Runs when the popup object is created (inside the screen's OpenPopup, before onOpened).
    virtual void OnAwake() = 0;
    /// Runs before the popup's first frame, right after its show has begun.
    virtual void OnStart() = 0;

    /// The creation step: OnAwake.
    void OnCreated() final;
    /// The start step: the open sequence.
    void OnFirstFrame() final;

private:
    void ShowCompleted();
    void RunClose(bool isInternalClose);
    void CloseActions(bool isInternalClose);

    Engine::Ref<Core::UI::Screens::Base::BaseScreen> parentScreen;
    Engine::Ref<Core::UI::Popups::PopupBackground> background;
    bool _isClosed = false;
    bool showing = false;
    bool closeQueued = false;
    bool queuedInternalClose = false;
    bool finished = false; // the close actions ran; destruction follows at the frame's end
};

} // namespace Keelhart::UI::Popups::Abstract
