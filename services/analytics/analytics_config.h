// analytics_config.h: the switches of the local statistics (Configs/AnalyticsConfig).
#pragma once

#include "core/configuration/object_config.h"

namespace Core::Meta::Analytics {

class AnalyticsConfig final : public Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<AnalyticsConfig> {
    ENG_OBJECT(AnalyticsConfig, Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<AnalyticsConfig>)
public:
    bool EnableVariableTracking = true;
    /// Statistics are written on every change; false leaves them to VariableTracker::SaveAllDirty.
    bool IsAutoSave() const { return EnableVariableTracking && _isAutoSave; }

    static void Bind(::Engine::TypeBuilder<AnalyticsConfig>& type)
    {
        type.Field("EnableVariableTracking", &AnalyticsConfig::EnableVariableTracking);
        type.Field("_isAutoSave", &AnalyticsConfig::_isAutoSave);
    }

private:
    bool _isAutoSave = true;
};

} // namespace Core::Meta::Analytics
