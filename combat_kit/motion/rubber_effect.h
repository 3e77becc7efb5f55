// rubber_effect.h: lets a bone lag behind its animated pose and wobble back, after each frame's
// animation.
//
// With the old pose O (the result of the last frame) and the animated pose A:
//   goal position = Slerp(O.position, A.position, dt × bounceFactor)      (as vectors)
//   goal rotation = Slerp(O.rotation, A.rotation, dt × wobbleFactor)
//   rotation = A.rotation turned towards the goal by at most maxRotationDegrees
//   position = A.position moved towards the goal by at most maxTranslation
// The result becomes the old pose; when created the old pose is the object's own.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/types/type_registry.h"

class RubberEffect final : public ::Engine::Behaviour {
    ENG_OBJECT(RubberEffect, ::Engine::Behaviour)
public:
    float bounceFactor = 20.0f;
    float wobbleFactor = 10.0f;
    float maxTranslation = 0.05f;
    float maxRotationDegrees = 5.0f;

    static void Bind(::Engine::TypeBuilder<RubberEffect>& type);

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    ::Engine::Vector3 oldBoneWorldPosition{0.0f};
    ::Engine::Quaternion oldBoneWorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    ::Engine::Vector3 animatedBoneWorldPosition{0.0f};
    ::Engine::Quaternion animatedBoneWorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    ::Engine::Quaternion goalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    ::Engine::Vector3 goalPosition{0.0f};
};
