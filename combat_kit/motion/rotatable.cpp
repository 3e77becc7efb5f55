/*
 * Starts an endless relative rotation tween on enable and kills it on disable, so enabling again
 * does not stack a second spin.
 */
#include "combat_kit/motion/rotatable.h"

#include "engine/tween/tweens.h"

// At the default _speed of 0.2 a turn lasts 1 / 0.2 = 5 s.
void Rotatable::OnEnabled()
{
    ::Engine::Tweens::LocalRotate(GetTransform(), _direction, 1.0f / _speed, ::Engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(::Engine::Ease::Linear)
        .SetLoops(-1, ::Engine::LoopType::Restart);
}

void Rotatable::OnDisabled()
{
    ::Engine::Tweens::Kill(GetTransform());
}

void Rotatable::Bind(::Engine::TypeBuilder<Rotatable>& type)
{
    type.Field("_speed", &Rotatable::_speed);
    type.Field("_direction", &Rotatable::_direction);
}
