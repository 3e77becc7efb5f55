/*
 * Switches ragdoll bones between kinematic and simulated, and hands out their settings. Each
 * public operation passes a lambda to ForEachBone, which resolves a bone to its BonePhysics and
 * rigid body. The constraints recorded by BonePhysics are the shared baseline that lets a later
 * call undo an earlier rotation freeze.
 */
#include "combat_kit/ragdoll/ragdoll_handler.h"

#include <algorithm>

namespace Misc::Entities::Ragdoll {

using ::Engine::RigidbodyConstraints;

template <class F> void RagdollHandler::ForEachBone(F&& action)
{
    for (const auto& bone : bones) {
        // An empty reference, a bone without BonePhysics and one without a body all end as null
        // here, so the lambdas can take plain references.
        BonePhysics* physics = bone ? bone->Physics() : nullptr;
        ::Engine::Rigidbody* body = physics != nullptr ? physics->GetAttachedRigidbody() : nullptr;
        if (body != nullptr) action(*physics, *body);
    }
}

void RagdollHandler::ActivateAll()
{
    ForEachBone([](BonePhysics& physics, ::Engine::Rigidbody& body) {
        body.SetKinematic(false);
        body.SetConstraints(physics.GetConstraints());
    });
}

void RagdollHandler::DeactivateAll()
{
    ForEachBone([](BonePhysics& physics, ::Engine::Rigidbody& body) {
        body.SetKinematic(true);
        body.SetConstraints(physics.GetConstraints());
    });
}

void RagdollHandler::ActivateAny(const std::vector<BoneType>& types)
{
    ForEachBone([&](BonePhysics& physics, ::Engine::Rigidbody& body) {
        // Reaching end() means not listed, hence kinematic. With {Head}, Head gets false and
        // Pelvis true; an empty list makes every visited bone kinematic. Constraints are left
        // alone, so a freeze from ActivateAnyRotate persists.
        body.SetKinematic(std::find(types.begin(), types.end(), physics.GetRagdollType()) == types.end());
    });
}

void RagdollHandler::ActivateAnyRotate(const std::vector<BoneType>& types)
{
    ForEachBone([&](BonePhysics& physics, ::Engine::Rigidbody& body) {
        bool listed = std::find(types.begin(), types.end(), physics.GetRagdollType()) != types.end();
        // FreezeRotation replaces the recorded flags instead of adding to them.
        body.SetConstraints(listed ? physics.GetConstraints() : RigidbodyConstraints::FreezeRotation);
        body.SetKinematic(false);
    });
}

void RagdollHandler::SetParameters(::Engine::Ref<RagdollBodyParameters> parameters)
{
    _parameters = parameters;
    const RagdollBodyParameters& asset = *parameters;
    ForEachBone([&](BonePhysics& physics, ::Engine::Rigidbody&) {
        // The body is unused, yet a bone without one is still skipped, so its collider and joint
        // take no settings.
        physics.SetParameters(asset.Find(physics.GetRagdollType()));
    });
}

void RagdollHandler::Bind(::Engine::TypeBuilder<RagdollHandler>& type)
{
    type.Field("mainRigidbody", &RagdollHandler::mainRigidbody);
    type.Field("bones", &RagdollHandler::bones);
    type.Field("_parameters", &RagdollHandler::_parameters);
    type.Method("ActivateAll", &RagdollHandler::ActivateAll);
    type.Method("DeactivateAll", &RagdollHandler::DeactivateAll);
    type.Method("SetParameters", &RagdollHandler::SetParameters);
}

} // namespace Misc::Entities::Ragdoll
