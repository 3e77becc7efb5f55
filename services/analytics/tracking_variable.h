// tracking_variable.h: a designer-set reference to one statistic by key (quests, unlock conditions,
// skins).
#pragma once

#include "services/analytics/variable_tracker.h"

#include <string>

namespace Keelhart::Meta::Runtime::Analytics {

struct TrackingVariable {
    std::string Key;

    /// The statistic's record, created (and saved) when it does not exist yet. With tracking
    /// switched off nothing can be loaded or created, and the all-zero record is returned.
    VariableData GetData() const;

    static void Bind(::Engine::TypeBuilder<TrackingVariable>& type) { type.Field("Key", &TrackingVariable::Key); }
};

} // namespace Keelhart::Meta::Runtime::Analytics
