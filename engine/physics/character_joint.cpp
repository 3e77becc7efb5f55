/*
 * Holds a joint's settings and passes each change to the physics scene the joint is in. Enabling
 * adds the joint to the scene of its object, and disabling or destruction removes it. The setters
 * store their value first and then call Changed, so the scene reads the new one.
 */
#include "engine/physics/character_joint.h"

#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_object.h"

namespace Engine {

CharacterJoint::~CharacterJoint()
{
    // Covers a joint that is destroyed while still in a scene, which would otherwise keep a
    // dangling pointer.
    if (scene != nullptr) scene->RemoveJoint(*this);
}

void CharacterJoint::OnEnabled()
{
    Physics::Get(GetWorld()).SceneOf(GetSceneObject()).AddJoint(*this);
}

void CharacterJoint::OnDisabled()
{
    if (scene != nullptr) scene->RemoveJoint(*this);
}

void CharacterJoint::Changed()
{
    // Outside a scene the setters only store, and the values wait for the next AddJoint.
    if (scene != nullptr) scene->JointChanged(*this);
}

void CharacterJoint::SetConnectedBody(Rigidbody* body)
{
    connectedBody = Ref<Rigidbody>(body);
    Changed();
}

void CharacterJoint::SetAnchor(Vector3 localPoint)
{
    anchor = localPoint;
    Changed();
}

void CharacterJoint::SetAxis(Vector3 localAxis)
{
    axis = localAxis;
    Changed();
}

void CharacterJoint::SetSwingAxis(Vector3 localAxis)
{
    swingAxis = localAxis;
    Changed();
}

void CharacterJoint::SetLowTwistLimit(SoftJointLimit value)
{
    lowTwistLimit = value;
    Changed();
}

void CharacterJoint::SetHighTwistLimit(SoftJointLimit value)
{
    highTwistLimit = value;
    Changed();
}

void CharacterJoint::SetSwing1Limit(SoftJointLimit value)
{
    swing1Limit = value;
    Changed();
}

void CharacterJoint::SetSwing2Limit(SoftJointLimit value)
{
    swing2Limit = value;
    Changed();
}

void CharacterJoint::SetEnableCollision(bool value)
{
    enableCollision = value;
    Changed();
}

void CharacterJoint::SetBreakForce(float newtons)
{
    breakForce = newtons;
    Changed();
}

void CharacterJoint::SetBreakTorque(float newtonMetres)
{
    breakTorque = newtonMetres;
    Changed();
}

} // namespace Engine
