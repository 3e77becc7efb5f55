// ragdoll_handler.h: switches a humanoid's bones between animated (kinematic) and simulated.
//
// Every operation walks `bones` in list order and skips bones without a rigid body:
//   ActivateAll         simulated, recorded constraints
//   DeactivateAll       kinematic, recorded constraints
//   ActivateAny(types)  simulated when the bone's type is listed, kinematic otherwise
//   ActivateAnyRotate   all simulated; listed bones keep their recorded constraints, the rest have
//                       every rotation frozen
//   SetParameters       stores the asset and gives each bone the first entry of its type (a bone
//                       with no entry keeps its settings)
#pragma once

#include "combat_kit/ragdoll/bone_physics.h"
#include "combat_kit/ragdoll/ragdoll_body_parameters.h"
#include "engine/component.h"
#include "engine/types/type_registry.h"

#include <vector>

namespace Misc::Entities::Ragdoll {

class RagdollHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(RagdollHandler, ::Engine::Behaviour)
public:
    void ActivateAll();
    void DeactivateAll();
    void ActivateAny(const std::vector<BoneType>& types);
    void ActivateAnyRotate(const std::vector<BoneType>& types);
    void SetParameters(::Engine::Ref<RagdollBodyParameters> parameters);

    const std::vector<::Engine::Ref<Bone>>& GetBones() const { return bones; }

    static void Bind(::Engine::TypeBuilder<RagdollHandler>& type);

private:
    template <class F> void ForEachBone(F&& action);

    ::Engine::Ref<::Engine::Rigidbody> mainRigidbody;
    std::vector<::Engine::Ref<Bone>> bones;
    ::Engine::Ref<RagdollBodyParameters> _parameters;
};

} // namespace Misc::Entities::Ragdoll
