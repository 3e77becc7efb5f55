// digital_counter.h: a number that rolls toward its new value a fixed step per frame.
//
//   counter.UpdateValueInstantly(coins);   // the first value, no rolling
//   counter.UpdateValue(coins + 10);       // 1 step now, then one step each frame
// - UpdateValue retargets and starts one more stepping routine; running ones are not stopped, so
//   k routines move the number up to k × _step per frame and each invokes OnUpdateFinished once
//   when a pass finds the number at the target (also at once, when it is already there).
// - Text: _format ("000000": at least six digits, a minus sign before the padding), leading '0'
//   characters stripped with _trimZeros, then Prefix + number + Postfix.
// - Routines stop with the object (deactivated or destroyed) and then never report.
#pragma once

#include "engine/event.h"
#include "ui/counters/counter_view_base.h"

#include <string>

namespace Engine {
class TextLabel;
}

namespace Core::UI::Counters {

class DigitalCounter final : public CounterViewBase {
    ENG_OBJECT(DigitalCounter, CounterViewBase)
public:
    /// Invoked when a stepping pass finds the shown number at the target.
    Engine::Event<> OnUpdateFinished;

    /// Sets the target and starts a stepping routine whose first pass runs now.
    void UpdateValue(int value) override;
    /// Shows `value` at once; starts and stops no routine and reports nothing.
    void UpdateValueInstantly(int value);
    /// Writes `value` to the text as formatted.
    void SetValue(int value);
    /// Takes the first text label on this object or its children as the target (as when attached).
    void Reset();

    int GetCurrentValue() const { return _currentValue; }
    int GetTargetValue() const { return _targetValue; }

    static void Bind(Engine::TypeBuilder<DigitalCounter>& type);

    Engine::Ref<Engine::TextLabel> _target;
    std::string _format = "000000";
    int _step = 1; ///< expected to be 1 or more; less counts as 1
    bool _trimZeros = false;
    int _currentValue = 0;
    int _targetValue = 0;

protected:
    void OnCreated() override;

private:
    Engine::Routine Stepping();
};

} // namespace Core::UI::Counters
