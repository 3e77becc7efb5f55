/*
 * Rolls a displayed number toward its target by one step per frame. UpdateValue only moves the
 * target and starts a routine; the routine changes the current value, writes it to the label and
 * reports when both values agree.
 */
#include "ui/counters/digital_counter.h"

#include "engine/text.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cstdint>

namespace Core::UI::Counters {

void DigitalCounter::OnCreated()
{
    if (!_target) Reset();
}

void DigitalCounter::Reset()
{
    _target = GetComponentInChildren<Engine::TextLabel>(true);
}

void DigitalCounter::UpdateValue(int value)
{
    // The target must be set before the routine starts, since its first pass runs at once and
    // compares against it.
    _targetValue = value;
    StartRoutine(Stepping());
}

void DigitalCounter::UpdateValueInstantly(int value)
{
    // Setting both values equal also lets a routine still rolling finish on its next pass.
    _currentValue = value;
    _targetValue = value;
    SetValue(value);
}

void DigitalCounter::SetValue(int value)
{
    std::string number = Engine::Text::ToString(value, _format);
    if (_trimZeros) {
        size_t first = number.find_first_not_of('0');
        number.erase(0, first == std::string::npos ? number.size() : first);
    }
    _target->SetText(GetPrefix() + number + GetPostfix());
}

Engine::Routine DigitalCounter::Stepping()
{
    // The target is read again on each pass, so a later change redirects the roll. From 0 to 25
    // with step 10 the label shows 10, 20, 25.
    while (_currentValue != _targetValue) {
        // The distance is compared with the step, so the number never runs past the target or wraps.
        int64_t step = std::max(_step, 1);
        int64_t remaining = static_cast<int64_t>(_targetValue) - _currentValue;
        if (remaining > 0)
            _currentValue = remaining <= step ? _targetValue : static_cast<int>(_currentValue + step);
        else
            _currentValue = -remaining <= step ? _targetValue : static_cast<int>(_currentValue - step);
        SetValue(_currentValue);
        co_await Engine::NextFrame();
    }
    OnUpdateFinished.Invoke();
}

void DigitalCounter::Bind(Engine::TypeBuilder<DigitalCounter>& type)
{
    type.Field("_target", &DigitalCounter::_target)
        .Field("_format", &DigitalCounter::_format)
        .Field("_step", &DigitalCounter::_step)
        .Field("_trimZeros", &DigitalCounter::_trimZeros)
        .Field("_currentValue", &DigitalCounter::_currentValue)
        .Field("_targetValue", &DigitalCounter::_targetValue);
}

} // namespace Core::UI::Counters
