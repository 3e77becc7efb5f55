// bone_physics.h: the physical parts of one ragdoll bone and the settings they take.
//
// - When started, the rigid body's own constraints are recorded; the handler puts them back
//   when the bone is freed.
// - SetParameters(null) does nothing. Otherwise the rigid body takes mass, drag, angular drag and
//   gravity use; the collider its surface material; the joint its swing and twist limits.
// - Reset picks the handler among the parents and the rigid body, joint and collider on the same
//   object, as the editor does. Bone::Reset takes the first BonePhysics among its children.
// Sections: BonePhysics, Bone
#pragma once

#include "combat_kit/ragdoll/ragdoll_body_parameters.h"
#include "engine/component.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/types/type_registry.h"

namespace Misc::Entities::Ragdoll {

class RagdollHandler;

class BonePhysics final : public ::Engine::Behaviour {
    ENG_OBJECT(BonePhysics, ::Engine::Behaviour)
public:
    void SetParameters(const RagdollBoneParameters* parameters);
    void Reset();

    BoneType GetRagdollType() const { return ragdollType; }
    ::Engine::Rigidbody* GetAttachedRigidbody() const { return attachedRigidbody.Get(); }
    /// The rigid body's constraints as recorded when started.
    ::Engine::RigidbodyConstraints GetConstraints() const { return constraints; }

    static void Bind(::Engine::TypeBuilder<BonePhysics>& type);

protected:
    void OnFirstFrame() override;

private:
    ::Engine::Ref<RagdollHandler> mainHandler;
    BoneType ragdollType = BoneType::Pelvis;
    ::Engine::Ref<::Engine::Rigidbody> attachedRigidbody;
    ::Engine::Ref<::Engine::CharacterJoint> attachedJoint;
    ::Engine::Ref<::Engine::Collider> _collider;
    ::Engine::RigidbodyConstraints constraints = ::Engine::RigidbodyConstraints::None;
};

class Bone final : public ::Engine::Behaviour {
    ENG_OBJECT(Bone, ::Engine::Behaviour)
public:
    BonePhysics* Physics() const { return _physics.Get(); }
    void Reset() { _physics = GetComponentInChildren<BonePhysics>(true); }

    static void Bind(::Engine::TypeBuilder<Bone>& type);

private:
    ::Engine::Ref<BonePhysics> _physics;
};

} // namespace Misc::Entities::Ragdoll
