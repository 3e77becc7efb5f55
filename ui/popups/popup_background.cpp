/*
 * Passes a popup's opening and closing on to the events authored on the background, and looks up
 * its CanvasGroup once, at creation.
 */
#include "ui/popups/popup_background.h"

#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

namespace Core::UI::Popups {

void PopupBackground::OnCreated()
{
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
}

void PopupBackground::OnOpen()
{
    Callbacks.OnOpen.Invoke();
}

void PopupBackground::OnClose()
{
    Callbacks.OnClose.Invoke();
}

void PopupBackground::Bind(Engine::TypeBuilder<PopupBackground>& type)
{
    type.Field("Button", &PopupBackground::Button).Field("Callbacks", &PopupBackground::Callbacks);
}

} // namespace Core::UI::Popups
