/*
 * Steers a Rigidbody along corners planned by a NavMeshAgent. A timed routine replaces the path
 * and resets the corner index, and the physics step consumes both, so the two sides meet in _path
 * and _indexInPath. The routine's handle also serves as the permission to walk, while turning
 * towards the target does not depend on it.
 */
#include "combat_kit/enemies/ai_follow_player.h"

#include "core/extensions/exceptions.h"
#include "core/extensions/iteration_filter.h"
#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "engine/types/type_registry.h"
#include "gameplay/game_loop/player_logic.h"

namespace Misc::Enemies {

using ::Core::Damagables::Damageable;
using ::Keelhart::Core::Runtime::Player::Logic::SinglePlayer;
using ::Keelhart::Modules::Extensions::EngineTypes::TransformExtensions;

void AIFollowPlayer::OnCreated()
{
    FindParts();
    if (!_agent || !_rb)
        ::Engine::Log::Error("AIFollowPlayer '" + GetName() + "' needs a NavMeshAgent and a Rigidbody on its object.");
}

void AIFollowPlayer::FindParts()
{
    _agent = GetComponent<::Engine::NavMeshAgent>();
    _rb = GetComponent<::Engine::Rigidbody>();
    if (auto* agent = _agent.Get()) {
        // The agent stays off until StartFollowing. With its position and rotation updates off as
        // well, it does not compete with the Rigidbody that OnPhysicsStep drives.
        agent->SetEnabled(false);
        agent->SetUpdatePosition(false);
        agent->SetUpdateRotation(false);
    }
}

void AIFollowPlayer::StartFollowing()
{
    // Must come before the agent is enabled, because FindParts switches it off.
    if (!_agent) FindParts();
    if (auto* agent = _agent.Get()) agent->SetEnabled(true);
    // Recalculate waits before its first plan, so without this call the body would have no fresh
    // path for a whole interval.
    Calculate();
    _recalculateRoutine = StartRoutine(Recalculate());
}

void AIFollowPlayer::StopFollowing()
{
    StopRoutine(_recalculateRoutine);
    // An empty handle ends the walking in OnPhysicsStep; the path and corner index stay as they
    // were.
    _recalculateRoutine = {};
}

::Engine::Routine AIFollowPlayer::Recalculate()
{
    while (true) {
        // The interval is read again on each round, so a changed value applies from the next wait.
        co_await ::Engine::WaitSeconds(_recalulatePathTime);
        Calculate();
    }
}

::Engine::Transform* AIFollowPlayer::GetTarget() const
{
    switch (_target) {
    case TargetType::Player: {
        SinglePlayer* player = SinglePlayer::Instance();
        return player != nullptr ? &player->GetTransform() : nullptr;
    }
    case TargetType::NearestEnemy: {
        // The team comes from this component's own field, not from a Damageable on the object.
        Damageable::TeamView bodies = Damageable::GetAllEnemysOfTeam(_team);
        Damageable* nearest = TransformExtensions::FindClosed<Damageable>(bodies.get(), GetTransform().GetPosition());
        return nearest != nullptr ? &nearest->GetTransform() : nullptr;
    }
    }
    throw ::Keelhart::Modules::Extensions::Exceptions::ArgumentOutOfRangeError("_target");
}

void AIFollowPlayer::Calculate()
{
    ::Engine::Transform* target = GetTarget();
    ::Engine::NavMeshAgent* agent = _agent.Get();
    ::Engine::Rigidbody* rb = _rb.Get();
    if (target == nullptr || agent == nullptr || rb == nullptr) return;
    // Tells the agent where the body is before planning, since the agent itself does not move the
    // object.
    agent->SetNextPosition(rb->GetPosition());
    agent->CalculatePath(target->GetPosition(), _path);
    // The corners are new, so an index into the old path would skip some of them.
    _indexInPath = 0;
}

void AIFollowPlayer::OnPhysicsStep()
{
    ::Engine::Rigidbody* rb = _rb.Get();
    if (rb == nullptr) return;
    ::Engine::Vector3 position = GetTransform().GetPosition();
    if (::Engine::Transform* target = GetTarget()) {
        ::Engine::Vector3 offset = target->GetPosition() - position;
        // Dropping the height keeps the body from pitching up or down. The offset may then be
        // zero, which gives no direction to look in, hence the test below.
        offset.y = 0.0f;
        if (offset != ::Engine::Vec3::Zero) rb->SetRotation(::Engine::Quat::LookRotation(offset));
    }
    const auto& corners = _path.GetCorners();
    // Past the last corner the body stands still until the next plan resets the index.
    if (!_recalculateRoutine.IsRunning() || _indexInPath >= static_cast<int>(corners.size())) return;
    ::Engine::Vector3 corner = corners[static_cast<size_t>(_indexInPath)];
    ::Engine::Vector3 direction = ::Engine::Vec3::Normalize({corner.x - position.x, 0.0f, corner.z - position.z});
    // At speed 3 and a fixed step of 0.02 s the body advances 0.06 units.
    rb->SetPosition(rb->GetPosition() + direction * (_movementSpeed * ::Engine::Time::FixedDeltaTime()));
    ::Engine::Vector3 moved = GetTransform().GetPosition();
    // The corner is taken at the body's height, so only horizontal distance counts. Keep a step
    // below twice the tolerance: with 0.1, steps of 0.06 cannot jump across the circle around the
    // corner, but steps of 0.3 can.
    if (::Engine::Vec3::Distance({corner.x, position.y, corner.z}, moved) < _nextPathToleraste) ++_indexInPath;
}

void AIFollowPlayer::Bind(::Engine::TypeBuilder<AIFollowPlayer>& type)
{
    type.Field("_target", &AIFollowPlayer::_target);
    type.Field("_team", &AIFollowPlayer::_team);
    type.Field("_movementSpeed", &AIFollowPlayer::_movementSpeed);
    type.Field("_recalulatePathTime", &AIFollowPlayer::_recalulatePathTime);
    type.Field("_nextPathToleraste", &AIFollowPlayer::_nextPathToleraste);
    type.Method("StartFollowing", &AIFollowPlayer::StartFollowing);
    type.Method("StopFollowing", &AIFollowPlayer::StopFollowing);
}

} // namespace Misc::Enemies
