/*
 * Makes a run look like forward travel by moving the scenery along z. FakeMovingHandler passes one
 * on/off switch to the movables in its list: the road slides and jumps back, the tank's track
 * animators run, a routine counts distance and the progress flag slides until it is hidden. They
 * take their pace from the shared Speed(), so the road, the flag and the count agree. The count
 * goes into DistanceHolder, whose event drives the presenter at the end.
 */
#include "gameplay/run/fake_moving.h"

#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/run/distance_holder.h"
#include "gameplay/startup/level_configs.h"
#include "ui/counters/digital_counter.h"

#include <algorithm>

namespace Keelhart::Tidewall::Runtime::FakeMoving {

using ::Keelhart::Tidewall::Runtime::Data::ProgressData;

float FakeMovableBase::Speed()
{
    // Without a config instance the speed falls back to 2 units per second, so callers still get a
    // usable pace.
    const auto& config = Configurations::LevelMovingConfig::Instance();
    return config ? config->LevelSpeed() : 2.0f;
}

// RoadMoving

void RoadMoving::OnCreated()
{
    // Each loop starts from and returns to this position, so it is taken before any tween moves
    // the root.
    _startPosition = _root->GetPosition();
}

void RoadMoving::OnEnabled()
{
    BuildTween();
    // A freshly built tween runs by itself, so it is paused here until SetMoving(true) plays it.
    _roadTween.Pause();
}

void RoadMoving::OnDisabled()
{
    _roadTween.Kill();
}

void RoadMoving::BuildTween()
{
    // A missing root, or a tile length or speed of zero or less, yields no tween; this also keeps
    // the division below from using zero.
    if (!_root || _tileLength <= 0.0f || Speed() <= 0.0f) return;
    // One loop covers exactly one tile at constant speed: a tile length of 10 at speed 2 takes 5
    // seconds.
    _roadTween = ::Engine::Tweens::MoveZ(*_root, _startPosition.z - _tileLength, _tileLength / Speed())
                     .SetEase(::Engine::Ease::Linear)
                     .OnComplete([this] {
                         // Jumping back by a whole tile looks seamless if the road repeats every
                         // _tileLength. The next loop is built afresh, so it picks up the current
                         // Speed().
                         _root->SetPosition(_startPosition);
                         BuildTween();
                     });
}

void RoadMoving::SetMoving(bool isEnable)
{
    if (isEnable)
        _roadTween.Play();
    else
        _roadTween.Pause();
}

void RoadMoving::Bind(::Engine::TypeBuilder<RoadMoving>& type)
{
    type.Field("_root", &RoadMoving::_root).Field("_tileLength", &RoadMoving::_tileLength);
}

// TankMoving

void TankMoving::OnCreated()
{
    SetMoving(false);
}

void TankMoving::SetMoving(bool isEnable)
{
    // Speed is read at each switch, and the factor scales it to the track animation: speed 2 with
    // factor 0.5 plays at 1.
    float speed = Speed() * _animationSpeedFactor;
    for (auto* track : {_rightBorder.Get(), _leftBorder.Get()}) {
        if (!track) continue;
        track->SetEnabled(isEnable);
        track->speed = speed;
    }
}

void TankMoving::Bind(::Engine::TypeBuilder<TankMoving>& type)
{
    type.Field("_rightBorder", &TankMoving::_rightBorder)
        .Field("_leftBorder", &TankMoving::_leftBorder)
        .Field("_animationSpeedFactor", &TankMoving::_animationSpeedFactor);
}

// DistanceCounter

void DistanceCounter::SetMoving(bool isEnable)
{
    _isEnable = isEnable;
    if (isEnable) StartRoutine(Count());
}

::Engine::Routine DistanceCounter::Count()
{
    while (_isEnable) {
        // One unit of distance takes 1 / Speed() seconds: at speed 2 it waits 0.5 seconds, adding
        // 2 per second, as the road moves.
        co_await ::Engine::WaitSeconds(1.0f / Speed());
        _distanceHolder->SetDistance(_distanceHolder->GetDistance() + 1);
    }
}

void DistanceCounter::Bind(::Engine::TypeBuilder<DistanceCounter>& type)
{
    type.Field("_distanceHolder", &DistanceCounter::_distanceHolder);
}

// ProgressFlagMoving

void ProgressFlagMoving::OnCreated()
{
    _zStartRootPosition = _root->GetPosition().z;
    // Fixed once from the starting z, so later checkpoint offsets don't shift it: start 30 and
    // distance 40 give -10.
    _zDisappearPosition = _zStartRootPosition - _disappearDistance;
    UpdateText();
    BuildMoveTween();
    _roadTween.Pause();
}

void ProgressFlagMoving::OnDestroyed()
{
    _roadTween.Kill();
}

void ProgressFlagMoving::UpdateText()
{
    if (_text) _text->SetText(::Engine::Text::Format(TextFormat, ProgressData::GetCurrentLevel()));
}

void ProgressFlagMoving::BuildMoveTween()
{
    float z = _root->GetPosition().z;
    // Duration follows from the distance left, keeping the pace at Speed(): from z 50 to -10 at
    // speed 2 takes 30 seconds. A flag already past the end gets 0, not a negative time.
    float duration = std::max(0.0f, z - _zDisappearPosition) / Speed();
    _roadTween = ::Engine::Tweens::MoveZ(*_root, _zDisappearPosition, duration)
                     .SetEase(::Engine::Ease::Linear)
                     .SetAutoKill(false)
                     .OnComplete([this] {
                         _root->GetSceneObject().SetActive(false);
                         _roadTween.Pause();
                     });
}

void ProgressFlagMoving::SetMoving(bool isEnable)
{
    _isMoving = isEnable;
    if (!isEnable) return;
    // The old tween has a fixed duration, so it is replaced by one based on the flag's present
    // position and speed.
    _roadTween.Kill();
    BuildMoveTween();
}

void ProgressFlagMoving::ShowCheckPoint(int waveDistanceOffset)
{
    _root->GetSceneObject().SetActive(true);
    ::Engine::Vector3 position = _root->GetPosition();
    // The offset counts from the starting z, not from where the flag is now: start 30 and offset
    // 20 place it at 50.
    position.z = _zStartRootPosition + static_cast<float>(waveDistanceOffset);
    _root->SetPosition(position);
    UpdateText();
    // While stopped, the flag just waits at its new place; the next SetMoving(true) builds the
    // tween from there. While moving, the rebuild must follow SetPosition, because BuildMoveTween
    // reads the root's z.
    if (!_isMoving) return;
    _roadTween.Kill();
    BuildMoveTween();
}

void ProgressFlagMoving::Bind(::Engine::TypeBuilder<ProgressFlagMoving>& type)
{
    type.Field("_root", &ProgressFlagMoving::_root)
        .Field("_text", &ProgressFlagMoving::_text)
        .Field("_disappearDistance", &ProgressFlagMoving::_disappearDistance);
}

// FakeMovingHandler

void FakeMovingHandler::SetMoving(bool isEnable)
{
    for (auto& movable : _fakeMovingList)
        if (movable) movable->SetMoving(isEnable);
}

void FakeMovingHandler::ShowCheckPoint(int newWaveDistanceOffset)
{
    if (_progressFlagMoving) _progressFlagMoving->ShowCheckPoint(newWaveDistanceOffset);
}

void FakeMovingHandler::Bind(::Engine::TypeBuilder<FakeMovingHandler>& type)
{
    type.Field("_fakeMovingList", &FakeMovingHandler::_fakeMovingList)
        .Field("_progressFlagMoving", &FakeMovingHandler::_progressFlagMoving);
}

} // namespace Keelhart::Tidewall::Runtime::FakeMoving

namespace Keelhart::Tidewall::Runtime {

// DistanceCounterPresenter

void DistanceCounterPresenter::OnCreated()
{
    if (_distanceHolder)
        _distanceHolder->OnDistanceChanged.Add(
            ::Engine::Delegate<int>(this, &DistanceCounterPresenter::OnDistanceChanged));
}

void DistanceCounterPresenter::OnDestroyed()
{
    // Removal passes a delegate made from the same object and method as in OnCreated, which is
    // what identifies the subscription.
    if (_distanceHolder)
        _distanceHolder->OnDistanceChanged.Remove(
            ::Engine::Delegate<int>(this, &DistanceCounterPresenter::OnDistanceChanged));
}

void DistanceCounterPresenter::OnFirstFrame()
{
    auto* digital = dynamic_cast<::Core::UI::Counters::DigitalCounter*>(_counter.Get());
    if (!digital || !_distanceHolder) return;
    // Negative distances show as 0 here too, or the run's start would read "-2".
    int distance = std::max(_distanceHolder->GetDistance(), 0);
    // Current and target get the same number, leaving no difference between them at the start.
    // Later changes go through UpdateValue instead.
    digital->_currentValue = distance;
    digital->_targetValue = distance;
    digital->SetValue(distance);
}

void DistanceCounterPresenter::OnDistanceChanged(int distance)
{
    if (_counter) _counter->UpdateValue(std::max(distance, 0));
}

void DistanceCounterPresenter::Bind(::Engine::TypeBuilder<DistanceCounterPresenter>& type)
{
    type.Field("_distanceHolder", &DistanceCounterPresenter::_distanceHolder)
        .Field("_counter", &DistanceCounterPresenter::_counter);
}

} // namespace Keelhart::Tidewall::Runtime
