/*
 * Applies per-bone settings to the physics components found on a ragdoll bone, and records the
 * rigid body's constraints when the bone starts. RagdollHandler reaches this code through each
 * Bone, hands it the matching settings entry, and later writes the recorded constraints back to
 * the body.
 */
#include "combat_kit/ragdoll/bone_physics.h"

#include "combat_kit/ragdoll/ragdoll_handler.h"

namespace Misc::Entities::Ragdoll {

void BonePhysics::OnFirstFrame()
{
    // Must run before the handler freezes any rotation, or the frozen state would be recorded as
    // the bone's own.
    if (attachedRigidbody) constraints = attachedRigidbody->GetConstraints();
}

void BonePhysics::SetParameters(const RagdollBoneParameters* parameters)
{
    // Find returns null for a type without an entry, such as LeftFoot in a default asset.
    if (parameters == nullptr) return;
    // Each component is checked separately, so a bone without a joint still takes mass and
    // material.
    if (::Engine::Rigidbody* body = attachedRigidbody.Get()) {
        body->SetMass(parameters->mass);
        body->SetDrag(parameters->drag);
        body->SetAngularDrag(parameters->angularDrag);
        body->SetUseGravity(parameters->useGravity);
    }
    if (::Engine::Collider* collider = _collider.Get()) collider->SetSharedMaterial(parameters->physicsMaterial);
    if (::Engine::CharacterJoint* joint = attachedJoint.Get()) {
        joint->SetSwing1Limit(parameters->swing1.Get());
        joint->SetSwing2Limit(parameters->swing2.Get());
        joint->SetLowTwistLimit(parameters->lowTwist.Get());
        joint->SetHighTwistLimit(parameters->highTwist.Get());
    }
}

void BonePhysics::Reset()
{
    mainHandler = GetComponentInParent<RagdollHandler>(true);
    attachedRigidbody = GetComponent<::Engine::Rigidbody>();
    attachedJoint = GetComponent<::Engine::CharacterJoint>();
    _collider = GetComponent<::Engine::Collider>();
}

void BonePhysics::Bind(::Engine::TypeBuilder<BonePhysics>& type)
{
    type.Field("mainHandler", &BonePhysics::mainHandler);
    type.Field("ragdollType", &BonePhysics::ragdollType);
    type.Field("attachedRigidbody", &BonePhysics::attachedRigidbody);
    type.Field("attachedJoint", &BonePhysics::attachedJoint);
    type.Field("_collider", &BonePhysics::_collider);
}

void Bone::Bind(::Engine::TypeBuilder<Bone>& type)
{
    type.Field("Physics", &Bone::_physics);
}

} // namespace Misc::Entities::Ragdoll
