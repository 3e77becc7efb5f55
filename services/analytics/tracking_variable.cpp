/*
 * Looks the key up without creating it first, so that a statistic already stored is not marked
 * dirty and announced by a mere read.
 */
#include "services/analytics/tracking_variable.h"

namespace Keelhart::Meta::Runtime::Analytics {

VariableData TrackingVariable::GetData() const
{
    VariableData data;
    if (VariableTracker::TryGetData(Key, data)) return data;
    VariableTracker::BindKey(Key);
    auto it = VariableTracker::Datas().find(Key);
    return it != VariableTracker::Datas().end() ? it->second : VariableData{};
}

} // namespace Keelhart::Meta::Runtime::Analytics
