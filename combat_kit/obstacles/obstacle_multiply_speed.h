// obstacle_multiply_speed.h: modulates a dynamic obstacle's speed over time with a curve.
//
// - Started: the obstacle's speed is remembered. Each physics step: speed = remembered ×
//   curve(time), then time += fixed step. Disabled: the remembered speed is put back.
#pragma once

#include "combat_kit/obstacles/dynamic_obstacle.h"
#include "engine/animation/curve.h"
#include "engine/component.h"
#include "engine/types/type_registry.h"

namespace Misc::Entities::DynamicObstacles::Extentions {

class ObstacleMultiplySpeed final : public ::Engine::Behaviour {
    ENG_OBJECT(ObstacleMultiplySpeed, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<ObstacleMultiplySpeed>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDisabled() override;

private:
    ::Engine::AnimationCurve _speedMultiply;
    ::Engine::Ref<DynamicObstacle> _dynamicObstacle;
    float _startSpeed = 0.0f;
    float _time = 0.0f;
    bool _started = false;
};

} // namespace Misc::Entities::DynamicObstacles::Extentions
