/*
 * Lets callers handle a statistic as float whichever way it is stored: Type picks the int or float
 * field of a pair in Read and Write, and GetValue picks the pair.
 */
#include "services/analytics/variable_data.h"

#include "services/economy/saturating.h"

#include <stdexcept>

namespace Core::Meta::Analytics {

namespace {
// Being [[noreturn]], it lets Read end without a return value after its switch.
[[noreturn]] void ThrowBadType(TrackingVariableType type)
{
    throw std::out_of_range("Type: " + std::to_string(static_cast<int>(type)) + " is not a tracking variable type");
}
} // namespace

float VariableData::Read(int intValue, float floatValue) const
{
    switch (Type) {
    case TrackingVariableType::Int:
        // Float holds whole numbers exactly only up to 16777216, so an int total of 16777217 reads
        // as 16777216.
        return static_cast<float>(intValue);
    case TrackingVariableType::Float:
        return floatValue;
    }
    ThrowBadType(Type);
}

void VariableData::Write(int& intValue, float& floatValue, float value)
{
    switch (Type) {
    case TrackingVariableType::Int:
        // With the clamp, 3.9 is stored as 3 and 1e10 as 2147483647.
        intValue = Keelhart::Meta::Runtime::Economic::ClampToInt(value);
        return;
    case TrackingVariableType::Float:
        floatValue = value;
        return;
    }
    ThrowBadType(Type);
}

float VariableData::GetValue(TrackingType trackingType) const
{
    switch (trackingType) {
    case TrackingType::Max:
        return MaxValue();
    case TrackingType::Current:
        return CurrentValue();
    case TrackingType::Added:
        return AddValue();
    case TrackingType::Reduced:
        return ReducedValue();
    }
    throw std::out_of_range("trackingType: " + std::to_string(static_cast<int>(trackingType)) +
                            " is not a tracking type");
}

void VariableData::Bind(::Engine::TypeBuilder<VariableData>& type)
{
    // These names are the members of the saved JSON; after a renaming, values stored under the old
    // name are no longer matched. A Type number outside the enum is accepted on loading and throws
    // only when Read or Write meets it.
    type.Field("Key", &VariableData::Key);
    // Stored as its number, not its member name.
    type.Property(
        "Type", [](const VariableData& data) { return static_cast<int>(data.Type); },
        [](VariableData& data, int value) { data.Type = static_cast<TrackingVariableType>(value); });
    type.Field("MaxIntValue", &VariableData::MaxIntValue);
    type.Field("CurrentIntValue", &VariableData::CurrentIntValue);
    type.Field("AddIntValue", &VariableData::AddIntValue);
    type.Field("ReducedIntValue", &VariableData::ReducedIntValue);
    type.Field("MaxFloatValue", &VariableData::MaxFloatValue);
    type.Field("CurrentFloatValue", &VariableData::CurrentFloatValue);
    type.Field("AddFloatValue", &VariableData::AddFloatValue);
    type.Field("ReducedFloatValue", &VariableData::ReducedFloatValue);
}

} // namespace Core::Meta::Analytics
