// popup_background.h: the full-screen layer a screen creates under each popup.
//
// - OnOpen / OnClose invoke the authored events; they drive the background's look and its removal
//   (no code destroys a background: the template binds its OnClose to whatever removes it).
// - Button covers the screen; the screen binds the popup's Close to it unless asked not to.
#pragma once

#include "engine/component.h"
#include "engine/types/bound_event.h"
#include "engine/types/type_registry.h"

namespace Engine {
class Button;
class CanvasGroup;
} // namespace Engine

namespace Core::UI::Popups {

class PopupBackground final : public Engine::Behaviour {
    ENG_OBJECT(PopupBackground, Engine::Behaviour)
public:
    struct CallbackEvents {
        Engine::BoundEvent<> OnOpen;
        Engine::BoundEvent<> OnClose;
    };

    /// Invokes Callbacks.OnOpen.
    void OnOpen();
    /// Invokes Callbacks.OnClose.
    void OnClose();

    Engine::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }

    static void Bind(Engine::TypeBuilder<PopupBackground>& type);

    Engine::Ref<Engine::Button> Button;
    CallbackEvents Callbacks;

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Core::UI::Popups
