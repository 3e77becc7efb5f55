// up_down_movement.h: bobs its object up and down about the height it had when enabled.
//
// - Enabled: the local height is remembered and the bobbing starts after a random delay in
//   [0, `_maxDelay`] s (or at once without `_randomDelay`), upwards unless `_startDirection` is Down.
// - Each leg tweens the world height to remembered ± `_offset` with `_ease`, at `_speed` units per
//   second for the distance still to go, and turns round when it completes: from the middle the
//   first leg takes offset / speed, every later one 2 × offset / speed.
// - Disabled: the tweens stop where they are, and a pending delayed start is dropped.
#pragma once

#include "core/extensions/extended_behaviour.h"
#include "engine/tween/ease.h"
#include "engine/types/enum_table.h"
#include "engine/types/type_registry.h"

class UpDownMovement final : public ::Keelhart::Modules::Extensions::EngineTypes::ExtendedBehaviour {
    ENG_OBJECT(UpDownMovement, ::Keelhart::Modules::Extensions::EngineTypes::ExtendedBehaviour)
public:
    ENG_NESTED_ENUM(Direction, int, Up = 0, Down = 1)

    void StartMoveUpDown();
    void MoveUp();
    void MoveDown();

    static void Bind(::Engine::TypeBuilder<UpDownMovement>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _offset = 1.0f;
    float _speed = 1.0f; ///< units per second
    bool _randomDelay = true;
    float _maxDelay = 3.0f; ///< seconds
    Direction _startDirection = Direction::Up;
    ::Engine::Ease _ease = ::Engine::Ease::Linear;
    float _initialPositionY = 0.0f;
};
