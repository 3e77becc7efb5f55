/*
 * Opens popups over a background and keeps them in a stack on the screen. The OpenPopup forms in
 * the header each find a popup to copy and end in Open, which checks its inputs, creates the
 * background and the popup, wires them together and announces the result. The current screen, the
 * last background and the PopupOpened event are static, so they are shared by all screens and last
 * until ResetStatics.
 */
#include "ui/screens/base_screen.h"

#include "engine/animation/animator.h"
#include "engine/resources/template.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "ui/popups/popup_background.h"

namespace Core::UI::Screens::Base {

using Core::UI::Popups::PopupBackground;
using Core::UI::Popups::PopupsConfig;
using Keelhart::Modules::Extensions::Exceptions::NullReferenceError;

namespace {

// A button's click event may be a plain event or a designer-bound one; both take code listeners.
template <class E, class D> void AddClickListener(E& event, D listener)
{
    // Chosen at compile time: an event whose AddListener accepts this listener uses it, and other
    // event types use Add.
    if constexpr (requires { event.AddListener(listener); })
        event.AddListener(std::move(listener));
    else
        event.Add(std::move(listener));
}

} // namespace

BaseScreen& BaseScreen::RequireInstance()
{
    if (BaseScreen* screen = _instance.Get()) return *screen;
    throw NullReferenceError("[" + PopupsConfig::FullName<BaseScreen>() + "] Instance not found!");
}

void BaseScreen::OnCreated()
{
    // A later screen replaces an earlier one here, even if the earlier one is still alive.
    _instance = this;
}

Engine::SceneObject* BaseScreen::Prototype(Engine::Template* popupTemplate)
{
    Engine::SceneObject* prototype = popupTemplate ? popupTemplate->GetPrototype() : nullptr;
    if (prototype == nullptr) throw NullReferenceError("The popup template is missing or empty");
    return prototype;
}

BaseScreen::Popup& BaseScreen::Open(const Popup* templatePopup, std::function<void(Popup&)> onOpened,
                                    std::function<void()> onCloseByDefault, bool skipBlackButton, bool needFast)
{
    // Check everything first, so that a failed open leaves nothing on the screen.
    if (templatePopup == nullptr) throw NullReferenceError("The popup template is missing");
    const PopupBackground* backgroundPrototype = PopupsConfig::Instance()->GetPopupsBackground();
    if (backgroundPrototype == nullptr)
        throw NullReferenceError("PopupsConfig.PopupsBackground is not a template with a PopupBackground");
    Engine::RectTransform* parent = popupsParentToScale.Get();
    if (parent == nullptr) throw NullReferenceError("The screen has no popupsParentToScale");

    Engine::Transform* parentTransform = &parent->GetSceneObject().GetTransform();
    // The background has to exist before the popup is set up, since SetBackground and the click
    // listener below both use it.
    PopupBackground& background = Engine::Instantiate(*backgroundPrototype, parentTransform);
    background.OnOpen();
    _currentBackground = &background;

    Popup& popup = Engine::Instantiate(*templatePopup, parentTransform);
    popup.SetBackground(&background);
    // At speed 100 a half-second animation takes about 5 ms, so needFast makes it look immediate.
    // A popup without an Animator is left as it is.
    if (Engine::Animator* animator = popup.GetComponent<Engine::Animator>()) animator->speed = needFast ? 100.0f : 1.0f;
    popup.SetParentScreen(this);
    if (onCloseByDefault) popup.Callbacks.ClosedByDefault.AddListener(std::move(onCloseByDefault));
    // Runs before the popup is on the stack and before PopupOpened, so the callback can prepare
    // the popup before listeners see it, but won't find it in GetCurrentPopups yet.
    if (onOpened) onOpened(popup);
    // A background without a button is accepted; the popup then gets no click-to-close. The cast
    // selects the Close overload that takes no arguments.
    if (!skipBlackButton)
        if (Engine::Button* button = background.Button.Get())
            AddClickListener(button->onClick,
                             Engine::Delegate<>(&popup, static_cast<void (Popup::*)()>(&Popup::Close)));
    // Stacked before the event is raised, so listeners find the new popup as the last entry.
    CurrentPopupsP.emplace_back(&popup);
    if (PopupOpened.Count() > 0) PopupOpened.Invoke(&popup);
    return popup;
}

void BaseScreen::ClosePopup()
{
    // The empty check is needed because pop_back on an empty vector is undefined. Only the
    // reference goes; the popup object stays in the scene.
    if (!CurrentPopupsP.empty()) CurrentPopupsP.pop_back();
}

void BaseScreen::FastClose()
{
    ClosePopup();
}

void BaseScreen::ResetStatics()
{
    // Drops every PopupOpened listener as well, so code that still wants the event must subscribe
    // again.
    PopupOpened.Clear();
    _instance.Reset();
    _currentBackground.Reset();
}

void BaseScreen::Bind(Engine::TypeBuilder<BaseScreen>& type)
{
    type.Field("popupsParentToScale", &BaseScreen::popupsParentToScale)
        .Method("ClosePopup", &BaseScreen::ClosePopup)
        .Method("FastClose", &BaseScreen::FastClose);
}

} // namespace Core::UI::Screens::Base
