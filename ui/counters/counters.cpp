/*
 * Implements the ways a counter shows an integer: rolling toward it over frames, writing it at
 * once, or spawning a copy of a template that shows it and fades. The rolling counter keeps a
 * current and a target value that its routine brings together. The falling counter keeps no value:
 * each update makes a new object with its own lifetime.
 */
#include "engine/animation/animator.h"
#include "engine/random.h"
#include "engine/resources/template.h"
#include "engine/text.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"
#include "engine/world.h"
#include "ui/counters/counter_view_base.h"
#include "ui/counters/digital_counter.h"
#include "ui/counters/direct_counter_view.h"
#include "ui/counters/falling_counter.h"
#include "ui/counters/falling_text.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Core::UI::Counters {

std::string CounterViewBase::PrepareValue(int value) const
{
    return prefix + std::to_string(value) + postfix;
}

void CounterViewBase::Bind(Engine::TypeBuilder<CounterViewBase>& type)
{
    type.Property("Prefix", &CounterViewBase::GetPrefix, &CounterViewBase::SetPrefix)
        .Property("Postfix", &CounterViewBase::GetPostfix, &CounterViewBase::SetPostfix);
}

void DigitalCounter::OnCreated()
{
    // A label that is already assigned is kept; the search runs only when there is none.
    if (!_target) Reset();
}

void DigitalCounter::Reset()
{
    _target = GetComponentInChildren<Engine::TextLabel>(true);
}

void DigitalCounter::UpdateValue(int value)
{
    _targetValue = value;
    StartRoutine(Stepping());
}

void DigitalCounter::UpdateValueInstantly(int value)
{
    _currentValue = value;
    _targetValue = value;
    SetValue(value);
}

void DigitalCounter::SetValue(int value)
{
    std::string number = Engine::Text::ToString(value, _format);
    // "000120" becomes "120". Zero consists of '0' characters only, so the number vanishes and
    // just prefix and postfix remain. A leading minus sign stops the stripping, because the first
    // character is then not '0'.
    if (_trimZeros) {
        size_t first = number.find_first_not_of('0');
        number.erase(0, first == std::string::npos ? number.size() : first);
    }
    _target->SetText(GetPrefix() + number + GetPostfix());
}

Engine::Routine DigitalCounter::Stepping()
{
    while (_currentValue != _targetValue) {
        // The distance is compared with the step, so the number never runs past the target or wraps.
        int64_t step = std::max(_step, 1);
        // Widened before subtracting: from -2000000000 to 2000000000 the distance is 4000000000,
        // which does not fit a 32-bit int.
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

void DirectCounterView::UpdateValue(int value)
{
    // Prefix and Postfix are not used by this kind of counter.
    _target->SetText(std::to_string(value));
}

void DirectCounterView::Bind(Engine::TypeBuilder<DirectCounterView>& type)
{
    type.Field("_target", &DirectCounterView::_target);
}

void FallingText::SetText(std::string text)
{
    _text->SetText(std::move(text));
}

void FallingText::SetColor(Engine::Color color)
{
    _text->SetColor(color);
}

void FallingText::FadeOut()
{
    // Starts the state from its beginning, at time 0.
    _animator->Play(_stateName, 0, 0.0f);
}

void FallingText::Bind(Engine::TypeBuilder<FallingText>& type)
{
    type.Field("_text", &FallingText::_text)
        .Field("_animator", &FallingText::_animator)
        .Field("_stateName", &FallingText::_stateName);
}

// Each call spawns an independent copy, so quick updates show several numbers at once. The copy is
// placed at the spawn point plus a random offset drawn separately for each axis.
void FallingCounter::UpdateValue(int value)
{
    std::string text = PrepareValue(value);
    Engine::Vector3 point = _spawn.spawnPoint->GetPosition();
    const SpawnParameters::Ranges& ranges = _spawn.ranges;
    float dx = Engine::Random::Range(ranges.x.min, ranges.x.max);
    float dy = Engine::Random::Range(ranges.y.min, ranges.y.max);
    float dz = Engine::Random::Range(ranges.z.min, ranges.z.max);
    Engine::SceneObject* copy = _spawn.Template->Instantiate();
    // Without a copy there is nothing to show, and the update ends quietly.
    if (copy == nullptr) return;
    copy->GetTransform().SetPosition(point + Engine::Vector3(dx, dy, dz));
    // Removal is scheduled before the component check, so a copy from a template without
    // FallingText is still cleaned up after _duration when the exception is thrown.
    Engine::Destroy(copy, _duration);
    auto* falling = copy->GetComponent<FallingText>();
    if (falling == nullptr)
        throw std::runtime_error("FallingCounter: the template '" + _spawn.Template->GetName() +
                                 "' has no FallingText on its root");
    // Text and color are set before the fade starts, so the animation begins with the final look.
    falling->SetText(std::move(text));
    falling->SetColor(_optional.color);
    falling->FadeOut();
}

void FallingCounter::Bind(Engine::TypeBuilder<FallingCounter>& type)
{
    type.Field("_duration", &FallingCounter::_duration)
        .Field("_spawn", &FallingCounter::_spawn)
        .Field("_optional", &FallingCounter::_optional);
}

} // namespace Core::UI::Counters
