/*
 * Registers the tuning fields with the type system, each under a name given as a string.
 */
#include "combat_kit/trajectory/trajectory_config.h"

namespace Misc::Trajectory {

// The strings are independent of the C++ names: renaming a member leaves its registered name
// unchanged until the string is edited too. A member added to the class stays unknown to the type
// system until it gets a line here.
void TrajectoryConfig::Bind(::Engine::TypeBuilder<TrajectoryConfig>& type)
{
    type.Field("_playerTemplate", &TrajectoryConfig::_playerTemplate);
    type.Field("_enemyTemplate", &TrajectoryConfig::_enemyTemplate);
    type.Field("_objectsCount", &TrajectoryConfig::_objectsCount);
    type.Field("_startCalculateToleraste", &TrajectoryConfig::_startCalculateToleraste);
    type.Field("_trajectorySimulationToleraste", &TrajectoryConfig::_trajectorySimulationToleraste);
    type.Field("_simulationFramesCount", &TrajectoryConfig::_simulationFramesCount);
    type.Field("_emitBallEachSimulationStep", &TrajectoryConfig::_emitBallEachSimulationStep);
    type.Field("_sizeByDistance", &TrajectoryConfig::_sizeByDistance);
    type.Field("_targetYWorldPos", &TrajectoryConfig::_targetYWorldPos);
    type.Field("_targetCalculationToleraste", &TrajectoryConfig::_targetCalculationToleraste);
    type.Field("_rigballCollisionTemplate", &TrajectoryConfig::_rigballCollisionTemplate);
}

} // namespace Misc::Trajectory
