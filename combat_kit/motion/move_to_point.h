// move_to_point.h: moves its object towards a point at a steady speed until it is close.
//
// - Started: the local position is remembered for ReturnBack; a non-zero editor point starts a
//   move there at once.
// - Each frame while moving: the local (local mode) or world position steps towards the point by
//   at most speed × frame time; the move is over once that same position is within 0.86 of it.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/types/type_registry.h"

class MoveToPoint final : public ::Engine::Behaviour {
    ENG_OBJECT(MoveToPoint, ::Engine::Behaviour)
public:
    static constexpr float ArrivalDistance = 0.86f;

    void StartMoveToPoint(::Engine::Vector3 point, float moveSpeed, bool useLocalCoords);
    /// Back to the local position it had when started.
    void ReturnBack(float moveSpeed);
    bool IsFinished() const { return isFinished; }

    static void Bind(::Engine::TypeBuilder<MoveToPoint>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    ::Engine::Vector3 initPosition{0.0f};
    ::Engine::Vector3 movePoint{0.0f};
    float speed = 5.0f;
    bool isFinished = true;
    bool isNeedUseLocalCoords = true;
};
