// dynamic_obstacle.h: a kinematic obstacle whose pose follows a normalised value.
//
// Setting Value, in order:
//   1. without a moving type: throws "тип передвижения не задан"
//   2. the value is stored clamped to [0, 1]
//   3. a non-kinematic Handler is made kinematic with the warning "Динамическим препядствиям
//      запрещено иметь физику"; a moving type not yet tied to Handler is initialised with it, and
//      when StartMoveFromThisPosition the value (and the running time) become the value of the
//      placed pose, or, for a kind that cannot tell, the warning "этот тип передвижение не умеет
//      начинать движение с стартовой позиции"
//   4. the moving type poses the body for the value
// With `_autoMove`, each physics step sets Value to the ping-pong (PingPong) or the remainder
// (Repeat) of the running time over 1, then advances the time by fixed step × `_speed`.
#pragma once

#include "combat_kit/obstacles/dynamic_moving_type.h"
#include "engine/component.h"
#include "engine/physics/rigidbody.h"
#include "engine/types/enum_table.h"
#include "engine/types/type_registry.h"

#include <memory>

namespace Misc::Entities::DynamicObstacles {

class DynamicObstacle final : public ::Engine::Behaviour {
    ENG_OBJECT(DynamicObstacle, ::Engine::Behaviour)
public:
    ENG_NESTED_ENUM(AutoModeLoopType, int, PingPong = 0, Repeat = 1)

    float GetValue() const { return _value; }
    void SetValue(float value);
    float GetSpeed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }
    DynamicMovingType* GetMovingType() const { return _movingType.get(); }
    void SetMovingType(std::shared_ptr<DynamicMovingType> value) { _movingType = std::move(value); }
    AutoModeLoopType GetAutoLoopType() const { return _autoLoopType; }
    void SetAutoLoopType(AutoModeLoopType value) { _autoLoopType = value; }
    bool GetStartMoveFromThisPosition() const { return _startMoveFromThisPosition; }
    void SetStartMoveFromThisPosition(bool value) { _startMoveFromThisPosition = value; }
    float GetTime() const { return _time; }

    void ValidateAndFixData();

    ::Engine::Ref<::Engine::Rigidbody> Handler;

    static void Bind(::Engine::TypeBuilder<DynamicObstacle>& type);

protected:
    void OnPhysicsStep() override;

private:
    std::shared_ptr<DynamicMovingType> _movingType;
    float _speed = 0.0f;
    bool _autoMove = true;
    AutoModeLoopType _autoLoopType = AutoModeLoopType::PingPong;
    bool _startMoveFromThisPosition = true;
    float _value = 0.0f;
    float _time = 0.0f;
};

} // namespace Misc::Entities::DynamicObstacles
