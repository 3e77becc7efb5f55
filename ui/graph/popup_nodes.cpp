/*
 * Asks the template's prototype whether to open, so a refusal creates no popup; otherwise the
 * inherited OpenPopup takes over.
 */
#include "ui/graph/popup_nodes.h"

#include "core/extensions/exceptions.h"
#include "engine/scene_object.h"

namespace Core::UI::Popups::Graph::States {

void AutoOpenPopup::Run()
{
    using ::Core::UI::Popups::Abstract::PopupWithCondition;
    ::Engine::SceneObject* prototype = Template->GetPrototype();
    auto* popup = prototype != nullptr ? prototype->GetComponent<PopupWithCondition>() : nullptr;
    if (popup == nullptr)
        throw Keelhart::Modules::Extensions::Exceptions::NullReferenceError(
            "The popup template '" + Template->GetName() + "' has no PopupWithCondition on its root");
    // This runs on the prototype, so the answer can rest only on authored fields or outside state.
    if (popup->IsOpen())
        OpenPopup();
    else
        Complete("DontAutoOpened");
}

} // namespace Core::UI::Popups::Graph::States
