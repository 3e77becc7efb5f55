/*
 * Bobs the object with a chain of tweens in which the end of each leg starts the opposite one, so
 * no per-frame code is needed. Enabling records the centre height and decides when the first leg
 * begins; disabling has to break the chain, because the callbacks hold this object.
 */
#include "combat_kit/motion/up_down_movement.h"

#include "core/extensions/random_source.h"
#include "engine/tween/tweens.h"

void UpDownMovement::OnEnabled()
{
    // Taken anew on each enable, so an object disabled in mid-leg later bobs about the height
    // where it stopped, not about its old centre.
    _initialPositionY = GetTransform().GetLocalPosition().y;
    if (_randomDelay)
        InvokeAtTime(::Keelhart::Modules::Extensions::RandomRange(0.0f, _maxDelay), [this] { StartMoveUpDown(); });
    else
        StartMoveUpDown();
}

void UpDownMovement::OnDisabled()
{
    // A delayed start left pending would set a disabled object moving.
    StopAllRoutines();
    ::Engine::Tweens::Kill(GetTransform());
}

void UpDownMovement::StartMoveUpDown()
{
    if (_startDirection == Direction::Down)
        MoveDown();
    else
        MoveUp();
}

void UpDownMovement::MoveUp()
{
    float target = _initialPositionY + _offset;
    // The time follows from the distance left, which keeps the speed even: with offset 1 and speed
    // 1, a start at the centre takes 1 s and a start 1 below it takes 2 s.
    float duration = (target - GetTransform().GetLocalPosition().y) / _speed;
    ::Engine::Tweens::MoveY(GetTransform(), target, duration).SetEase(_ease).OnComplete([this] { MoveDown(); });
}

void UpDownMovement::MoveDown()
{
    float target = _initialPositionY - _offset;
    // The subtraction is the reverse of MoveUp's, so the duration is positive when the object is
    // above its target.
    float duration = (GetTransform().GetLocalPosition().y - target) / _speed;
    ::Engine::Tweens::MoveY(GetTransform(), target, duration).SetEase(_ease).OnComplete([this] { MoveUp(); });
}

void UpDownMovement::Bind(::Engine::TypeBuilder<UpDownMovement>& type)
{
    type.Field("_offset", &UpDownMovement::_offset);
    type.Field("_speed", &UpDownMovement::_speed);
    type.Field("_randomDelay", &UpDownMovement::_randomDelay);
    type.Field("_maxDelay", &UpDownMovement::_maxDelay);
    type.Field("_startDirection", &UpDownMovement::_startDirection);
    type.Field("_ease", &UpDownMovement::_ease);
    type.Method("StartMoveUpDown", &UpDownMovement::StartMoveUpDown);
    type.Method("MoveUp", &UpDownMovement::MoveUp);
    type.Method("MoveDown", &UpDownMovement::MoveDown);
}
