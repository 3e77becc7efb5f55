/*
 * Pairs each dial and band member with the field name the type builder knows it by; names repeat
 * the member spelling, underscores included, while defaults stay with the member declarations.
 */
#include "gameplay/pendulum/pendulum_settings.h"

#include "engine/types/type_registry.h"

namespace Keelhart::Tidewall::Runtime::Pendulum {

void RangeInfo::Bind(::Engine::TypeBuilder<RangeInfo>& type)
{
    type.Field("_percent", &RangeInfo::_percent);
    type.Field("_color", &RangeInfo::_color);
    type.Field("_value", &RangeInfo::_value);
}

void PendulumSettings::Bind(::Engine::TypeBuilder<PendulumSettings>& type)
{
    type.Field("Duration", &PendulumSettings::Duration);
    type.Field("Ease", &PendulumSettings::Ease);
    type.Field("RangesInfos", &PendulumSettings::RangesInfos);
}

} // namespace Keelhart::Tidewall::Runtime::Pendulum
