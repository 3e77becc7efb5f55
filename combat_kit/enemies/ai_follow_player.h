// ai_follow_player.h: walks a body along a navigation path to the player or the nearest foe.
//
// - The object's navigation agent only plans: it never moves, turns or tilts the object.
// - While enabled the path is planned at once and then every _recalulatePathTime seconds, from the
//   body's position to the target's.
// - Each physics step the body turns to face the target horizontally (a target straight above or
//   below leaves it as it is), then moves towards the current corner at _movementSpeed, staying at
//   its own height; within _nextPathToleraste of the corner it heads for the next one.
// - Without a target the last path is kept.
// Sections: AIFollowPlayer
#pragma once

#include "engine/component.h"
#include "engine/navigation/navigation.h"
#include "engine/routine.h"
#include "engine/types/enum_table.h"
#include "gameplay/damage/damageable.h"

namespace Engine {
class Rigidbody;
}

namespace Misc::Enemies {

class AIFollowPlayer final : public ::Engine::Behaviour {
    ENG_OBJECT(AIFollowPlayer, ::Engine::Behaviour)
public:
    ENG_NESTED_ENUM(TargetType, int, Player = 0, NearestEnemy = 1)

    void StartFollowing();
    void StopFollowing();
    /// Plans a path to the target (none: the path stays).
    void Calculate();
    /// The player's transform, or the nearest body of GetAllEnemysOfTeam(_team) (dead ones too);
    /// null when there is none. A type outside the enum throws ArgumentOutOfRangeError.
    ::Engine::Transform* GetTarget() const;

    const ::Engine::NavMeshPath& Path() const { return _path; }
    int IndexInPath() const { return _indexInPath; }
    bool IsFollowing() const { return _recalculateRoutine.IsRunning(); }

    static void Bind(::Engine::TypeBuilder<AIFollowPlayer>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override { StartFollowing(); }
    void OnDisabled() override { StopFollowing(); }
    void OnPhysicsStep() override;

private:
    void FindParts();
    ::Engine::Routine Recalculate();

    TargetType _target = TargetType::Player;
    ::Core::Damagables::Damageable::Team _team = ::Core::Damagables::Damageable::Team::Enemy;
    float _movementSpeed = 0.0f;      ///< units per second
    float _recalulatePathTime = 0.0f; ///< seconds
    float _nextPathToleraste = 0.1f;  ///< world units
    ::Engine::Ref<::Engine::Rigidbody> _rb;
    ::Engine::Ref<::Engine::NavMeshAgent> _agent;
    ::Engine::NavMeshPath _path;
    int _indexInPath = 0;
    ::Engine::RoutineHandle _recalculateRoutine;
};

} // namespace Misc::Enemies
