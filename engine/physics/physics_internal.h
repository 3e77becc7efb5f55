// physics_internal.h: the records the physics scene keeps per collider, body and joint, and the
// Bullet world behind them. Only engine/physics sources include it.
//
//   BodyActor     one per Rigidbody: a btRigidBody whose shape is its solid colliders (a
//                 compound when there are several or they are offset); kept out of the Bullet
//                 world while it has no solid collider and no joint (the step moves such a body
//                 itself when it is simulated).
//   ColliderActor one per static collider and per trigger: a btCollisionObject. A trigger of a
//                 body follows that body's pose every step.
//
// A component leaving the scene (disabled, or its object deactivated: a pooled object going home)
// leaves its actor as a spare: out of the Bullet world, off the step's lists, its Bullet objects and
// shapes kept. Coming back takes the spare again (shapes are remade only when their key changed),
// so pooled objects cost no allocation once warm. Spares are freed with their component or scene.
#pragma once

#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

namespace Engine::PhysicsDetail {

inline btVector3 ToBt(Vector3 v)
{
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v)
{
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(Quaternion q)
{
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q)
{
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(Vector3 position, Quaternion rotation)
{
    return btTransform(ToBt(rotation), ToBt(position));
}

enum class ActorKind : uint8_t { Body, Static, Trigger };

struct Actor {
    ActorKind kind = ActorKind::Static;
    btCollisionObject* object = nullptr;
    int layer = 0;
    uint32_t layerUnion = 0; // layers of every collider in it, for query masks
    bool inWorld = false;
    bool hasShape = true; // false: an empty body that touches nothing
    bool spare = false;   // kept for its component's return, in the scene's spare list
    size_t slot = 0;      // index in the scene's list (or spare list)
    PhysicsScene::Impl* home = nullptr;

    virtual ~Actor() = default;
    /// The body this actor moves with (itself for bodies).
    virtual Rigidbody* GetBody() const = 0;
    /// The collider of a shape part (-1 for a shape without parts).
    virtual Collider* ColliderAt(int part) const = 0;
};

struct ColliderActor final : Actor {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr; // triggers only: the body it follows
    btCollisionObject storage;
    std::unique_ptr<btCollisionShape> shape;
    ColliderShapeKey shapeKey;      // what `shape` was made from
    uint64_t version = 0;           // transform version last read
    Vector3 scale{1, 1, 1};         // lossy scale the shape was made at
    Vector3 localPosition{0, 0, 0}; // pose relative to the body
    Quaternion localRotation{1, 0, 0, 0};
    bool sameObjectAsBody = false;

    Rigidbody* GetBody() const override { return body; }
    Collider* ColliderAt(int) const override { return collider; }
};

struct BodyActor final : Actor {
    Rigidbody* component = nullptr;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    enum class Form : uint8_t { None, Empty, Single, Compound } form = Form::None; // what `shape` is
    ColliderShapeKey shapeKey;                                                     // Single: what `shape` was made from
    std::vector<ColliderShapeKey> childKeys; // Compound: what each child shape was made from
    std::vector<Collider*> colliders;        // solid colliders, in compound order
    std::vector<ColliderActor*> triggers;    // triggers that follow it
    std::vector<CharacterJoint*> joints;     // joints whose constraint uses it
    bool dirty = true;                       // shape or settings must be rebuilt
    bool compound = false;
    uint64_t version = 0;          // transform version last read or written
    Vector3 stepPosition{0, 0, 0}; // pose at the last step (kinematic velocity)
    Quaternion stepRotation{1, 0, 0, 0};
    bool hasMovePosition = false, hasMoveRotation = false, writeBack = false;
    Vector3 movePosition{0, 0, 0};
    Quaternion moveRotation{1, 0, 0, 0};
    Vector3 preStepVelocity{0, 0, 0};
    btTransform preStepPose = btTransform::getIdentity(); // the pose the step started from, as the transform has it
    float dampingStep = 0.0f;                             // step length the damping was computed for

    Rigidbody* GetBody() const override { return component; }
    Collider* ColliderAt(int part) const override
    {
        if (colliders.empty()) return nullptr;
        if (part < 0 || static_cast<size_t>(part) >= colliders.size()) return colliders.front();
        return colliders[static_cast<size_t>(part)];
    }
};

inline Actor* ActorOf(const btCollisionObject* object)
{
    return object ? static_cast<Actor*>(object->getUserPointer()) : nullptr;
}

/// A contact point as the step found it (the colliders are the pair's).
struct PairPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float separation = 0.0f;
};

/// A pair of colliders touching after a step; a is the one with the lower instance id.
struct ContactPair {
    int64_t idA = 0, idB = 0;
    Collider *rawA = nullptr, *rawB = nullptr; // while the step gathers pairs, before any handler runs
    Ref<Collider> a, b;                        // set once the pair is matched with the last step's
    bool trigger = false;
    bool ended = false; // ended by a collider leaving while contacts were being delivered
    int count = 0;
    std::array<PairPoint, Collision::MaxContacts> points{}; // normals point from b towards a
    Vector3 impulse{0, 0, 0};                               // on a
    Vector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};

    bool SameKey(const ContactPair& other) const { return idA == other.idA && idB == other.idB; }
    bool operator<(const ContactPair& other) const { return idA != other.idA ? idA < other.idA : idB < other.idB; }
};

/// The broadphase. Bodies without a solid shape (added with group 0) touch nothing: their proxies
/// stay out of the trees, so they cost no tree update and no pair search as they move.
struct Broadphase final : btDbvtBroadphase {
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    static bool Untracked(const btBroadphaseProxy* proxy) { return proxy->m_collisionFilterGroup == 0; }
};

/// Which pairs may touch: layers, the body rules, and never a body with itself.
struct PairFilter final : btOverlapFilterCallback {
    const PhysicsSystem* system = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    bool Accepts(const Actor& a, const Actor& b) const;
};

} // namespace Engine::PhysicsDetail

namespace Engine {

struct PhysicsScene::Impl {
    explicit Impl(PhysicsScene& owner);
    ~Impl();

    PhysicsScene& owner;
    PhysicsDetail::PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    PhysicsDetail::Broadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<PhysicsDetail::BodyActor>> bodies;
    std::vector<std::unique_ptr<PhysicsDetail::ColliderActor>> colliders;
    std::vector<CharacterJoint*> joints;
    std::vector<PhysicsDetail::ContactPair> pairs;       // touching after the last step, sorted
    std::vector<PhysicsDetail::ContactPair> nextPairs;   // scratch: as the manifolds give them
    std::vector<PhysicsDetail::ContactPair> sortedPairs; // scratch: the next `pairs`
    struct PairKey {
        int64_t idA, idB;
        uint32_t index; // in nextPairs
    };
    std::vector<PairKey> sortKeys;
    struct PairEvent {
        bool old;
        size_t index;
        int phase;
    };
    std::vector<PairEvent> events;
    bool delivering = false;
    bool anyDirty = false;
    bool refilter = false;
    float lastStep = 0.02f;

    std::vector<std::unique_ptr<PhysicsDetail::BodyActor>> spareBodies;
    std::vector<std::unique_ptr<PhysicsDetail::ColliderActor>> spareColliders;

    // Registration helpers.
    Rigidbody* FindBody(Collider& collider, const Rigidbody* excluded = nullptr) const;
    void AttachCollider(Collider& collider, const Rigidbody* excluded = nullptr);
    void DetachCollider(Collider& collider);
    PhysicsDetail::ColliderActor& MakeColliderActor(Collider& collider, Rigidbody* body);
    void DestroyColliderActor(PhysicsDetail::ColliderActor& actor);
    /// The collider's shape for its current key, kept when the key has not changed.
    void FitShape(PhysicsDetail::ColliderActor& actor, const Collider& collider);
    /// Moves an actor between a live list and its spare list (slots follow).
    template <class T> static std::unique_ptr<T> TakeFrom(std::vector<std::unique_ptr<T>>& list, T& actor);
    template <class T> static void PutInto(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> actor);
    void AddObject(PhysicsDetail::Actor& actor);
    void RemoveObject(PhysicsDetail::Actor& actor);

    // Bodies and joints.
    void Rebuild(PhysicsDetail::BodyActor& actor);
    void RebuildIfDirty();
    void ApplyDamping(PhysicsDetail::BodyActor& actor, float step);
    /// One step of a simulated body kept out of the Bullet world (no solid shape, no joint).
    static void MoveAlone(btRigidBody& rigid, float step);
    void MakeJoint(CharacterJoint& joint);
    void DropJoint(CharacterJoint& joint);
    void DetachJoints(PhysicsDetail::BodyActor& actor); // out of the world for a rebuild
    void ReattachJoints(PhysicsDetail::BodyActor& actor);

    // Poses.
    void ReadTrigger(PhysicsDetail::ColliderActor& actor, bool force);
    void ReadStatic(PhysicsDetail::ColliderActor& actor);
    void ReadLayers();
    void SyncPoses();
    void PlaceTrigger(PhysicsDetail::ColliderActor& actor, const btTransform& bodyPose, bool updateBounds);

    // Step and contacts.
    void Step(float seconds);
    void CollectPairs();
    void Deliver(const PhysicsDetail::ContactPair& pair, int phase);
    void DeliverSide(Collider& self, Collider& other, const PhysicsDetail::ContactPair& pair, bool selfIsA, int phase);
    void EndPairsOf(const Collider& collider);
    /// The components of `object` that may handle the contact hook `hook` (a LifecycleAccess::ContactBit).
    static void CollectReceivers(const SceneObject& object, uint8_t hook, std::vector<Ref<Component>>& out);

    // Queries.
    bool AcceptsCollider(const Collider* collider, LayerMask mask, bool triggers) const;
    bool QueryTriggers(QueryTriggerInteraction mode) const;
    void PrepareQuery();
    float ClipLength(Vector3 origin, float maxDistance);
    int Overlap(const btConvexShape& shape, const btTransform& pose, std::span<Ref<Collider>> results, LayerMask mask,
                bool triggers);
    int Sweep(const btConvexShape& shape, Quaternion orientation, Vector3 origin, Vector3 direction,
              std::span<RaycastHit> results, float maxDistance, LayerMask mask, bool triggers);
};

void FillHit(RaycastHit& hit, Collider& collider, Vector3 point, Vector3 normal, float distance);

} // namespace Engine
