/*
 * Fills a new settings asset with default entries and finds an entry by bone type with a linear
 * scan.
 */
#include "combat_kit/ragdoll/ragdoll_body_parameters.h"

namespace Misc::Entities::Ragdoll {

RagdollBodyParameters::RagdollBodyParameters()
{
    for (BoneType bone : {BoneType::Pelvis, BoneType::LeftHips, BoneType::LeftKnee, BoneType::RightHips,
                          BoneType::RightKnee, BoneType::LeftArm, BoneType::LeftElbow, BoneType::RightArm,
                          BoneType::RightElbow, BoneType::MiddleSpine, BoneType::Head}) {
        RagdollBoneParameters entry;
        entry.type = bone;
        data.push_back(std::move(entry));
    }
}

const RagdollBoneParameters* RagdollBodyParameters::Find(BoneType type) const
{
    // If a type occurs twice, the earlier entry wins. The result points into data, so adding or
    // removing entries can leave it dangling.
    for (const RagdollBoneParameters& entry : data)
        if (entry.type == type) return &entry;
    // Reached for both foot types while the default list is in use.
    return nullptr;
}

void RagdollBodyParameters::Bind(::Engine::TypeBuilder<RagdollBodyParameters>& type)
{
    type.Field("data", &RagdollBodyParameters::data);
}

} // namespace Misc::Entities::Ragdoll
