// trajectory_call_optimazed.h: passes aim updates on to another preview only when the aim point
// has moved more than StartCalculateToleraste since the last one passed on.
//
// - Enabling forgets the last aim (it becomes the origin) and enables the attached preview.
#pragma once

#include "combat_kit/trajectory/trajectory_base.h"
#include "combat_kit/trajectory/trajectory_config.h"
#include "engine/types/type_registry.h"

namespace Misc::Trajectory {

class TrajectoryCallOptimazed final : public TrajectoryBase {
    ENG_OBJECT(TrajectoryCallOptimazed, TrajectoryBase)
public:
    void EnableTrajectory() override;
    void UpdateTrajectory(::Engine::Vector3 targetPos) override;
    void DisableTrajectory() override;

    void SetAttachedTrajectory(TrajectoryBase* trajectory) { _attachedTrajectory = trajectory; }

    static void Bind(::Engine::TypeBuilder<TrajectoryCallOptimazed>& type);

protected:
    void OnCreated() override;

private:
    ::Engine::Ref<TrajectoryBase> _attachedTrajectory;
    ::Engine::Ref<TrajectoryConfig> _config;
    ::Engine::Vector3 _xLastPos{0.0f};
    ::Engine::Vector3 _xyLastPos{0.0f};
};

} // namespace Misc::Trajectory
