/*
 * Moves the object's position in steps towards a stored goal while a move is running. Starting a
 * move only records the goal, speed and coordinate space; OnFrame then does the stepping until its
 * arrival test ends the move. ReturnBack relies on OnFirstFrame having captured the starting
 * position.
 */
#include "combat_kit/motion/move_to_point.h"

#include "engine/time.h"

void MoveToPoint::OnFirstFrame()
{
    initPosition = GetTransform().GetLocalPosition();
    // A zero movePoint counts as unset, so a move to the origin has to be started through
    // StartMoveToPoint.
    if (movePoint != ::Engine::Vec3::Zero) isFinished = false;
}

void MoveToPoint::StartMoveToPoint(::Engine::Vector3 point, float moveSpeed, bool useLocalCoords)
{
    movePoint = point;
    speed = moveSpeed;
    isNeedUseLocalCoords = useLocalCoords;
    isFinished = false;
}

void MoveToPoint::ReturnBack(float moveSpeed)
{
    // initPosition is a local position, so the way back runs in local space whatever mode the last
    // move used.
    StartMoveToPoint(initPosition, moveSpeed, true);
}

void MoveToPoint::OnFrame()
{
    if (isFinished) return;
    ::Engine::Transform& transform = GetTransform();
    // At speed 5 a 0.02 s frame gives a step of 0.1 units.
    float step = speed * ::Engine::Time::DeltaTime();
    ::Engine::Vector3 position;
    if (isNeedUseLocalCoords) {
        position = ::Engine::Vec3::MoveTowards(transform.GetLocalPosition(), movePoint, step);
        transform.SetLocalPosition(position);
    } else {
        position = ::Engine::Vec3::MoveTowards(transform.GetPosition(), movePoint, step);
        transform.SetPosition(position);
    }
    // Arrival is measured in the space of the move.
    if (::Engine::Vec3::Distance(movePoint, position) < ArrivalDistance) isFinished = true;
}

void MoveToPoint::Bind(::Engine::TypeBuilder<MoveToPoint>& type)
{
    type.Field("movePoint", &MoveToPoint::movePoint);
    type.Field("speed", &MoveToPoint::speed);
    type.Field("isNeedUseLocalCoords", &MoveToPoint::isNeedUseLocalCoords);
    type.Method("ReturnBack", &MoveToPoint::ReturnBack);
}
