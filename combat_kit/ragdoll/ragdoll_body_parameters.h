// ragdoll_body_parameters.h: per-bone physical settings of a ragdoll, as a data asset.
//
// - A new asset holds one default entry for each bone but the feet, in the order Pelvis,
//   LeftHips, LeftKnee, RightHips, RightKnee, LeftArm, LeftElbow, RightArm, RightElbow,
//   MiddleSpine, Head; authored data replaces the list.
// - Defaults per entry: mass 3.125, drag 0, angular drag 0.05, gravity on, no surface material,
//   every joint limit zero.
// Sections: BoneType, LimitSettings, RagdollBoneParameters, RagdollBodyParameters
#pragma once

#include "engine/physics/character_joint.h"
#include "engine/physics/physic_material.h"
#include "engine/resources/data_asset.h"
#include "engine/types/enum_table.h"
#include "engine/types/type_registry.h"

#include <memory>
#include <vector>

namespace Misc::Entities::Ragdoll {

ENG_ENUM(BoneType, int, Pelvis = 0, LeftHips = 1, LeftKnee = 2, LeftFoot = 3, RightHips = 4, RightKnee = 5,
         RightFoot = 6, LeftArm = 7, LeftElbow = 8, RightArm = 9, RightElbow = 10, MiddleSpine = 11, Head = 12)

struct LimitSettings {
    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;

    ::Engine::SoftJointLimit Get() const { return {limit, bounciness, contactDistance}; }
};

struct RagdollBoneParameters {
    BoneType type = BoneType::Pelvis;
    float mass = 3.125f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    std::shared_ptr<::Engine::PhysicMaterial> physicsMaterial;
    LimitSettings lowTwist;
    LimitSettings highTwist;
    LimitSettings swing1;
    LimitSettings swing2;
};

class RagdollBodyParameters final : public ::Engine::DataAsset {
    ENG_OBJECT(RagdollBodyParameters, ::Engine::DataAsset)
public:
    RagdollBodyParameters();

    std::vector<RagdollBoneParameters> data;

    /// The first entry for `type`, or null.
    const RagdollBoneParameters* Find(BoneType type) const;

    static void Bind(::Engine::TypeBuilder<RagdollBodyParameters>& type);
};

} // namespace Misc::Entities::Ragdoll
