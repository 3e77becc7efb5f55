/*
 * Keeps one item selected per context by passing each item's Select up to the nearest
 * SelectionContext, which raises the events on the old and the new item.
 */
#include "ui/widgets/main/selection.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/types/type_registry.h"

namespace Core::UI::Main {

void SelectionContext::Select(SelectionItem* item)
{
    // Both events run before _previewSelected changes, so their listeners still get the old item
    // from PreviewSelected(). item must not be null.
    Deselect(_previewSelected.Get());
    item->Selected.Invoke();
    _previewSelected = item;
}

void SelectionContext::Deselect(SelectionItem* item)
{
    // Null is the case before the first selection. Only the event is raised here; _previewSelected
    // keeps its item.
    if (item != nullptr) item->Deselected.Invoke();
}

void SelectionContext::Bind(::Engine::TypeBuilder<SelectionContext>& type)
{
    type.Method("Deselect", &SelectionContext::Deselect);
}

void SelectionItem::OnCreated()
{
    UIBehaviour::OnCreated();
    for (::Engine::Transform* at = &GetTransform(); at != nullptr && !_context; at = at->GetParent())
        _context = at->GetSceneObject().GetComponent<SelectionContext>();
    if (!_context) ::Engine::Log::Warning("у выбераемого айтема нету контекста");
}

void SelectionItem::Select()
{
    if (_context) _context->Select(this);
}

void SelectionItem::Bind(::Engine::TypeBuilder<SelectionItem>& type)
{
    type.Field("Selected", &SelectionItem::Selected);
    type.Field("Deselected", &SelectionItem::Deselected);
    type.Method("Select", &SelectionItem::Select);
}

} // namespace Core::UI::Main
