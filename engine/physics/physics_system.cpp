/*
 * Owns one main physics scene plus extra ones, and decides which scene the components of an object
 * belong to. A scene other than the main one is tied to an object subtree by a link; SceneOf
 * resolves an object by walking up its parents through those links and falls back to the main
 * scene. Moving a subtree or destroying its scene updates the links first, then re-registers the
 * components through Rehome. Gravity and the layer matrix are shared, so a change to either
 * notifies each scene.
 */
#include "engine/physics/physics_system.h"

#include "engine/log.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resources.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <algorithm>

namespace Engine {

PhysicsSystem::PhysicsSystem(World& w) : world(w)
{
    // All bits set: every layer pair collides until a pair is ignored.
    collisionMatrix.fill(~0u);
    // Must exist before the settings are applied, because IgnoreLayerCollision notifies the main
    // scene.
    mainScene = std::make_unique<PhysicsScene>(*this, "Main");
    if (auto* settings = dynamic_cast<PhysicsSettings*>(ResourceSystem::Of(world).Load(PhysicsSettings::Path)))
        for (const LayerPair& pair : settings->ignoreLayerCollisions)
            IgnoreLayerCollision(pair.layerA, pair.layerB);
}

PhysicsSystem::~PhysicsSystem()
{
    // Scenes hold a reference to this system, so they are torn down here while its other members
    // are still alive.
    scenes.clear();
    mainScene.reset();
}

PhysicsScene& PhysicsSystem::CreateScene(std::string sceneName)
{
    auto scene = std::make_unique<PhysicsScene>(*this, std::move(sceneName));
    // A new scene starts with auto simulation on; switched off, it advances only when Simulate is
    // called by hand.
    scene->SetAutoSimulation(false);
    scenes.push_back(std::move(scene));
    // The scene is held by pointer, so this reference stays valid when the vector grows.
    return *scenes.back();
}

namespace {

// Takes every physics component under `root` out of its scene and puts it into `target`.
void Rehome(SceneObject& root, PhysicsScene& target)
{
    auto joints = root.GetComponentsInChildren<CharacterJoint>();
    auto bodies = root.GetComponentsInChildren<Rigidbody>();
    auto colliders = root.GetComponentsInChildren<Collider>();
    // Joints leave first and return last, since they depend on bodies; bodies likewise outlast the
    // colliders on the way out and precede them on the way in.
    for (CharacterJoint* joint : joints)
        if (PhysicsScene* scene = joint->GetPhysicsScene()) scene->RemoveJoint(*joint);
    for (Collider* collider : colliders)
        if (PhysicsScene* scene = collider->GetPhysicsScene()) scene->RemoveCollider(*collider);
    for (Rigidbody* body : bodies)
        if (PhysicsScene* scene = body->GetPhysicsScene()) scene->RemoveBody(*body);
    for (Rigidbody* body : bodies)
        target.AddBody(*body);
    for (Collider* collider : colliders)
        if (collider->IsActiveAndEnabled()) target.AddCollider(*collider);
    for (CharacterJoint* joint : joints)
        target.AddJoint(*joint);
}

} // namespace

void PhysicsSystem::DestroyScene(PhysicsScene& scene)
{
    if (&scene == mainScene.get()) {
        Log::Error("The main physics scene cannot be destroyed.");
        return;
    }
    for (auto it = links.begin(); it != links.end();) {
        if (it->scene == &scene) {
            // Read before the erase, which destroys the link. A root that no longer exists just
            // loses its link.
            SceneObject* root = it->root.Get();
            it = links.erase(it);
            if (root != nullptr) Rehome(*root, *mainScene);
        } else {
            ++it;
        }
    }
    // Only now, with the linked components moved to the main scene, may the scene be freed; the
    // caller's reference dangles afterwards.
    std::erase_if(scenes, [&](const auto& owned) { return owned.get() == &scene; });
}

void PhysicsSystem::MoveToScene(SceneObject& root, PhysicsScene& scene)
{
    // Also drops links whose root is gone. The main scene needs no link, being the fallback.
    std::erase_if(links, [&](const SceneLink& link) { return !link.root || link.root.Get() == &root; });
    if (&scene != mainScene.get()) links.push_back({Ref<SceneObject>(&root), &scene});
    Rehome(root, scene);
}

PhysicsScene& PhysicsSystem::SceneOf(const SceneObject& object)
{
    if (links.empty()) return *mainScene;
    // Starts at the object itself, so the nearest linked ancestor wins.
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent())
        for (const SceneLink& link : links)
            if (link.root.Get() == &t->GetSceneObject()) return *link.scene;
    return *mainScene;
}

void PhysicsSystem::SetGravity(Vector3 metresPerSecondSquared)
{
    gravity = metresPerSecondSquared;
    mainScene->SettingsChanged();
    for (auto& scene : scenes)
        scene->SettingsChanged();
}

void PhysicsSystem::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    if (layerA < 0 || layerA >= Layers::Count || layerB < 0 || layerB >= Layers::Count) {
        Log::Error("IgnoreLayerCollision: layers must be between 0 and 31.");
        return;
    }
    // Both rows are written to keep the matrix symmetric: ignoring layers 3 and 5 clears bit 5 in
    // row 3 and bit 3 in row 5.
    auto set = [&](int a, int b) {
        if (ignore)
            collisionMatrix[static_cast<size_t>(a)] &= ~(1u << b);
        else
            collisionMatrix[static_cast<size_t>(a)] |= 1u << b;
    };
    set(layerA, layerB);
    set(layerB, layerA);
    mainScene->SettingsChanged();
    for (auto& scene : scenes)
        scene->SettingsChanged();
}

bool PhysicsSystem::GetIgnoreLayerCollision(int layerA, int layerB) const
{
    // An out-of-range layerA yields an empty mask, so the pair is reported as ignored.
    return !GetCollisionMask(layerA).Contains(layerB);
}

LayerMask PhysicsSystem::GetCollisionMask(int layer) const
{
    if (layer < 0 || layer >= Layers::Count) return LayerMask::Nothing();
    return LayerMask(collisionMatrix[static_cast<size_t>(layer)]);
}

void PhysicsSystem::OnPhysicsStep(float seconds)
{
    if (mainScene->GetAutoSimulation()) mainScene->Simulate(seconds);
    // Indexed because contacts are delivered inside Simulate, and a handler that creates a scene
    // may reallocate the vector.
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i]->GetAutoSimulation()) scenes[i]->Simulate(seconds);
}

// Creates the system on first use; later calls for the same world find the registered one.
PhysicsSystem& EnsurePhysics(World& world)
{
    if (PhysicsSystem* system = world.GetSystem<PhysicsSystem>()) return *system;
    return world.AddSystem(std::make_unique<PhysicsSystem>(world));
}

PhysicsSystem& Physics::Get()
{
    return EnsurePhysics(World::Current());
}

} // namespace Engine
