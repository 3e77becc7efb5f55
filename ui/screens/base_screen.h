// base_screen.h: the scene's screen: opens popups from PopupsConfig and stacks them.
//
//   BaseScreen::Instance()->OpenPopup<WinPopup>("WinPopup", [&](WinPopup* p) { p->Init(reward); });
//
// Opening (each form): a background from PopupsConfig.PopupsBackground under popupsParentToScale
// (OnOpen, then CurrentBackground), the popup copy under the same parent (its OnAwake runs here),
// its Background, animator speed (100 with needFast, else 1), ParentScreen, onCloseByDefault on
// Callbacks.ClosedByDefault, onOpened (before the popup's OnStart), the popup's Close on the
// background's button unless skipBlackButton, the stack, then PopupOpened.
// - Everything that can fail is checked before anything is created: a missing type or name throws
//   PopupsConfig's error, a named entry of another kind throws "Popup With Name <name> is not a
//   <type>", a missing template, background template or parent throws NullReferenceError. No
//   orphan background is left on the screen.
// - ClosePopup / FastClose only drop the top entry of the stack.
// - Instance is the last screen created (null once it is destroyed); RequireInstance throws
//   "[Core.UI.Screens.Base.BaseScreen] Instance not found!" when there is none.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/object.h"
#include "ui/popups/popup.h"
#include "ui/popups/popups_config.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
class Template;
} // namespace Engine

namespace Core::UI::Popups {
class PopupBackground;
}

namespace Core::UI::Screens::Base {

class BaseScreen : public Engine::Behaviour {
    ENG_OBJECT(BaseScreen, Engine::Behaviour)
public:
    using Popup = Keelhart::UI::Popups::Abstract::Popup;

    /// Raised after each open with the new popup.
    static inline Engine::Event<Popup*> PopupOpened;

    /// The last screen created; null when none is alive.
    static BaseScreen* Instance() { return _instance.Get(); }
    /// Instance(), or NullReferenceError "[Core.UI.Screens.Base.BaseScreen] Instance not found!".
    static BaseScreen& RequireInstance();
    /// The background of the last opened popup (null once it is destroyed).
    static Core::UI::Popups::PopupBackground* CurrentBackground() { return _currentBackground.Get(); }

    /// Opens the first PopupsConfig entry that is a T.
    template <class T>
    T* OpenPopup(std::function<void(T*)> onOpened = nullptr, std::function<void()> onCloseByDefault = nullptr,
                 bool skipBlackButton = false, bool needFast = false)
    {
        T* found = Core::UI::Popups::PopupsConfig::Instance()->template GetPopup<T>();
        return OpenPopup<T>(found, std::move(onOpened), std::move(onCloseByDefault), skipBlackButton, needFast);
    }

    /// Opens the PopupsConfig entry whose template root is named `popupName`.
    template <class T>
    T* OpenPopup(const std::string& popupName, std::function<void(T*)> onOpened = nullptr,
                 std::function<void()> onCloseByDefault = nullptr, bool skipBlackButton = false, bool needFast = false)
    {
        T* found = Core::UI::Popups::PopupsConfig::Instance()->template GetPopup<T>(popupName);
        if (found == nullptr)
            throw Keelhart::Modules::Extensions::Exceptions::NullReferenceError(
                "Popup With Name " + popupName + " is not a " + Core::UI::Popups::PopupsConfig::FullName<T>());
        return OpenPopup<T>(found, std::move(onOpened), std::move(onCloseByDefault), skipBlackButton, needFast);
    }

    /// Opens a copy of `templatePopup` (a popup on a template's prototype, or any live popup).
    template <class T>
    T* OpenPopup(const T* templatePopup, std::function<void(T*)> onOpened = nullptr,
                 std::function<void()> onCloseByDefault = nullptr, bool skipBlackButton = false, bool needFast = false)
    {
        std::function<void(Popup&)> opened;
        if (onOpened) opened = [onOpened = std::move(onOpened)](Popup& popup) { onOpened(static_cast<T*>(&popup)); };
        return static_cast<T*>(
            &Open(templatePopup, std::move(opened), std::move(onCloseByDefault), skipBlackButton, needFast));
    }

    /// Opens the popup template `popupTemplate` (its root must carry a T).
    template <class T>
    T* OpenPopup(Engine::Template* popupTemplate, std::function<void(T*)> onOpened = nullptr,
                 std::function<void()> onCloseByDefault = nullptr, bool skipBlackButton = false, bool needFast = false)
    {
        const T* found = Prototype(popupTemplate)->template GetComponent<T>();
        if (found == nullptr)
            throw Keelhart::Modules::Extensions::Exceptions::NullReferenceError(
                "The popup template has no " + Core::UI::Popups::PopupsConfig::FullName<T>() + " on its root");
        return OpenPopup<T>(found, std::move(onOpened), std::move(onCloseByDefault), skipBlackButton, needFast);
    }

    /// Drops the top entry of the stack, if any (the popup is not closed).
    void ClosePopup();
    /// The same as ClosePopup.
    void FastClose();

    /// Every popup this screen opened, newest last; entries of destroyed popups read null.
    const std::vector<Engine::Ref<Popup>>& GetCurrentPopups() const { return CurrentPopupsP; }

    static void ResetStatics();
    static void Bind(Engine::TypeBuilder<BaseScreen>& type);

    Engine::Ref<Engine::RectTransform> popupsParentToScale;
    std::vector<Engine::Ref<Popup>> CurrentPopupsP;

protected:
    /// The creation step: registers this screen as Instance. Derived screens call it first.
    void OnCreated() override;

private:
    Popup& Open(const Popup* templatePopup, std::function<void(Popup&)> onOpened,
                std::function<void()> onCloseByDefault, bool skipBlackButton, bool needFast);
    static Engine::SceneObject* Prototype(Engine::Template* popupTemplate);

    static inline Engine::Ref<BaseScreen> _instance;
    static inline Engine::Ref<Core::UI::Popups::PopupBackground> _currentBackground;
};

} // namespace Core::UI::Screens::Base
