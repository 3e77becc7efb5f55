// selection.h: single selection among items under one context.
//
//   item->Select();   // the context deselects its previous item, then selects this one
// - SelectionContext::Select(item): Deselected of the previous item (the same item included, so
//   selecting it again reports Deselected then Selected), Selected of the new one; it becomes
//   PreviewSelected.
// - A SelectionItem finds its context when created: on its own object, then up the parents. With
//   none it logs a warning once and ignores Select.
// Sections: SelectionContext, SelectionItem
#pragma once

#include "engine/types/bound_event.h"
#include "ui/widgets/main/ui_behaviour.h"

namespace Core::UI::Main {

class SelectionItem;

class SelectionContext final : public ::Engine::Behaviour {
    ENG_OBJECT(SelectionContext, ::Engine::Behaviour)
public:
    SelectionItem* PreviewSelected() const { return _previewSelected.Get(); }
    void Select(SelectionItem* item);
    void Deselect(SelectionItem* item);

    static void Bind(::Engine::TypeBuilder<SelectionContext>& type);

private:
    ::Engine::Ref<SelectionItem> _previewSelected;
};

class SelectionItem final : public UIBehaviour {
    ENG_OBJECT(SelectionItem, UIBehaviour)
public:
    ::Engine::BoundEvent<> Selected;
    ::Engine::BoundEvent<> Deselected;

    void Select();
    SelectionContext* GetContext() const { return _context.Get(); }

    static void Bind(::Engine::TypeBuilder<SelectionItem>& type);

protected:
    void OnCreated() override;

private:
    ::Engine::Ref<SelectionContext> _context;
};

} // namespace Core::UI::Main
