// tween_parameters.h: serialisable tween settings and increment records.
//
// ExtendedTweenParameters defaults: 0.2 s, the normal per-frame update (0), linear ease (1).
// All five are registered (RegisterCoreTypes), so data assets and templates can hold them.
#pragma once

#include "engine/tween/tween.h"
#include "engine/types/type_registry.h"

namespace Extensions::Structs {

class TweenParameters {
public:
    virtual ~TweenParameters() = default;
    float GetDuration() const { return Duration; }
    static void Bind(Engine::TypeBuilder<TweenParameters>& type) { type.Field("Duration", &TweenParameters::Duration); }

protected:
    float Duration = 0.2f;
};

class ExtendedTweenParameters : public TweenParameters {
public:
    Engine::UpdateKind Update = Engine::UpdateKind::Normal;
    Engine::Ease Ease = Engine::Ease::Linear;
};

template <class T> struct IncrementData {
    T DefaultValue{};
    T Increment{};
};

struct IntIncrement : IncrementData<int> {};
struct FloatIncrement : IncrementData<float> {};

} // namespace Extensions::Structs
