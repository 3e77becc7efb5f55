/*
 * Makes the object trail its animated pose by blending from the last result towards the new pose
 * on each late frame. The pose written out is stored as the start of the next blend, which is what
 * carries the lag from frame to frame.
 */
#include "combat_kit/motion/rubber_effect.h"

#include "engine/time.h"

void RubberEffect::OnCreated()
{
    oldBoneWorldPosition = GetTransform().GetPosition();
    oldBoneWorldRotation = GetTransform().GetRotation();
}

void RubberEffect::OnLateFrame()
{
    ::Engine::Transform& transform = GetTransform();
    animatedBoneWorldPosition = transform.GetPosition();
    animatedBoneWorldRotation = transform.GetRotation();

    float dt = ::Engine::Time::DeltaTime();
    // With bounceFactor 20, a 0.01 s frame covers 0.2 of the way from the old position to the
    // animated one.
    goalPosition = ::Engine::Vec3::Slerp(oldBoneWorldPosition, animatedBoneWorldPosition, dt * bounceFactor);
    goalRotation = ::Engine::Quat::Slerp(oldBoneWorldRotation, animatedBoneWorldRotation, dt * wobbleFactor);

    // Both limits are measured from the animated pose, so a goal left far behind by a fast motion
    // still cannot pull the bone away from it by more than the maximum.
    transform.SetRotation(::Engine::Quat::RotateTowards(animatedBoneWorldRotation, goalRotation, maxRotationDegrees));
    transform.SetPosition(::Engine::Vec3::MoveTowards(animatedBoneWorldPosition, goalPosition, maxTranslation));

    // Read back after limiting, so lag beyond the limits is not carried into the next frame.
    oldBoneWorldPosition = transform.GetPosition();
    oldBoneWorldRotation = transform.GetRotation();
}

void RubberEffect::Bind(::Engine::TypeBuilder<RubberEffect>& type)
{
    type.Field("bounceFactor", &RubberEffect::bounceFactor);
    type.Field("wobbleFactor", &RubberEffect::wobbleFactor);
    type.Field("maxTranslation", &RubberEffect::maxTranslation);
    type.Field("maxRotationDegrees", &RubberEffect::maxRotationDegrees);
}
