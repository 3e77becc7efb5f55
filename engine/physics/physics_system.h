// physics_system.h: the physics service of a world, and the static Physics facade.
//
// - The system is installed on first use (a collider or body enabling, or any Physics call), so
//   worlds that never touch physics pay nothing. EnsurePhysics(world) installs it explicitly.
// - It owns the main scene, stepped at each fixed step of the frame while auto simulation is on,
//   and any number of hand-stepped scenes. Objects go to the main scene unless their root object
//   was moved to another with MoveToScene.
// - Settings shared by every scene: gravity, the layer collision matrix, whether queries hit
//   triggers (on by default), whether queries first read moved transforms (off by default).
// - Physics::… acts on the current world's main scene.
// - The project's settings asset "Configs/PhysicsSettings" (a PhysicsSettings), when there is one,
//   is read as the system starts: layer pairs listed in it never touch.
#pragma once

#include "engine/engine_system.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_scene.h"
#include "engine/resources/data_asset.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class World;
class SceneObject;

/// Two layers whose objects pass through each other (a layer may name itself).
struct LayerPair {
    int layerA = 0;
    int layerB = 0;
};

/// The project's physics settings, read by every world's physics system as it starts.
class PhysicsSettings final : public DataAsset {
    ENG_OBJECT(PhysicsSettings, DataAsset)
public:
    static constexpr const char* Path = "Configs/PhysicsSettings";

    std::vector<LayerPair> ignoreLayerCollisions;
};

class PhysicsSystem final : public EngineSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    World& GetWorld() const { return world; }
    PhysicsScene& GetMainScene() { return *mainScene; }

    /// A new scene, not stepped by the frame; lives until DestroyScene or the world's end.
    PhysicsScene& CreateScene(std::string name);
    /// Moves the objects under `root` back to the main scene first.
    void DestroyScene(PhysicsScene& scene);
    /// The root's subtree simulates in `scene` from now on (colliders, bodies and joints move over).
    void MoveToScene(SceneObject& root, PhysicsScene& scene);
    /// The scene an object simulates in (by its root object).
    PhysicsScene& SceneOf(const SceneObject& object);

    Vector3 GetGravity() const { return gravity; }
    void SetGravity(Vector3 metresPerSecondSquared);
    bool GetQueriesHitTriggers() const { return queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers = value; }
    /// Whether every query first reads moved transforms (off: queries see the poses of the last
    /// step, of SyncTransforms, and of colliders and bodies placed or teleported since).
    bool GetAutoSyncTransforms() const { return autoSyncTransforms; }
    void SetAutoSyncTransforms(bool value) { autoSyncTransforms = value; }
    /// Layer collision matrix: contacts between the two layers are ignored when set.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    /// Layers that layer `layer` collides with.
    LayerMask GetCollisionMask(int layer) const;
    /// Distance below which two shapes count as touching.
    float GetContactOffset() const { return contactOffset; }

    void OnPhysicsStep(float seconds) override;

private:
    struct SceneLink {
        Ref<SceneObject> root;
        PhysicsScene* scene;
    };

    World& world;
    std::unique_ptr<PhysicsScene> mainScene;
    std::vector<std::unique_ptr<PhysicsScene>> scenes;
    std::vector<SceneLink> links;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, Layers::Count> collisionMatrix;
    bool queriesHitTriggers = true;
    bool autoSyncTransforms = false;
    float contactOffset = 0.01f;
};

/// The world's physics system, installed if missing.
PhysicsSystem& EnsurePhysics(World& world);

class Physics {
public:
    /// The current world's physics system (installed if missing).
    static PhysicsSystem& Get();
    static PhysicsSystem& Get(World& world) { return EnsurePhysics(world); }
    static PhysicsScene& GetDefaultScene() { return Get().GetMainScene(); }

    static Vector3 GetGravity() { return Get().GetGravity(); }
    static void SetGravity(Vector3 value) { Get().SetGravity(value); }
    static bool GetQueriesHitTriggers() { return Get().GetQueriesHitTriggers(); }
    static void SetQueriesHitTriggers(bool value) { Get().SetQueriesHitTriggers(value); }
    static bool GetAutoSimulation() { return GetDefaultScene().GetAutoSimulation(); }
    static void SetAutoSimulation(bool value) { GetDefaultScene().SetAutoSimulation(value); }
    /// Steps the main scene by hand.
    static void Simulate(float seconds) { GetDefaultScene().Simulate(seconds); }
    static void SyncTransforms() { GetDefaultScene().SyncTransforms(); }
    static bool GetAutoSyncTransforms() { return Get().GetAutoSyncTransforms(); }
    static void SetAutoSyncTransforms(bool value) { Get().SetAutoSyncTransforms(value); }
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) { Get().IgnoreLayerCollision(a, b, ignore); }
    static bool GetIgnoreLayerCollision(int a, int b) { return Get().GetIgnoreLayerCollision(a, b); }

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        LayerMask mask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal)
    {
        return GetDefaultScene().Raycast(origin, direction, hit, maxDistance, mask, triggers);
    }
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        LayerMask mask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal)
    {
        return GetDefaultScene().Raycast(ray, hit, maxDistance, mask, triggers);
    }
    static int RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                          LayerMask mask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal)
    {
        return GetDefaultScene().RaycastAll(ray, results, maxDistance, mask, triggers);
    }
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, LayerMask mask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal)
    {
        return GetDefaultScene().Linecast(start, end, hit, mask, triggers);
    }
    static int SphereCastAll(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance = Mathf::Infinity, LayerMask mask = DefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal)
    {
        return GetDefaultScene().SphereCastAll(origin, radius, direction, results, maxDistance, mask, triggers);
    }
    static int BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                          Quaternion orientation = Quat::Identity, float maxDistance = Mathf::Infinity,
                          LayerMask mask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal)
    {
        return GetDefaultScene().BoxCastAll(center, halfExtents, direction, results, orientation, maxDistance, mask,
                                            triggers);
    }
    static int OverlapSphere(Vector3 position, float radius, std::span<Ref<Collider>> results,
                             LayerMask mask = LayerMask::Everything(),
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal)
    {
        return GetDefaultScene().OverlapSphere(position, radius, results, mask, triggers);
    }
    static int OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                          Quaternion orientation = Quat::Identity, LayerMask mask = LayerMask::Everything(),
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal)
    {
        return GetDefaultScene().OverlapBox(center, halfExtents, results, orientation, mask, triggers);
    }
};

} // namespace Engine
