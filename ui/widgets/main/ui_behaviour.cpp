/*
 * Shows and hides a component through its canvas group, which is cached on creation and fetched
 * again on demand.
 */
#include "ui/widgets/main/ui_behaviour.h"

#include "engine/scene_object.h"
#include "engine/types/type_registry.h"
#include "engine/ui/canvas.h"

namespace Core::UI::Main {

void UIBehaviour::OnCreated()
{
    _canvasGroup = GetComponent<::Engine::CanvasGroup>();
}

::Engine::CanvasGroup* UIBehaviour::Group()
{
    if (!_canvasGroup) _canvasGroup = GetComponent<::Engine::CanvasGroup>();
    return _canvasGroup.Get();
}

void UIBehaviour::SetActive(bool isActive)
{
    // Called to refill _canvasGroup if it is empty; the object must have a CanvasGroup, since the
    // next lines dereference it.
    Group();
    _canvasGroup->SetAlpha(isActive ? 1.0f : 0.0f);
    _canvasGroup->blocksPointer = isActive;
}

void UIBehaviour::Bind(::Engine::TypeBuilder<UIBehaviour>& type)
{
    type.Field("_canvasGroup", &UIBehaviour::_canvasGroup);
    type.Method("SetActive", &UIBehaviour::SetActive);
}

} // namespace Core::UI::Main
