// popup_nodes.h: states that open a popup on the scene's screen and wait for it.
//
// - Entered through "Show", the node opens its template on BaseScreen's instance. A normal close
//   of the popup leaves through "OnClose"; a button that calls the popup's CloseWithTransition with
//   the Target of entry i of ExitButtons leaves through "ExitButtons i" (the popup stays open
//   unless the button also closes it). An unknown name throws an argument error carrying the name
//   to the caller of CloseWithTransition.
// - ExitButtons is a dynamic port list: one output per entry.
// - AutoOpenPopup asks the template's popup (IsOpen, read on the template's prototype) first and
//   leaves through "DontAutoOpened" without opening when it says no.
// - UIPopupNode<T> lives in `Generic` because C++ cannot name a class template and a class alike.
// Sections: Generic::UIPopupNode<T>, UIPopupNode, AutoOpenPopup
#pragma once

#include "engine/resources/template.h"
#include "ui/graph/state_machine_graph.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_with_condition.h"
#include "ui/screens/base_screen.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Core::UI::Popups::Graph::States {

namespace Generic {

template <class T> class UIPopupNode : public State {
public:
    UIPopupNode()
    {
        AddInput("Show");
        AddOutput("OnClose");
    }

    ::Engine::Ref<::Engine::Template> Template;
    std::vector<PopupTransition> ExitButtons;

    void OnLoaded() override { SyncPortList("ExitButtons", ::Engine::PortDirection::Output, ExitButtons.size()); }
    void Run() override { OpenPopup(); }
    /// Handler of the opened popup's ClosedByCondition.
    void TransitionCallback(std::string callback)
    {
        for (size_t i = 0; i < ExitButtons.size(); ++i)
            if (ExitButtons[i].Target == callback) {
                Complete(PortListName("ExitButtons", i));
                return;
            }
        throw std::invalid_argument(callback);
    }
    /// The popup opened last; null before and once it is destroyed.
    T* GetInstance() const { return _instance.Get(); }

    template <class Node> static void BindFields(::Engine::TypeBuilder<Node>& type)
    {
        type.Field("Template", &UIPopupNode::Template).Field("ExitButtons", &UIPopupNode::ExitButtons);
    }

protected:
    void OpenPopup()
    {
        ::Engine::Ref<UIPopupNode> self(this);
        T* popup = ::Core::UI::Screens::Base::BaseScreen::RequireInstance().template OpenPopup<T>(
            Template.Get(), nullptr,
            [self] {
                if (UIPopupNode* node = self.Get()) node->Complete("OnClose");
            },
            false, false);
        popup->GetCallbacks().ClosedByCondition.Add(TransitionHandler());
        _instance = ::Engine::Ref<T>(popup);
    }
    void OnEnded() override
    {
        if (T* popup = _instance.Get()) popup->GetCallbacks().ClosedByCondition.Remove(TransitionHandler());
    }

private:
    ::Engine::Delegate<std::string> TransitionHandler() { return {this, &UIPopupNode::TransitionCallback}; }

    ::Engine::Ref<T> _instance;
};

} // namespace Generic

class UIPopupNode final : public Generic::UIPopupNode<Keelhart::UI::Popups::Abstract::Popup> {
    ENG_OBJECT(UIPopupNode, Generic::UIPopupNode<Keelhart::UI::Popups::Abstract::Popup>)
public:
    static void Bind(::Engine::TypeBuilder<UIPopupNode>& type) { BindFields(type); }
};

class AutoOpenPopup final : public Generic::UIPopupNode<::Core::UI::Popups::Abstract::PopupWithCondition> {
    ENG_OBJECT(AutoOpenPopup, Generic::UIPopupNode<::Core::UI::Popups::Abstract::PopupWithCondition>)
public:
    AutoOpenPopup() { AddOutput("DontAutoOpened"); }
    /// Throws when the template is missing or has no PopupWithCondition on its root.
    void Run() override;
    static void Bind(::Engine::TypeBuilder<AutoOpenPopup>& type) { BindFields(type); }
};

} // namespace Core::UI::Popups::Graph::States
