// physic_calculated_body.h: a body the trajectory preview must leave as it found it.
//
// - While enabled the body is registered (in enable order) with a record of its pose and
//   velocities; the physics-scene preview saves every registered body before stepping and puts it
//   back afterwards.
// - StartSimulation / EndSimulation bracket a preview for every registered body: behaviours listed
//   in `_disableBySimulation` are switched off and on again, and the reactors ignore collisions
//   until the end of the frame the preview ends in. OnEndSimulate is raised at the end.
// - The registry is process-wide and holds weak references; it is reset between tests.
// Sections: PhysicCalculatedBody, BodyData
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/types/type_registry.h"

#include <vector>

namespace Misc::Trajectory::Physic {

class PhysicReact;

class PhysicCalculatedBody final : public ::Engine::Behaviour {
    ENG_OBJECT(PhysicCalculatedBody, ::Engine::Behaviour)
public:
    struct BodyData {
        ::Engine::Vector3 position{0.0f};
        ::Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        ::Engine::Vector3 velocity{0.0f};
        ::Engine::Vector3 angularVelocity{0.0f};
        bool saved = false; ///< holds a saved state (a body registered during a preview has none)
    };

    /// Marks every registered body as simulating and switches its listed behaviours off.
    static void StartSimulation();
    /// Ends the simulation of every registered body and raises their OnEndSimulate.
    static void EndSimulation();
    /// Records the pose and velocities of every registered body that has a rigid body.
    static void SaveBodies();
    /// Puts back what SaveBodies recorded.
    static void RestoreBodies();
    /// Registered bodies (for tools and tests).
    static int GetRegisteredCount() { return static_cast<int>(savedBodies.size()); }
    static void ResetStatics() { savedBodies.clear(); }

    bool IsSimulate() const { return _isSimulate; }
    ::Engine::Rigidbody* Rb() const { return _rb.Get(); }
    ::Engine::Event<> OnEndSimulate;

    static void Bind(::Engine::TypeBuilder<PhysicCalculatedBody>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Entry {
        ::Engine::Ref<PhysicCalculatedBody> body;
        BodyData data;
    };
    /// A copy of the registry without destroyed bodies, so a handler may change it.
    static std::vector<::Engine::Ref<PhysicCalculatedBody>> Snapshot();

    std::vector<::Engine::Ref<::Engine::Behaviour>> _disableBySimulation;
    std::vector<::Engine::Ref<PhysicReact>> _reactors;
    ::Engine::Ref<::Engine::Rigidbody> _rb;
    bool _isSimulate = false;

    static inline std::vector<Entry> savedBodies;
};

} // namespace Misc::Trajectory::Physic
