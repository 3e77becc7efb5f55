/*
 * Carries a popup from its first frame to its destruction. OnFirstFrame starts the root provider's
 * show, and the completion callback lands in ShowCompleted. Close and CloseMute lead to RunClose,
 * which hides the root and ends in CloseActions. The showing flag joins the two halves: while it
 * is set a close is only recorded, and ShowCompleted runs it later. CloseWithTransition stands
 * apart and only reports a name to its subscribers.
 */
#include "ui/popups/popup.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "services/sound/sound_player.h"
#include "ui/popups/popup_background.h"
#include "ui/root_providers/transform_root.h"
#include "ui/screens/base_screen.h"

#include <algorithm>

namespace Keelhart::UI::Popups::Abstract {

using Core::UI::Popups::PopupBackground;
using Core::UI::Screens::Base::BaseScreen;

void Popup::StateEvents::InvokeCloseWithCallback(const std::string& transition) const
{
    if (ClosedByCondition.Count() > 0) ClosedByCondition.Invoke(transition);
}

Popup::Popup() : _root(std::make_shared<Halvek::Toolkit::RootProviders::Runtime::DifferentTypes::TransformRoot>()) {}

Popup::~Popup() = default;

BaseScreen* Popup::GetParentScreen() const
{
    return parentScreen.Get();
}

void Popup::SetParentScreen(BaseScreen* screen)
{
    parentScreen = screen;
}

PopupBackground* Popup::GetBackground() const
{
    return background.Get();
}

void Popup::SetBackground(PopupBackground* value)
{
    background = value;
}

void Popup::OnCreated()
{
    OnAwake();
}

void Popup::OnFirstFrame()
{
    // Closed before its first frame: it is on its way out and shows nothing.
    if (finished) return;
    if (!_root) {
        Callbacks.OnOpen();
        OnStart();
        Engine::Log::Error("root provider equal null");
        return;
    }
    if (!_root->IsActive()) {
        // Set before Show, not after: if the show completes inside the call, ShowCompleted has
        // already cleared the flag, and setting it afterwards would leave later closes queued.
        showing = true;
        // The callback can arrive after the popup is gone, so it holds a Ref, which then reads
        // null, instead of a bare this.
        Engine::Ref<Popup> self(this);
        try {
            _root->Show([self] {
                if (Popup* popup = self.Get()) popup->ShowCompleted();
            });
        } catch (...) {
            showing = false; // a show that failed must not hold a close back
            throw;
        }
    }
    OnStart();
}

void Popup::ShowCompleted()
{
    showing = false;
    // Opened goes out before a queued close runs, so listeners get Opened and then Closed, never
    // the reverse.
    Callbacks.OnOpen();
    if (closeQueued) {
        closeQueued = false;
        RunClose(queuedInternalClose);
    }
}

void Popup::Close()
{
    if (_isClosed) return;
    // Raised before the close runs, so a callback that calls Close again stops at the check above.
    // It is also true while a close is still queued, well before the popup is gone.
    _isClosed = true;
    CloseMute(false);
    Keelhart::Modules::Sound::Runtime::Core::SoundPlayer::PlaySoundFx("Click");
}

void Popup::Close(bool /*isInternalClose*/)
{
    Close();
}

void Popup::CloseMute(bool isInternalClose)
{
    if (showing) {
        // Neither shown nor hidden yet: hide once the show has completed.
        closeQueued = true;
        // The last request decides: Close() followed by CloseMute(true) during the show is
        // replayed as internal, so ClosedByDefault is skipped.
        queuedInternalClose = isInternalClose;
        return;
    }
    RunClose(isInternalClose);
}

void Popup::RunClose(bool isInternalClose)
{
    if (!parentScreen) parentScreen = BaseScreen::Instance();
    if (PopupBackground* popupBackground = background.Get()) popupBackground->OnClose();
    Engine::Ref<Popup> self(this);
    auto actions = [self, isInternalClose] {
        if (Popup* popup = self.Get()) popup->CloseActions(isInternalClose);
    };
    // A root that is not shown has nothing to hide: the close completes now rather than never.
    if (!_root || !_root->IsActive())
        actions();
    else
        _root->Hide(actions);
}

void Popup::CloseActions(bool isInternalClose)
{
    // Marks the popup as done before any listener runs; OnFirstFrame checks it so that a popup
    // closed early never starts.
    finished = true;
    Callbacks.OnClose();
    if (!isInternalClose) Callbacks.ClosedByDefault.Invoke();
    Engine::Destroy(&GetSceneObject());
}

void Popup::CloseWithTransition(const std::string& transition)
{
    const auto& names = Callbacks.CloseCallbacks;
    if (std::find(names.begin(), names.end(), transition) == names.end())
        Engine::Log::Error(transition + " not found in the popup");
    Callbacks.InvokeCloseWithCallback(transition);
}

void Popup::Bind(Engine::TypeBuilder<Popup>& type)
{
    // Close has two overloads, so the cast picks the one without arguments.
    type.Field("_root", &Popup::_root)
        .Field("Callbacks", &Popup::Callbacks)
        .Method("Close", static_cast<void (Popup::*)()>(&Popup::Close))
        .Method("CloseMute", &Popup::CloseMute)
        .Method("CloseWithTransition", &Popup::CloseWithTransition);
}

} // namespace Keelhart::UI::Popups::Abstract
