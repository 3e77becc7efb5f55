/*
 * Passes a current / limit pair to the subclass's display step and then raises the events, so
 * listeners run once the display is up to date.
 */
#include "ui/widgets/variable_views/range_views.h"

#include "engine/text.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"

namespace Misc::VariableViews::Range {

void RangeView::SetValues(int current, int limit)
{
    SetValuesInternal(current, limit);
    _events._onValueChanged.Invoke();
    // Tested on each call, not only on the first crossing: sending 10, 10 twice raises it twice.
    if (current >= limit) _events._onLimitReached.Invoke();
}

void RangeView::Bind(::Engine::TypeBuilder<RangeView>& type)
{
    type.Field("_events", &RangeView::_events);
}

void RangeTextView::SetValuesInternal(int current, int limit)
{
    _textComponent->SetText(::Engine::Text::Format("{0}{1}{2}", current, _separator, limit));
}

void RangeTextView::Bind(::Engine::TypeBuilder<RangeTextView>& type)
{
    type.Field("_textComponent", &RangeTextView::_textComponent);
    type.Field("_separator", &RangeTextView::_separator);
}

} // namespace Misc::VariableViews::Range
