// tween_parameters.h: serialisable tween settings and increment records.
//
// ExtendedTweenParameters defaults: 0.2 s, the normal per-frame update (0), linear ease (1).
#pragma once

#include "engine/tween/tween.h"

namespace Extensions::Structs {

class TweenParameters {
public:
    virtual ~TweenParameters() = default;
    float GetDuration() const { return Duration; }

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
