// ragdoll.h: switches a rigged body between animated (kinematic bones, colliders off) and
// simulated (dynamic bones sharing _mass, colliders on).
//
// Setting IsRagdollActive keeps no state: setting the same value again repeats the switch and its
// event. A new ragdoll starts switched off.
#pragma once

#include "engine/component.h"
#include "engine/types/bound_event.h"

#include <vector>

namespace Engine {
class Collider;
class Rigidbody;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Misc::Physic {

class Ragdoll final : public Engine::Behaviour {
    ENG_OBJECT(Ragdoll, Engine::Behaviour)
public:
    /// The body the owner pushes.
    Engine::Rigidbody* GetCenterBody() const { return _centerBody.Get(); }
    void SetIsRagdollActive(bool value);

    static void Bind(Engine::TypeBuilder<Ragdoll>& type);

protected:
    void OnCreated() override { SetIsRagdollActive(false); }

private:
    float _mass = 0.0f;
    std::vector<Engine::Ref<Engine::Rigidbody>> _rbs;
    Engine::Ref<Engine::Rigidbody> _centerBody;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    Engine::BoundEvent<> _onEnableRagdoll;
    Engine::BoundEvent<> _onDisableRagdoll;
};

} // namespace Misc::Physic
