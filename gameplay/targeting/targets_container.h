// targets_container.h: what a tower may shoot, and the shared list of live targets.
//
// - ITargetAi: anything with a rigidbody a tower can aim at (the enemy unit, the video crosshair).
// - TargetsContainer is a data asset shared by every tower: the run adds an enemy when it becomes
//   active and removes it when it dies; the enemy pool removes one that goes back. Entries whose
//   object has been destroyed read as absent and are skipped by the towers.
// Sections: ITargetAi, TargetsContainer
#pragma once

#include "engine/object.h"
#include "engine/resources/data_asset.h"

#include <vector>

namespace Engine {
class Rigidbody;
}

namespace Keelhart::Tidewall::Runtime::AIFieldOfView {

class ITargetAi {
public:
    virtual ~ITargetAi() = default;
    /// The body whose position and velocity the towers see.
    virtual ::Engine::Rigidbody* GetRigidBody() const = 0;
};

class TargetsContainer final : public ::Engine::DataAsset {
    ENG_OBJECT(TargetsContainer, ::Engine::DataAsset)
public:
    struct Entry {
        ITargetAi* target = nullptr;
        ::Engine::Ref<::Engine::Object> alive; // the target's engine object, for the liveness test
        /// The target, or null once its object is destroyed.
        ITargetAi* Get() const { return alive ? target : nullptr; }
    };

    const std::vector<Entry>& Targets() const { return _targets; }
    void AddTarget(ITargetAi& target);
    /// Removes the first entry of `target`; nothing when it is not listed.
    void RemoveTarget(const ITargetAi& target);
    bool Contains(const ITargetAi& target) const;
    void Clear() { _targets.clear(); }

private:
    std::vector<Entry> _targets;
};

} // namespace Keelhart::Tidewall::Runtime::AIFieldOfView
