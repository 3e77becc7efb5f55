// navigation.h: navigation meshes baked from the level's static colliders, paths and agents.
//
// - The mesh is baked (Recast) from the solid static colliders of the main physics scene, as boxes
//   (spheres and capsules by their bounds). A scene load marks it stale; the next path, agent
//   update or Bake builds it again, so levels built from templates after the load are included.
// - Paths are corner lists (Detour's straight path) from the nearest mesh point to the start to
//   the nearest one to the end; a destination off the mesh is reached as closely as it allows.
// - Agents move in the frame after routines: they accelerate along their path, brake to arrive,
//   turn towards their motion and stop within their stopping distance.
// Sections: NavMeshBuildSettings, NavMeshPath, NavigationSystem, NavMesh, NavMeshAgent
#pragma once

#include "engine/component.h"
#include "engine/engine_system.h"
#include "engine/math.h"

#include <memory>
#include <vector>

namespace Engine {

class World;
class Scene;
class NavMeshAgent;

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;  // highest step walked up
    float agentSlope = 45.0f; // steepest walkable slope in degrees
    float cellSize = 0.0f;    // voxel width; 0 means a third of the radius
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

class NavMeshPath {
public:
    const std::vector<Vector3>& GetCorners() const { return corners; }
    NavMeshPathStatus GetStatus() const { return status; }
    void Clear()
    {
        corners.clear();
        status = NavMeshPathStatus::Invalid;
    }
    /// Length along the corners.
    float GetLength() const;

private:
    friend class NavigationSystem;
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

class NavigationSystem final : public EngineSystem {
public:
    explicit NavigationSystem(World& world);
    ~NavigationSystem() override;

    NavMeshBuildSettings& GetSettings() { return settings; }
    /// Builds the mesh now; false (and logged) when there is nothing walkable.
    bool Bake();
    bool IsBaked() const;
    /// The next use bakes again.
    void MarkStale() { stale = true; }

    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);
    /// The mesh point nearest to `position` within `maxDistance`.
    bool SamplePosition(Vector3 position, Vector3& found, float maxDistance);

    void OnAfterRoutines() override;

private:
    friend class NavMeshAgent;
    struct Mesh;

    bool EnsureBaked();
    void SceneLoaded(Scene& scene);

    World& world;
    NavMeshBuildSettings settings;
    std::unique_ptr<Mesh> mesh;
    bool stale = true;
    std::vector<NavMeshAgent*> agents;
};

NavigationSystem& EnsureNavigation(World& world);

class NavMesh {
public:
    static NavigationSystem& Get();
    static bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path)
    {
        return Get().CalculatePath(from, to, path);
    }
    static bool SamplePosition(Vector3 position, Vector3& found, float maxDistance)
    {
        return Get().SamplePosition(position, found, maxDistance);
    }
    static bool Bake() { return Get().Bake(); }
};

class NavMeshAgent final : public Behaviour {
    ENG_OBJECT(NavMeshAgent, Behaviour)
public:
    /// Leaves its system's list on every path that frees it, not only through OnDisabled.
    ~NavMeshAgent() override;
    float GetSpeed() const { return speed; }
    void SetSpeed(float metresPerSecond) { speed = metresPerSecond; }
    float GetAcceleration() const { return acceleration; }
    void SetAcceleration(float metresPerSecondSquared) { acceleration = metresPerSecondSquared; }
    float GetAngularSpeed() const { return angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed = degreesPerSecond; }
    float GetStoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float metres) { stoppingDistance = metres; }
    bool GetAutoBraking() const { return autoBraking; }
    void SetAutoBraking(bool value) { autoBraking = value; }
    float GetBaseOffset() const { return baseOffset; }
    void SetBaseOffset(float metres) { baseOffset = metres; }
    bool GetUpdatePosition() const { return updatePosition; }
    void SetUpdatePosition(bool value) { updatePosition = value; }
    bool GetUpdateRotation() const { return updateRotation; }
    void SetUpdateRotation(bool value) { updateRotation = value; }

    /// Plans a path there at the next update; false when the agent is not on a mesh.
    bool SetDestination(Vector3 target);
    Vector3 GetDestination() const { return destination; }
    /// A path from the agent's simulated position, now.
    bool CalculatePath(Vector3 target, NavMeshPath& path);
    bool IsPathPending() const { return pending; }
    bool HasPath() const { return !path.GetCorners().empty(); }
    const NavMeshPath& GetPath() const { return path; }
    /// Distance left along the path; infinity while a path is pending or missing.
    float GetRemainingDistance() const;
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value) { stopped = value; }
    void ResetPath();
    /// Moves the agent to the mesh point nearest `position` and drops its path.
    bool Warp(Vector3 position);
    Vector3 GetVelocity() const { return velocity; }
    /// The simulated position (where the transform goes when updatePosition is on).
    Vector3 GetNextPosition() const { return position; }
    void SetNextPosition(Vector3 value) { position = value; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class NavigationSystem;
    void Advance(NavigationSystem& system, float dt);

    bool listed = false; // in the system's agents
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    float baseOffset = 0.0f;
    bool updatePosition = true;
    bool updateRotation = true;

    Vector3 position{0, 0, 0};
    Vector3 destination{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float currentSpeed = 0.0f;
    NavMeshPath path;
    size_t nextCorner = 0;
    bool pending = false;
    bool stopped = false;
};

} // namespace Engine
