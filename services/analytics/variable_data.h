// variable_data.h: one local statistic: its current value, highest value, total of increases and
// total of decreases, kept either as ints or as floats.
//
// Persisted as JSON with one member per field, in declaration order, Type as its number:
//   {"Key":"Enemy Kills","Type":0,"MaxIntValue":5,"CurrentIntValue":3,"AddIntValue":5,
//    "ReducedIntValue":2,"MaxFloatValue":0.0,"CurrentFloatValue":0.0,"AddFloatValue":0.0,"ReducedFloatValue":0.0}
// - The float-typed accessors (MaxValue, ...) use the int fields when Type is Int (writes are clamped
//   into the int range, then truncated toward zero) and the float fields when it is Float; any other
//   Type throws std::out_of_range.
// Sections: TrackingVariableType, TrackingType, VariableData
#pragma once

#include "engine/types/enum_table.h"
#include "engine/types/type_registry.h"

#include <string>

namespace Core::Meta::Analytics {

ENG_ENUM(TrackingVariableType, int, Int = 0, Float = 1)
ENG_ENUM(TrackingType, int, Max = 0, Current = 1, Added = 2, Reduced = 3)

struct VariableData {
    std::string Key;
    TrackingVariableType Type = TrackingVariableType::Int;
    int MaxIntValue = 0;
    int CurrentIntValue = 0;
    int AddIntValue = 0;
    int ReducedIntValue = 0;
    float MaxFloatValue = 0.0f;
    float CurrentFloatValue = 0.0f;
    float AddFloatValue = 0.0f;
    float ReducedFloatValue = 0.0f;

    float MaxValue() const { return Read(MaxIntValue, MaxFloatValue); }
    float CurrentValue() const { return Read(CurrentIntValue, CurrentFloatValue); }
    float AddValue() const { return Read(AddIntValue, AddFloatValue); }
    float ReducedValue() const { return Read(ReducedIntValue, ReducedFloatValue); }
    void SetMaxValue(float value) { Write(MaxIntValue, MaxFloatValue, value); }
    void SetCurrentValue(float value) { Write(CurrentIntValue, CurrentFloatValue, value); }
    void SetAddValue(float value) { Write(AddIntValue, AddFloatValue, value); }
    void SetReducedValue(float value) { Write(ReducedIntValue, ReducedFloatValue, value); }

    /// MaxValue, CurrentValue, AddValue or ReducedValue; std::out_of_range naming "trackingType" otherwise.
    float GetValue(TrackingType trackingType) const;

    bool operator==(const VariableData&) const = default;

    static void Bind(::Engine::TypeBuilder<VariableData>& type);

private:
    float Read(int intValue, float floatValue) const;
    void Write(int& intValue, float& floatValue, float value);
};

} // namespace Core::Meta::Analytics
