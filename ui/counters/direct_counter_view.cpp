/*
 * Replaces the label's whole text on each update, so nothing of the previous number remains; -5
 * shows as "-5".
 */
#include "ui/counters/direct_counter_view.h"

#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"

namespace Core::UI::Counters {

void DirectCounterView::UpdateValue(int value)
{
    _target->SetText(std::to_string(value));
}

void DirectCounterView::Bind(Engine::TypeBuilder<DirectCounterView>& type)
{
    type.Field("_target", &DirectCounterView::_target);
}

} // namespace Core::UI::Counters
