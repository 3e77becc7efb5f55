/*
 * Poses a kinematic body from a value between 0 and 1. In auto mode OnPhysicsStep turns the
 * running time into a value; SetValue clamps and stores it, then passes it to the moving type,
 * which moves or turns the body. The moving type is tied to Handler lazily inside SetValue, and
 * that first call may replace both the value and the running time with those of the placed pose.
 */
#include "combat_kit/obstacles/dynamic_obstacle.h"

#include "engine/log.h"
#include "engine/time.h"

#include <stdexcept>

namespace Misc::Entities::DynamicObstacles {

void DynamicMovingType::Init(::Engine::Rigidbody* handler, DynamicObstacle* executor)
{
    // OnInit captures the start pose, so running it again would take an already moved pose as the
    // start.
    if (_isInit) return;
    _isInit = true;
    // Both references are set before OnInit, because the overrides read them.
    Handler = handler;
    Target = executor;
    OnInit();
}

void Moving::OnInit()
{
    _startPos = Handler->GetPosition();
}

void Moving::Update(float normalValue)
{
    // With equal ends the Lerp would pin the body to a single point; returning leaves its position
    // alone.
    if (_min == _max) return;
    Handler->MovePosition(::Engine::Vec3::Lerp(GlobalMin(), GlobalMax(), normalValue));
}

float Moving::GetValue() const
{
    ::Engine::Vector3 a = GlobalMin(), b = GlobalMax();
    // Equal ends have no segment to project on.
    if (a == b) return 0.0f;
    // With _min at -1 and _max at 3 on x, the start lies 1 along a segment of length 4: 4 × 1 / 16
    // = 0.25, and Lerp at 0.25 gives the start position back.
    return ::Engine::Vec3::Dot(b - a, _startPos - a) / ::Engine::Vec3::SqrMagnitude(b - a);
}

void Moving::Bind(::Engine::TypeBuilder<Moving>& type)
{
    type.Field("_min", &Moving::_min);
    type.Field("_max", &Moving::_max);
}

void Rotating::OnInit()
{
    if (Target->GetStartMoveFromThisPosition()) _startRotation = Handler->GetRotation();
}

// An _axis of (0, 1, 0) at value 0.25 gives 90 degrees about y. With whole numbers in _axis,
// values 0 and 1 are the same pose, so Repeat wraps without a jump.
void Rotating::Update(float normalValue)
{
    ::Engine::Quaternion rotation = ::Engine::Quat::Euler(normalValue * 360.0f * _axis);
    // The start rotation stands on the left, so the turn is made about the body's own starting
    // axes and not the world's.
    if (_startRotation) rotation = *_startRotation * rotation;
    Handler->MoveRotation(rotation);
}

void Rotating::Bind(::Engine::TypeBuilder<Rotating>& type)
{
    type.Field("_axis", &Rotating::_axis);
}

void DynamicObstacle::SetValue(float value)
{
    if (!_movingType) throw std::runtime_error("тип передвижения не задан");
    // Stored before ValidateAndFixData, which may overwrite it on the first call; the Update below
    // then uses the placed pose's value and the body does not jump.
    _value = ::Engine::Mathf::Clamp01(value);
    ValidateAndFixData();
    _movingType->Update(_value);
}

void DynamicObstacle::ValidateAndFixData()
{
    ::Engine::Rigidbody& handler = *Handler;
    if (!handler.IsKinematic()) {
        ::Engine::Log::Warning("Динамическим препядствиям запрещено иметь физику");
        handler.SetKinematic(true);
    }
    // Once tied, the value is no longer read back from the pose; otherwise it would override what
    // each SetValue call asks for.
    if (_movingType->GetHandler() == &handler) return;
    _movingType->Init(&handler, this);
    if (!_startMoveFromThisPosition) return;
    if (auto* inverse = dynamic_cast<IInverseValue*>(_movingType.get())) {
        _value = inverse->GetValue();
        // The running time takes the same value, so auto movement carries on from the placed pose:
        // from 0.25, at speed 0.5 and a 0.02 s step, the next time is 0.26.
        _time = _value;
    } else {
        ::Engine::Log::Warning("этот тип передвижение не умеет начинать движение с стартовой позиции");
    }
}

void DynamicObstacle::OnPhysicsStep()
{
    if (!_autoMove) return;
    // A running time of 1.25 gives 0.75 with PingPong, on its way back, and 0.25 with Repeat.
    switch (_autoLoopType) {
    case AutoModeLoopType::PingPong:
        SetValue(::Engine::Mathf::PingPong(_time, 1.0f));
        break;
    case AutoModeLoopType::Repeat:
        SetValue(::Engine::Mathf::Repeat(_time, 1.0f));
        break;
    }
    // Advanced after posing, so a start time taken from the pose inside SetValue is kept and moved
    // on. At speed 0.5 a pass from 0 to 1 takes 2 s.
    _time += ::Engine::Time::FixedDeltaTime() * _speed;
}

void DynamicObstacle::Bind(::Engine::TypeBuilder<DynamicObstacle>& type)
{
    type.Field("_movingType", &DynamicObstacle::_movingType);
    type.Field("_speed", &DynamicObstacle::_speed);
    type.Field("_autoMove", &DynamicObstacle::_autoMove);
    type.Field("_autoLoopType", &DynamicObstacle::_autoLoopType);
    type.Property("StartMoveFromThisPosition", &DynamicObstacle::GetStartMoveFromThisPosition,
                  &DynamicObstacle::SetStartMoveFromThisPosition);
    type.Field("Handler", &DynamicObstacle::Handler);
    type.Method("SetValue", &DynamicObstacle::SetValue);
    type.Method("SetSpeed", &DynamicObstacle::SetSpeed);
}

} // namespace Misc::Entities::DynamicObstacles
