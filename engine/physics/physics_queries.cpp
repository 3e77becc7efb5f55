/*
 * Answers ray, sweep and overlap questions against the Bullet world. A query first brings the
 * scene up to date, settles whether triggers count and clips its length, then runs a Bullet test
 * with a callback. The callback screens whole objects cheaply, maps each reported hit to a
 * collider, checks that collider exactly and writes into the caller's span. Multi-hit results come
 * in the order Bullet reports them, not by distance, and the returned count never exceeds the
 * span.
 */
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_system.h"
#include "engine/scene_object.h"
#include "engine/scratch_list.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

namespace Engine {

using namespace PhysicsDetail;

namespace {

// Upper limit for queries given no finite distance; a finite distance is used as it is.
constexpr float UnboundedLength = 1.0e6f;

// A cheap first test per object; the collider that was hit is checked again exactly.
bool QuickAccept(const btBroadphaseProxy* proxy, LayerMask mask, bool triggers)
{
    const Actor* actor = ActorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (actor == nullptr || !actor->hasShape) return false;
    // A body can hold colliders on several layers, so its layer can be judged only once the part
    // that was hit is known.
    if (actor->kind == ActorKind::Body) return true;
    const auto& collider = *static_cast<const ColliderActor*>(actor)->collider;
    return mask.Contains(collider.GetSceneObject().GetLayer()) && (triggers || actor->kind != ActorKind::Trigger);
}

// One entry per collider, its nearest hit; entries before `firstReplaceable` (start overlaps) stay.
void KeepNearestPerCollider(std::span<RaycastHit> out, int& count, const RaycastHit& hit, int firstReplaceable)
{
    // A collider already listed never takes a second slot. With firstReplaceable 2, a new hit on
    // the collider in entry 1 changes nothing, while entry 3 at distance 5 is replaced by a hit at
    // 3. Once the span is full, further colliders are dropped even if nearer.
    for (int i = 0; i < count; ++i) {
        RaycastHit& entry = out[static_cast<size_t>(i)];
        if (entry.collider == hit.collider) {
            if (i >= firstReplaceable && hit.distance < entry.distance) entry = hit;
            return;
        }
    }
    if (static_cast<size_t>(count) < out.size()) out[static_cast<size_t>(count++)] = hit;
}

// Serves both ray queries: with `all` off it keeps the nearest hit in `best`, with `all` on it
// gathers one hit per collider in `out`.
struct RayCallback final : btCollisionWorld::RayResultCallback {
    const PhysicsScene::Impl* scene = nullptr;
    LayerMask mask;
    bool triggers = true;
    bool all = false;
    std::span<RaycastHit> out;
    int count = 0;
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    float length = 0.0f;
    RaycastHit best;
    bool found = false;

    // The default subsimplex cast misses surfaces within the collision margin of the ray's start.
    RayCallback() { m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return QuickAccept(proxy, mask, triggers); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        const Actor* actor = ActorOf(result.m_collisionObject);
        // For a compound shape this index is the child's number, which ColliderAt maps to its
        // collider. A plain shape may give no shape info, hence -1.
        int part = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = actor != nullptr ? actor->ColliderAt(part) : nullptr;
        // Returning the fraction unchanged lets the ray pass through a refused collider and still
        // find what lies behind it.
        if (!scene->AcceptsCollider(collider, mask, triggers)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // The fraction is relative to the whole ray: 0.25 on a ray 40 long is a distance of 10.
        float distance = result.m_hitFraction * length;
        RaycastHit hit;
        FillHit(hit, *collider, origin + direction * distance, Vec3::Normalize(FromBt(normal)), distance);
        if (all) {
            KeepNearestPerCollider(out, count, hit, 0);
            // The fraction stays at its starting value so that Bullet goes on reporting farther
            // colliders too.
            return m_closestHitFraction;
        }
        best = hit;
        found = true;
        // Lowering the fraction makes Bullet skip anything farther, so the last hit stored in
        // `best` is the nearest.
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
};

// Gathers the colliders a moving shape meets. It never lowers the closest fraction, so one hit
// does not hide those behind it.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    const PhysicsScene::Impl* scene = nullptr;
    LayerMask mask;
    bool triggers = true;
    std::span<RaycastHit> out;
    int count = 0;
    int initial = 0; // the first `initial` entries overlapped at the start
    float length = 0.0f;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return QuickAccept(proxy, mask, triggers); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        const Actor* actor = ActorOf(result.m_hitCollisionObject);
        int part = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = actor != nullptr ? actor->ColliderAt(part) : nullptr;
        if (!scene->AcceptsCollider(collider, mask, triggers)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        float distance = result.m_hitFraction * length;
        RaycastHit hit;
        // Despite its name, m_hitPointLocal is in world space for a convex sweep, so unlike the
        // normal it needs no conversion.
        FillHit(hit, *collider, FromBt(result.m_hitPointLocal), Vec3::Normalize(FromBt(normal)), distance);
        // Passing `initial` protects the start overlaps: the sweep may meet the same collider
        // again, but its entry at distance 0 must stay.
        KeepNearestPerCollider(out, count, hit, initial);
        return m_closestHitFraction;
    }
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    const PhysicsScene::Impl* scene = nullptr;
    const btCollisionObject* probe = nullptr;
    LayerMask mask;
    bool triggers = true;
    std::span<Ref<Collider>> out;
    int count = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return QuickAccept(proxy, mask, triggers); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override
    {
        // Bullet may hand over the pair in either order, so the probe is found by address and the
        // other side is the candidate.
        bool probeFirst = wrap0->getCollisionObject() == probe;
        const Actor* actor = ActorOf(probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject());
        Collider* collider = actor != nullptr ? actor->ColliderAt(probeFirst ? index1 : index0) : nullptr;
        // Bullet also reports points where the shapes are merely close; a positive distance is a
        // gap, not an overlap.
        if (point.getDistance() > 0.0f || !scene->AcceptsCollider(collider, mask, triggers)) return 0;
        // One collider can yield several contact points, for instance a box lying face to face
        // with the probe, but is listed once.
        for (int i = 0; i < count; ++i)
            if (out[static_cast<size_t>(i)].Get() == collider) return 0;
        if (static_cast<size_t>(count) < out.size()) out[static_cast<size_t>(count++)] = Ref<Collider>(collider);
        return 0;
    }
};

} // namespace

// For a collider attached to a body the hit carries the body's transform, not the collider's own;
// `collider` still tells which part was struck.
void FillHit(RaycastHit& hit, Collider& collider, Vector3 point, Vector3 normal, float distance)
{
    hit.collider = Ref<Collider>(&collider);
    Rigidbody* body = collider.GetAttachedRigidbody();
    hit.rigidbody = Ref<Rigidbody>(body);
    hit.transform = Ref<Transform>(body != nullptr ? &body->GetTransform() : &collider.GetTransform());
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
}

// Must run before the Bullet test and before ClipLength, which reads the broadphase bounds. With
// auto sync off only pending body rebuilds are done, and poses are not synced here.
void PhysicsScene::Impl::PrepareQuery()
{
    if (owner.GetSystem().GetAutoSyncTransforms())
        SyncPoses();
    else
        RebuildIfDirty();
}

// The exact check behind QuickAccept. It takes the layer from the collider itself, so one body can
// have some parts accepted and others refused. A null collider is refused.
bool PhysicsScene::Impl::AcceptsCollider(const Collider* collider, LayerMask mask, bool triggers) const
{
    return collider != nullptr && mask.Contains(collider->GetSceneObject().GetLayer()) &&
           (triggers || !collider->IsTrigger());
}

bool PhysicsScene::Impl::QueryTriggers(QueryTriggerInteraction mode) const
{
    // UseGlobal defers to the system's setting; of the other modes only Collide lets triggers in.
    if (mode == QueryTriggerInteraction::UseGlobal) return owner.GetSystem().GetQueriesHitTriggers();
    return mode == QueryTriggerInteraction::Collide;
}

// Negative distances become 0. Infinity and NaN both count as endless.
float PhysicsScene::Impl::ClipLength(Vector3 origin, float maxDistance)
{
    if (std::isfinite(maxDistance)) return std::max(0.0f, maxDistance);
    // An endless query only needs to reach past everything in the scene.
    btVector3 low, high;
    broadphase.getBroadphaseAabb(low, high);
    float reach = 0.0f;
    // The three bits of `corner` choose low or high per axis: 5 is high x, low y, high z. For
    // bounds (-10, 0, -10) to (10, 5, 10) seen from the zero point, the farthest corner is 15
    // away, so the length becomes 16.
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 point(corner & 1 ? high.x() : low.x(), corner & 2 ? high.y() : low.y(),
                      corner & 4 ? high.z() : low.z());
        reach = std::max(reach, Vec3::Distance(point, origin));
    }
    // The extra unit carries the end of the query past the farthest corner instead of stopping on
    // it.
    return std::min(reach + 1.0f, UnboundedLength);
}

bool PhysicsScene::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers)
{
    Vector3 unit = Vec3::Normalize(direction);
    // There is no way to aim along a zero direction, so nothing is hit. Here, as on any miss, the
    // caller's `hit` is left untouched.
    if (unit == Vec3::Zero) return false;
    impl->PrepareQuery();
    RayCallback callback;
    callback.scene = impl.get();
    callback.mask = mask;
    callback.triggers = impl->QueryTriggers(triggers);
    callback.origin = origin;
    callback.direction = unit;
    callback.length = impl->ClipLength(origin, maxDistance);
    if (callback.length <= 0.0f) return false;
    impl->world.rayTest(ToBt(origin), ToBt(origin + unit * callback.length), callback);
    if (callback.found) hit = callback.best;
    return callback.found;
}

int PhysicsScene::RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance, LayerMask mask,
                             QueryTriggerInteraction triggers)
{
    Vector3 unit = Vec3::Normalize(ray.direction);
    // An empty span could hold no hit, so the scene is not even synced for it.
    if (unit == Vec3::Zero || results.empty()) return 0;
    impl->PrepareQuery();
    RayCallback callback;
    callback.scene = impl.get();
    callback.mask = mask;
    callback.triggers = impl->QueryTriggers(triggers);
    // Switches the callback from nearest hit to one entry per collider.
    callback.all = true;
    callback.out = results;
    callback.origin = ray.origin;
    callback.direction = unit;
    callback.length = impl->ClipLength(ray.origin, maxDistance);
    if (callback.length <= 0.0f) return 0;
    impl->world.rayTest(ToBt(ray.origin), ToBt(ray.origin + unit * callback.length), callback);
    return callback.count;
}

bool PhysicsScene::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, LayerMask mask,
                            QueryTriggerInteraction triggers)
{
    float length = Vec3::Distance(start, end);
    if (length <= 0.0f) return false;
    // The difference need not be unit length, since Raycast normalizes it; `length` is what stops
    // the ray at `end`.
    return Raycast(start, end - start, hit, length, mask, triggers);
}

// Expects PrepareQuery to have run. Each collider is listed once, and those beyond the span's size
// are dropped.
int PhysicsScene::Impl::Overlap(const btConvexShape& shape, const btTransform& pose, std::span<Ref<Collider>> results,
                                LayerMask mask, bool triggers)
{
    if (results.empty()) return 0;
    // The probe lives only for this call and is never added to the world, so other queries and the
    // step do not meet it.
    btCollisionObject probe;
    // Bullet takes a non-const shape pointer, hence the cast.
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(pose);
    OverlapCallback callback;
    callback.scene = this;
    callback.probe = &probe;
    callback.mask = mask;
    callback.triggers = triggers;
    callback.out = results;
    world.contactTest(&probe, callback);
    return callback.count;
}

// Expects PrepareQuery to have run. Start overlaps fill the front of `results` and colliders met
// on the way follow, so with two overlaps the first swept hit lands in entry 2.
int PhysicsScene::Impl::Sweep(const btConvexShape& shape, Quaternion orientation, Vector3 origin, Vector3 direction,
                              std::span<RaycastHit> results, float maxDistance, LayerMask mask, bool triggers)
{
    Vector3 unit = Vec3::Normalize(direction);
    if (results.empty() || unit == Vec3::Zero) return 0;
    btTransform from = ToBt(origin, orientation);
    // Colliders already overlapping at the start come first, at distance 0.
    ScratchList<Ref<Collider>> touching;
    // Sized like `results`, so the overlaps found can never outnumber the entries they are copied
    // to.
    touching->resize(results.size());
    int initial = Overlap(shape, from, *touching, mask, triggers);
    // A start overlap has no single contact point, so the point is left at zero and the normal
    // faces back along the sweep. Callers can tell such entries by their distance of 0.
    for (int i = 0; i < initial; ++i)
        FillHit(results[static_cast<size_t>(i)], *(*touching)[static_cast<size_t>(i)], Vec3::Zero, -unit, 0.0f);

    SweepCallback callback;
    callback.scene = this;
    callback.mask = mask;
    callback.triggers = triggers;
    callback.out = results;
    callback.count = initial;
    callback.initial = initial;
    callback.length = ClipLength(origin, maxDistance);
    // With a length of 0 nothing is swept, but the start overlaps are still returned.
    if (callback.length > 0.0f) {
        btTransform to = ToBt(origin + unit * callback.length, orientation);
        world.convexSweepTest(&shape, from, to, callback, 0.0f);
    }
    return callback.count;
}

int PhysicsScene::SphereCastAll(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance, LayerMask mask, QueryTriggerInteraction triggers)
{
    impl->PrepareQuery();
    // Zero and negative radii become a tiny sphere, so the shape never degenerates.
    btSphereShape shape(std::max(radius, 1e-4f));
    return impl->Sweep(shape, Quat::Identity, origin, direction, results, maxDistance, mask,
                       impl->QueryTriggers(triggers));
}

int PhysicsScene::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> results,
                             Quaternion orientation, float maxDistance, LayerMask mask,
                             QueryTriggerInteraction triggers)
{
    impl->PrepareQuery();
    // Signs are dropped and flat sides get a minimal thickness: (-1, 0, 2) becomes (1, 0.0001, 2).
    btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    return impl->Sweep(shape, orientation, center, direction, results, maxDistance, mask,
                       impl->QueryTriggers(triggers));
}

int PhysicsScene::OverlapSphere(Vector3 position, float radius, std::span<Ref<Collider>> results, LayerMask mask,
                                QueryTriggerInteraction triggers)
{
    impl->PrepareQuery();
    btSphereShape shape(std::max(radius, 1e-4f));
    // A sphere looks the same from every side, so the identity rotation serves.
    return impl->Overlap(shape, ToBt(position, Quat::Identity), results, mask, impl->QueryTriggers(triggers));
}

int PhysicsScene::OverlapBox(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                             Quaternion orientation, LayerMask mask, QueryTriggerInteraction triggers)
{
    impl->PrepareQuery();
    // Uses the same size rule as BoxCastAll, so a flat or mirrored box can be passed here too.
    btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    return impl->Overlap(shape, ToBt(center, orientation), results, mask, impl->QueryTriggers(triggers));
}

} // namespace Engine
