/*
 * Joins a counter's prefix, number and postfix into one text and registers both texts as named
 * properties.
 */
#include "ui/counters/counter_view_base.h"

#include "engine/types/type_registry.h"

namespace Core::UI::Counters {

std::string CounterViewBase::PrepareValue(int value) const
{
    // The prefix "x" with value -5 gives "x-5".
    return prefix + std::to_string(value) + postfix;
}

void CounterViewBase::Bind(Engine::TypeBuilder<CounterViewBase>& type)
{
    type.Property("Prefix", &CounterViewBase::GetPrefix, &CounterViewBase::SetPrefix)
        .Property("Postfix", &CounterViewBase::GetPostfix, &CounterViewBase::SetPostfix);
}

} // namespace Core::UI::Counters
