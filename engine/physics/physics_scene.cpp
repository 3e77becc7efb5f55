/*
 * Keeps one Bullet world in step with a scene's components: actor records tie each body, and each
 * collider that stands alone, to its Bullet object. Solid colliders below a body become part of
 * the shape of the nearest body above them, while triggers and colliders without a body get
 * collision objects of their own. Many changes only mark a body dirty, and the next step or sync
 * rebuilds it. A step rebuilds, makes joints, reads poses in, simulates, writes poses back,
 * delivers contacts and then removes broken joints, in that order. Records of departed components
 * wait in spare lists for their return.
 */
#include "engine/physics/physics_scene.h"

#include "engine/guarded_call.h"
#include "engine/log.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_system.h"
#include "engine/scene_object.h"
#include "engine/scratch_list.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using namespace PhysicsDetail;

namespace {

// The values index the hook name tables in DeliverSide, so their order must match those arrays.
enum Phase { Enter = 0, Stay = 1, Exit = 2 };

void PoseOf(const Transform& transform, Vector3& position, Quaternion& rotation)
{
    position = transform.GetPosition();
    rotation = transform.GetRotation();
}

// Signs are dropped so that mirroring alone is no change of size: scale (-2, 1, 1) reads as (2, 1,
// 1), and SameScale then sees nothing to refit.
Vector3 AbsScale(const Transform& transform)
{
    Vector3 s = transform.GetLossyScale();
    return Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
}

// Compares squared length, so scales count as equal while they differ by less than about 1e-5.
// This keeps rounding noise in the lossy scale from forcing a new shape.
bool SameScale(Vector3 a, Vector3 b)
{
    return Vec3::SqrMagnitude(a - b) < 1e-10f;
}

// Friction and restitution from a collider's surface material (Bullet's defaults without one).
void ApplySurface(btCollisionObject& object, const Collider* collider)
{
    const PhysicMaterial* material = collider != nullptr ? collider->GetSharedMaterial().get() : nullptr;
    object.setFriction(material != nullptr ? material->dynamicFriction : 0.5f);
    // A restitution above 1 would add energy at each bounce, hence the clamp.
    object.setRestitution(material != nullptr ? Mathf::Clamp01(material->bounciness) : 0.0f);
}

} // namespace

// Runs from cheap refusals to the final decision. Triggers pass before the dynamic test, so a
// kinematic body still meets a static trigger, while a kinematic body against a static solid is
// refused.
bool PairFilter::Accepts(const Actor& a, const Actor& b) const
{
    if (!a.hasShape || !b.hasShape) return false;
    Rigidbody* bodyA = a.GetBody();
    Rigidbody* bodyB = b.GetBody();
    // Colliders carried by the same body, such as its solid shape and its own triggers, do not
    // meet each other.
    if (bodyA != nullptr && bodyA == bodyB) return false;
    if (bodyA == nullptr && bodyB == nullptr) return false; // static with static
    if (!system->GetCollisionMask(a.layer).Contains(b.layer)) return false;
    bool triggerPair = a.kind == ActorKind::Trigger || b.kind == ActorKind::Trigger;
    if (triggerPair) return true;
    // Solid contacts need a simulated side.
    bool dynamicA = bodyA != nullptr && !bodyA->IsKinematic();
    bool dynamicB = bodyB != nullptr && !bodyB->IsKinematic();
    return dynamicA || dynamicB;
}

// Bullet asks this while pairing proxies, before any narrow phase work. The answer is kept with
// the pair, so a later change of layer or mask has no effect until the proxy is refreshed, which
// ReadLayers does.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const
{
    const Actor* a = ActorOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const Actor* b = ActorOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (a == nullptr || b == nullptr) return true; // query probes
    return Accepts(*a, *b);
}

// Group 0 is what AddObject passes for a body without a shape. Such a proxy is a bare record
// outside the broadphase trees, so it costs no tree update and forms no pairs; it exists because
// Bullet expects a proxy on every object in the world.
btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                           void* userPtr, int group, int mask, btDispatcher* dispatcher)
{
    if (group != 0) return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, group, mask, dispatcher);
    // The proxy holds SIMD vectors and so needs 16-byte alignment. Being built by placement new,
    // it has to be taken apart by an explicit destructor call and btAlignedFree, as destroyProxy
    // does.
    void* memory = btAlignedAlloc(sizeof(btBroadphaseProxy), 16);
    return new (memory) btBroadphaseProxy(aabbMin, aabbMax, userPtr, group, mask);
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher)
{
    // The base class would treat the proxy as a tree leaf, which a group 0 proxy is not, so the
    // two kinds must part here and in the bounds methods below.
    if (!Untracked(proxy)) {
        btDbvtBroadphase::destroyProxy(proxy, dispatcher);
        return;
    }
    proxy->~btBroadphaseProxy();
    btAlignedFree(proxy);
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher)
{
    if (!Untracked(proxy)) {
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
}

void Broadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const
{
    if (!Untracked(proxy)) {
        btDbvtBroadphase::getAabb(proxy, aabbMin, aabbMax);
        return;
    }
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

PhysicsScene::Impl::Impl(PhysicsScene& o) : owner(o)
{
    // The filter reads the collision masks through this pointer, so it is set before the callback
    // is installed.
    filter.system = &owner.GetSystem();
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Moved proxies are paired in one tree-against-tree pass per step instead of one tree query
    // each time a proxy moves; the step gathers pairs before the narrow phase either way.
    broadphase.m_deferedcollide = true;
    // Bullet then refreshes bounds per step for active objects only. Anything else that moves
    // needs its own updateSingleAabb call, as ReadStatic makes.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(ToBt(owner.GetSystem().GetGravity()));
}

// Constraints go first because they refer to the rigid bodies, then the objects leave the world
// while their records still exist. DropJoint leaves the joints list itself alone, so looping over
// it directly is fine.
PhysicsScene::Impl::~Impl()
{
    for (CharacterJoint* joint : joints)
        DropJoint(*joint);
    for (auto& body : bodies)
        RemoveObject(*body);
    for (auto& actor : colliders)
        RemoveObject(*actor);
}

PhysicsScene::PhysicsScene(PhysicsSystem& s, std::string sceneName) : system(s), name(std::move(sceneName))
{
    impl = std::make_unique<Impl>(*this);
}

// Clears each back pointer that components hold into this scene before the records are freed.
// Spare records count too: a component that left earlier still points at the one kept for it.
PhysicsScene::~PhysicsScene()
{
    // Components still registered here (a scene destroyed before its objects) forget it.
    for (auto& actor : impl->colliders) {
        actor->collider->scene = nullptr;
        actor->collider->actor = nullptr;
        actor->collider->attachedBody = nullptr;
    }
    for (auto& body : impl->bodies) {
        for (Collider* collider : body->colliders) {
            collider->scene = nullptr;
            collider->attachedBody = nullptr;
            collider->childIndex = -1;
        }
        body->component->scene = nullptr;
        body->component->actor = nullptr;
    }
    for (CharacterJoint* joint : impl->joints)
        joint->scene = nullptr;
    for (auto& actor : impl->spareColliders)
        actor->collider->spare = nullptr;
    for (auto& body : impl->spareBodies)
        body->component->spare = nullptr;
    // The Impl destructor still drops the constraints through the joint components, so it runs
    // after the loops above but while the joints list is intact.
    impl.reset();
}

// Frees the record kept for a collider that will not reuse it: the pointer returned by TakeFrom is
// discarded, which destroys the record. The list is found through home, since the spare may belong
// to another scene than the one the collider is joining.
void PhysicsScene::DropSpare(Collider& collider)
{
    auto* actor = static_cast<ColliderActor*>(collider.spare);
    collider.spare = nullptr;
    // The spare flag confirms that slot refers to the spare list; for a record in active use, slot
    // is an index into a different list.
    if (actor != nullptr && actor->spare) Impl::TakeFrom(actor->home->spareColliders, *actor);
}

void PhysicsScene::DropSpare(Rigidbody& body)
{
    BodyActor* actor = body.spare;
    body.spare = nullptr;
    if (actor != nullptr && actor->spare) Impl::TakeFrom(actor->home->spareBodies, *actor);
}

int PhysicsScene::GetColliderCount() const
{
    // Counts standalone records plus the solid colliders merged into bodies. A collider is in one
    // of the two, never in both, so nothing is counted twice.
    int count = static_cast<int>(impl->colliders.size());
    for (const auto& body : impl->bodies)
        count += static_cast<int>(body->colliders.size());
    return count;
}

int PhysicsScene::GetBodyCount() const
{
    return static_cast<int>(impl->bodies.size());
}

// Registration

template <class T> std::unique_ptr<T> PhysicsScene::Impl::TakeFrom(std::vector<std::unique_ptr<T>>& list, T& actor)
{
    // Removes in constant time by swapping with the last entry, so list order is not kept. With
    // four entries and slot 1, entry 3 moves to slot 1 and has its slot corrected, then the old
    // entry 1 is popped. The slot of the record taken out is stale until PutInto sets it again.
    size_t slot = actor.slot;
    if (slot != list.size() - 1) {
        std::swap(list[slot], list.back());
        list[slot]->slot = slot;
    }
    std::unique_ptr<T> taken = std::move(list.back());
    list.pop_back();
    return taken;
}

template <class T> void PhysicsScene::Impl::PutInto(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> actor)
{
    // The slot is the index the record is about to occupy, so it must be read before the push.
    actor->slot = list.size();
    list.push_back(std::move(actor));
}

// Gives the record a shape matching the collider's current key, keeping the old one when the key
// is unchanged. Replacing the shape frees the previous one, so callers take the object out of the
// world first.
void PhysicsScene::Impl::FitShape(ColliderActor& actor, const Collider& collider)
{
    ColliderShapeKey key = collider.GetShapeKey();
    // Stored even when the shape is kept, because ReadTrigger and ReadStatic compare against it to
    // decide whether to refit.
    actor.scale = AbsScale(collider.GetTransform());
    if (actor.shape && key == actor.shapeKey) return;
    actor.shape = key.MakeShape();
    actor.shapeKey = key;
    actor.storage.setCollisionShape(actor.shape.get());
}

void PhysicsScene::Impl::AddObject(Actor& actor)
{
    // The inWorld flag makes adding and removing repeatable, so callers need not know the present
    // state. Group 0 for a shapeless body leads Broadphase to keep its proxy out of the trees.
    if (actor.inWorld) return;
    if (actor.kind == ActorKind::Body)
        world.addRigidBody(static_cast<btRigidBody*>(actor.object), actor.hasShape ? 1 : 0, -1);
    else
        world.addCollisionObject(actor.object, 1, -1);
    actor.inWorld = true;
}

void PhysicsScene::Impl::RemoveObject(Actor& actor)
{
    if (!actor.inWorld) return;
    if (actor.kind == ActorKind::Body)
        world.removeRigidBody(static_cast<btRigidBody*>(actor.object));
    else
        world.removeCollisionObject(actor.object);
    actor.inWorld = false;
}

// Climbs from the collider's own object to the root and returns the first body registered with
// this scene. Bodies not registered here are passed over, so a collider may belong to one further
// up. The excluded body lets RemoveBody look past the one that is leaving.
Rigidbody* PhysicsScene::Impl::FindBody(Collider& collider, const Rigidbody* excluded) const
{
    for (Transform* t = &collider.GetTransform(); t != nullptr; t = t->GetParent())
        if (Rigidbody* body = t->GetSceneObject().GetComponent<Rigidbody>();
            body != nullptr && body != excluded && body->actor != nullptr && body->scene == &owner)
            return body;
    return nullptr;
}

// Gives a collider a collision object of its own. AttachCollider passes a body only for triggers,
// so a record with a body is always a trigger carried by it, and one without is static, whether
// solid or trigger.
ColliderActor& PhysicsScene::Impl::MakeColliderActor(Collider& collider, Rigidbody* body)
{
    std::unique_ptr<ColliderActor> made;
    // A spare can be taken over only by the Impl whose list holds it. One from another scene is
    // dropped and a fresh record is made.
    if (auto* spare = static_cast<ColliderActor*>(collider.spare); spare != nullptr && spare->home == this) {
        made = TakeFrom(spareColliders, *spare);
        collider.spare = nullptr;
        made->spare = false;
    } else {
        if (spare != nullptr) PhysicsScene::DropSpare(collider);
        made = std::make_unique<ColliderActor>();
        made->home = this;
    }
    ColliderActor& actor = *made;
    actor.kind = collider.IsTrigger() ? ActorKind::Trigger : ActorKind::Static;
    actor.collider = &collider;
    actor.body = body;
    actor.object = &actor.storage;
    actor.layer = collider.GetSceneObject().GetLayer();
    // One bit per layer: layer 9 gives 0x200. The mask keeps the shift within 0 to 31, where
    // shifting a 32-bit value is defined.
    actor.layerUnion = 1u << (static_cast<unsigned>(actor.layer) & 31u);
    actor.sameObjectAsBody = false;
    actor.localPosition = Vec3::Zero;
    actor.localRotation = Quat::Identity;
    FitShape(actor, collider);
    actor.storage.setUserPointer(&actor);
    actor.storage.setHitFraction(1.0f);
    ApplySurface(actor.storage, &collider);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (actor.kind == ActorKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A carried trigger swaps the static flag for the kinematic one, since it moves with its body.
    // It keeps CF_NO_CONTACT_RESPONSE, so it still reports contacts without pushing anything.
    if (body != nullptr)
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    actor.storage.setCollisionFlags(flags);
    // Static shapes stay out of the per-step bounds update; they are refreshed when moved.
    actor.storage.forceActivationState(body != nullptr ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Ownership passes to the list, but the record stays at the same heap address, so the actor
    // reference and the pointers stored from it remain valid.
    PutInto(colliders, std::move(made));

    collider.actor = &actor;
    collider.attachedBody = body;
    collider.childIndex = -1;
    if (body != nullptr) {
        body->actor->triggers.push_back(&actor);
        body->actor->layerUnion |= actor.layerUnion;
        // The pose relative to the body is read first, then combined with the body's pose. Both
        // happen before AddObject, so the proxy is created with bounds at the right place.
        ReadTrigger(actor, true);
        btTransform pose;
        if (BodyActor* carrier = body->actor; carrier->rigid) pose = carrier->rigid->getWorldTransform();
        PlaceTrigger(actor, pose, true);
    } else {
        // Recording the version here stops the next sync from reading an unmoved collider again.
        actor.version = collider.GetTransform().GetVersion();
        actor.storage.setWorldTransform(ToBt(collider.GetWorldCenter(), collider.GetWorldRotation()));
    }
    AddObject(actor);
    return actor;
}

// Takes the object out of the world and moves its record to the spare list, so switching a
// collider off and on need not build a new shape. It edits the body's trigger list, so a caller
// looping over that list must work on a copy.
void PhysicsScene::Impl::DestroyColliderActor(ColliderActor& actor)
{
    RemoveObject(actor);
    if (actor.body != nullptr && actor.body->actor != nullptr) std::erase(actor.body->actor->triggers, &actor);
    Collider& collider = *actor.collider;
    collider.actor = nullptr;
    collider.attachedBody = nullptr;
    actor.body = nullptr;
    std::unique_ptr<ColliderActor> kept = TakeFrom(colliders, actor);
    // Kept for the collider's return; one spare per collider.
    if (collider.spare != nullptr) PhysicsScene::DropSpare(collider);
    kept->spare = true;
    collider.spare = kept.get();
    PutInto(spareColliders, std::move(kept));
}

// Decides how a collider takes part: a trigger, or a collider with no body above, gets its own
// object; a solid one joins its body's list. In the second case only the list changes here, and
// the Bullet shape follows when the dirty body is rebuilt.
void PhysicsScene::Impl::AttachCollider(Collider& collider, const Rigidbody* excluded)
{
    Rigidbody* body = FindBody(collider, excluded);
    if (collider.IsTrigger() || body == nullptr) {
        MakeColliderActor(collider, body);
        return;
    }
    BodyActor& actor = *body->actor;
    actor.colliders.push_back(&collider);
    actor.dirty = true;
    anyDirty = true;
    collider.attachedBody = body;
    collider.actor = nullptr;
}

// Undoes either form of attachment but leaves collider.scene set, so AttachCollider can follow
// directly when a collider only changes its form or its body.
void PhysicsScene::Impl::DetachCollider(Collider& collider)
{
    if (collider.actor != nullptr) {
        DestroyColliderActor(*static_cast<ColliderActor*>(collider.actor));
    } else if (Rigidbody* body = collider.attachedBody; body != nullptr && body->actor != nullptr) {
        std::erase(body->actor->colliders, &collider);
        body->actor->dirty = true;
        anyDirty = true;
    }
    collider.attachedBody = nullptr;
    collider.childIndex = -1;
}

void PhysicsScene::AddCollider(Collider& collider)
{
    // A collider belongs to one scene at a time, so a second registration is ignored, including
    // one with the same scene.
    if (collider.scene != nullptr) return;
    collider.scene = this;
    impl->AttachCollider(collider);
}

void PhysicsScene::RemoveCollider(Collider& collider)
{
    if (collider.scene != this) return;
    impl->DetachCollider(collider);
    collider.scene = nullptr;
    // Exit events go out last, once the collider is fully detached. Handlers run inside this call
    // and may remove or change other colliders, so no half-finished state may remain.
    impl->EndPairsOf(collider);
}

void PhysicsScene::ColliderChanged(Collider& collider)
{
    if (collider.scene != this) return;
    bool wasTrigger =
        collider.actor != nullptr && static_cast<ColliderActor*>(collider.actor)->kind == ActorKind::Trigger;
    bool wasInBody = collider.actor == nullptr;
    // Turning into a trigger or back changes the kind of record needed, so the collider is
    // detached and attached afresh instead of being updated in place.
    if (wasTrigger != collider.IsTrigger() || (wasInBody && collider.IsTrigger())) {
        impl->DetachCollider(collider);
        impl->AttachCollider(collider);
        return;
    }
    if (collider.actor != nullptr) {
        auto& actor = *static_cast<ColliderActor*>(collider.actor);
        // Taking the object out and putting it back discards the contacts Bullet cached for the
        // old shape, and lets the shape be replaced while nothing in the world uses it.
        impl->RemoveObject(actor);
        impl->FitShape(actor, collider);
        ApplySurface(actor.storage, &collider);
        if (actor.body != nullptr)
            impl->ReadTrigger(actor, true);
        else
            impl->ReadStatic(actor);
        impl->AddObject(actor);
    } else if (Rigidbody* body = collider.attachedBody; body != nullptr && body->actor != nullptr) {
        body->actor->dirty = true;
        impl->anyDirty = true;
    }
}

// Creates or revives the body's record, then takes over colliders below it that had been static or
// had belonged to a body further up. The body is rebuilt before returning; a body that lost
// colliders is only marked dirty and is rebuilt later.
void PhysicsScene::AddBody(Rigidbody& body)
{
    if (body.actor != nullptr) return;
    std::unique_ptr<BodyActor> made;
    if (BodyActor* spare = body.spare; spare != nullptr && spare->home == impl.get()) {
        // The body's own record from its last time here: the same Bullet body, as a new one would be.
        made = Impl::TakeFrom(impl->spareBodies, *spare);
        body.spare = nullptr;
        made->spare = false;
        btRigidBody& rigid = *made->rigid;
        // Forces, timers and pending move commands from the last stay would otherwise act on the
        // first step after the return.
        rigid.clearForces();
        rigid.setInterpolationLinearVelocity(btVector3(0, 0, 0));
        rigid.setInterpolationAngularVelocity(btVector3(0, 0, 0));
        rigid.setHitFraction(1.0f);
        rigid.setDeactivationTime(0.0f);
        made->hasMovePosition = made->hasMoveRotation = made->writeBack = false;
        made->preStepVelocity = Vec3::Zero;
    } else {
        if (spare != nullptr) DropSpare(body);
        made = std::make_unique<BodyActor>();
        made->home = impl.get();
        // No motion state is given, so Bullet does not fetch or store poses by itself; Step and
        // SyncPoses copy them in both directions.
        btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, nullptr);
        made->rigid = std::make_unique<btRigidBody>(info);
    }
    BodyActor& actor = *made;
    actor.kind = ActorKind::Body;
    actor.component = &body;
    actor.object = actor.rigid.get();
    actor.rigid->setUserPointer(&actor);
    Vector3 position;
    Quaternion rotation;
    PoseOf(body.GetTransform(), position, rotation);
    actor.rigid->setWorldTransform(ToBt(position, rotation));
    actor.rigid->setInterpolationWorldTransform(actor.rigid->getWorldTransform());
    // RemoveBody saved the velocities into these fields, so a body that leaves and returns keeps
    // its motion.
    actor.rigid->setLinearVelocity(ToBt(body.velocity));
    actor.rigid->setAngularVelocity(ToBt(body.angularVelocity));
    // These are the starting point for a kinematic body's velocity. Beginning at the current pose
    // makes its first step show no motion instead of a jump from some earlier place.
    actor.stepPosition = position;
    actor.stepRotation = rotation;
    actor.version = body.GetTransform().GetVersion();
    body.scene = this;
    // Scene and actor must be set before the search below, because FindBody passes over bodies
    // that lack them.
    body.actor = &actor;
    Impl::PutInto(impl->bodies, std::move(made));

    // Adopt the colliders below that now have this body as their nearest.
    ScratchList<Collider*> below;
    body.GetSceneObject().GetComponentsInChildren(*below);
    for (Collider* collider : *below) {
        // Skips colliders of other scenes, those with a nearer body of their own, and those
        // already attached here. The last case would otherwise be detached and attached again for
        // nothing.
        if (collider->scene != this || impl->FindBody(*collider) != &body || collider->attachedBody == &body) continue;
        impl->DetachCollider(*collider);
        impl->AttachCollider(*collider);
    }
    actor.dirty = true;
    impl->anyDirty = true;
    impl->Rebuild(actor);
}

// Saves the velocities, drops the joints, releases the colliders and parks the record. Dropped
// joints stay in the scene's list without a constraint, so Step makes them again once the body is
// back.
void PhysicsScene::RemoveBody(Rigidbody& body)
{
    if (body.scene != this || body.actor == nullptr) return;
    BodyActor& actor = *body.actor;
    body.velocity = FromBt(actor.rigid->getLinearVelocity());
    body.angularVelocity = FromBt(actor.rigid->getAngularVelocity());
    ScratchList<CharacterJoint*> joints;
    // A copy is needed because DropJoint erases from the very list being walked. The orphans list
    // below is copied for the same reason, as DetachCollider edits the body's lists.
    joints->assign(actor.joints.begin(), actor.joints.end());
    for (CharacterJoint* joint : *joints)
        impl->DropJoint(*joint);
    ScratchList<Collider*> orphans;
    orphans->assign(actor.colliders.begin(), actor.colliders.end());
    for (ColliderActor* trigger : actor.triggers)
        orphans->push_back(trigger->collider);
    // Done while body.actor is still set, since detaching a collider reaches the record's lists
    // through that pointer.
    for (Collider* collider : *orphans)
        impl->DetachCollider(*collider);
    impl->RemoveObject(actor);
    body.actor = nullptr;
    body.scene = nullptr;
    // Kept, out of the world and off the step's list, for the body's return.
    std::unique_ptr<BodyActor> kept = Impl::TakeFrom(impl->bodies, actor);
    if (body.spare != nullptr) DropSpare(body);
    kept->spare = true;
    body.spare = kept.get();
    Impl::PutInto(impl->spareBodies, std::move(kept));
    // The colliders fall back to an outer body or become static. Those on objects going inactive
    // with the body leave the scene next (a pooled object going home); should their object come
    // back first, the body's return adopts them again.
    for (Collider* collider : *orphans)
        if (collider->GetSceneObject().IsActiveInHierarchy()) impl->AttachCollider(*collider, &body);
}

// Only sets flags, so several property changes between two steps cost a single rebuild.
void PhysicsScene::BodyChanged(Rigidbody& body)
{
    if (body.scene != this || body.actor == nullptr) return;
    body.actor->dirty = true;
    impl->anyDirty = true;
}

void PhysicsScene::SettingsChanged()
{
    // Bullet passes new world gravity on to awake bodies that are in the world. The loop reaches
    // the others: sleeping bodies, and those kept outside because they have no shape.
    impl->world.setGravity(ToBt(system.GetGravity()));
    for (auto& body : impl->bodies)
        if (body->component->GetUseGravity()) body->rigid->setGravity(ToBt(system.GetGravity()));
    // Collision masks may have changed as well, so the next ReadLayers refreshes every proxy and
    // the filter judges all pairs anew.
    impl->refilter = true;
}

// Bodies

void PhysicsScene::Impl::ApplyDamping(BodyActor& actor, float step)
{
    // Bullet scales velocity by (1 − d)^dt; choose d so that one step divides it by (1 + drag·dt).
    auto damping = [step](float drag) {
        // Without drag there is nothing to damp, and a zero step would divide by zero below. The
        // step can be unset when a body is rebuilt before the first simulation.
        if (drag <= 0.0f || step <= 0.0f) return 0.0f;
        // With drag 1 and a step of 0.02, 1.02^-50 is about 0.372, so d is about 0.628. Bullet
        // then scales by 0.372^0.02, about 0.980, which is 1/1.02.
        return Mathf::Clamp(1.0f - std::pow(1.0f + drag * step, -1.0f / step), 0.0f, 1.0f);
    };
    actor.rigid->setDamping(damping(actor.component->drag), damping(actor.component->angularDrag));
    // The result holds for this step length only, so Step compares it and recomputes when the
    // length changes.
    actor.dampingStep = step;
}

void PhysicsScene::Impl::MoveAlone(btRigidBody& rigid, float step)
{
    // What the world's step does to a body alone in its island: the island falls asleep once the
    // body wants to; an awake body gets damping, then gravity and forces, then moves; then its
    // sleep timer runs and its forces clear.
    int state = rigid.getActivationState();
    if (state == WANTS_DEACTIVATION || state == ISLAND_SLEEPING) rigid.setActivationState(ISLAND_SLEEPING);
    bool awake = rigid.isActive();
    if (awake) rigid.applyGravity();
    rigid.applyDamping(step);
    if (awake) {
        // The total force already includes gravity. For mass 2, gravity -9.81 and a step of 0.02,
        // that is -19.62 * 0.5 * 0.02, a velocity change of -0.196.
        rigid.setLinearVelocity(rigid.getLinearVelocity() + rigid.getTotalForce() * (rigid.getInvMass() * step));
        rigid.setAngularVelocity(rigid.getAngularVelocity() +
                                 rigid.getInvInertiaTensorWorld() * rigid.getTotalTorque() * step);
        btTransform next;
        rigid.predictIntegratedTransform(step, next);
        // Also moves the interpolation pose along, so the body has no leftover motion if it is
        // later added to the world.
        rigid.proceedToTransform(next);
    }
    rigid.updateDeactivation(step);
    if (rigid.wantsSleeping()) {
        // Falling asleep takes two calls: this one marks the wish, and the next turns it into
        // ISLAND_SLEEPING at the top and zeroes the velocities here.
        if (rigid.getActivationState() == ACTIVE_TAG) rigid.setActivationState(WANTS_DEACTIVATION);
        if (rigid.getActivationState() == ISLAND_SLEEPING) {
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
        }
    } else if (rigid.getActivationState() != DISABLE_DEACTIVATION) {
        rigid.setActivationState(ACTIVE_TAG);
    }
    rigid.clearForces();
}

// Brings the Bullet body in line with its component and collider list. The body leaves the world
// first, because shape, mass and flags must not change under cached pairs and contacts; it returns
// near the end, followed by its constraints. The velocities are carried over by hand.
void PhysicsScene::Impl::Rebuild(BodyActor& actor)
{
    // Cleared at the start, because ReattachJoints further down treats a dirty body as not ready,
    // and this body must count as ready by then.
    actor.dirty = false;
    Rigidbody& body = *actor.component;
    btRigidBody& rigid = *actor.rigid;
    btVector3 linear = rigid.getLinearVelocity();
    btVector3 angular = rigid.getAngularVelocity();
    DetachJoints(actor);
    RemoveObject(actor);

    Vector3 bodyPosition;
    Quaternion bodyRotation;
    PoseOf(body.GetTransform(), bodyPosition, bodyRotation);
    Quaternion inverse = Quat::Inverse(bodyRotation);
    actor.layer = body.GetSceneObject().GetLayer();
    // Collects a bit for every layer present on the body: its own, its triggers' and its solid
    // colliders'. Layers 0 and 3 together give 0x9.
    actor.layerUnion = 1u << (static_cast<unsigned>(actor.layer) & 31u);
    for (ColliderActor* trigger : actor.triggers)
        actor.layerUnion |= trigger->layerUnion;

    actor.compound = false;
    actor.hasShape = !actor.colliders.empty();
    // A single collider on the body's own object with no offset can serve as the body's shape
    // directly. Anything else needs a compound to hold the child's offset or rotation.
    if (actor.colliders.size() == 1 &&
        actor.colliders[0]->GetTransform().GetSceneObject().GetInstanceId() == body.GetSceneObject().GetInstanceId() &&
        actor.colliders[0]->GetCenter() == Vec3::Zero) {
        // Shapes are kept while their keys stay the same (a pooled body coming back).
        ColliderShapeKey key = actor.colliders[0]->GetShapeKey();
        if (actor.form != BodyActor::Form::Single || !actor.shape || key != actor.shapeKey) {
            actor.shape = key.MakeShape();
            actor.shapeKey = key;
            actor.form = BodyActor::Form::Single;
        }
        // Cleared only after actor.shape was replaced, because an old compound may still point to
        // these child shapes.
        actor.childShapes.clear();
        actor.childKeys.clear();
        actor.colliders[0]->childIndex = 0;
        actor.layerUnion |= 1u << (static_cast<unsigned>(actor.colliders[0]->GetSceneObject().GetLayer()) & 31u);
    } else if (!actor.colliders.empty()) {
        size_t count = actor.colliders.size();
        btCompoundShape* compound = nullptr;
        if (actor.form == BodyActor::Form::Compound && actor.shape) {
            compound = static_cast<btCompoundShape*>(actor.shape.get());
            // The compound is emptied before childShapes is resized or refilled, since it holds
            // plain pointers to them. Going from the last child backwards means no other child has
            // to be moved.
            while (compound->getNumChildShapes() > 0)
                compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
        } else {
            actor.shape = std::make_unique<btCompoundShape>(false, static_cast<int>(count));
            compound = static_cast<btCompoundShape*>(actor.shape.get());
            actor.form = BodyActor::Form::Compound;
        }
        actor.childShapes.resize(count);
        actor.childKeys.resize(count);
        for (size_t i = 0; i < count; ++i) {
            Collider& collider = *actor.colliders[i];
            // Poses are taken relative to the body. With an unrotated body at (1, 0, 0) and a
            // collider centred at (1, 2, 0), the child sits at (0, 2, 0).
            Vector3 localPosition = inverse * (collider.GetWorldCenter() - bodyPosition);
            Quaternion localRotation = inverse * collider.GetWorldRotation();
            ColliderShapeKey key = collider.GetShapeKey();
            // Reuse goes by position in the list, so a shape is kept only if the collider now at
            // index i has the same key as the one before it there.
            if (!actor.childShapes[i] || key != actor.childKeys[i]) {
                actor.childShapes[i] = key.MakeShape();
                actor.childKeys[i] = key;
            }
            compound->addChildShape(ToBt(localPosition, localRotation), actor.childShapes[i].get());
            // Child i of the compound is entry i of the collider list, which lets a contact on a
            // child be traced to its collider.
            collider.childIndex = static_cast<int>(i);
            actor.layerUnion |= 1u << (static_cast<unsigned>(collider.GetSceneObject().GetLayer()) & 31u);
        }
        actor.compound = true;
    } else {
        // Bullet needs some shape on every object, so a body without colliders gets an empty one.
        // Since hasShape is false, PairFilter refuses its pairs.
        if (actor.form != BodyActor::Form::Empty || !actor.shape) actor.shape = std::make_unique<btEmptyShape>();
        actor.form = BodyActor::Form::Empty;
        actor.childShapes.clear();
        actor.childKeys.clear();
    }
    rigid.setCollisionShape(actor.shape.get());
    // One surface per body: the first of its solid colliders that has a material.
    const Collider* surface = nullptr;
    for (const Collider* collider : actor.colliders)
        if (collider->GetSharedMaterial()) {
            surface = collider;
            break;
        }
    ApplySurface(rigid, surface);

    // The old kinematic and static bits are removed first, so a body that has just switched
    // between kinematic and dynamic does not keep both.
    int flags =
        rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.kinematic) {
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass means infinite mass to Bullet: contacts cannot push the body. Deactivation is
        // disabled because a kinematic body may be moved at any step.
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        if (actor.hasShape)
            actor.shape->calculateLocalInertia(body.mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (0.1f * body.mass);
        rigid.setMassProps(body.mass, inertia);
        // A rebuild wakes the body, so it reacts to its new shape or mass instead of sleeping on.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0.0f);
    }
    // setMassProps changes the local inertia only. The world-space tensor must be worked out again
    // before torques use it.
    rigid.updateInertiaTensor();

    // A factor of 0 blocks motion along or about that axis, and 1 leaves it free.
    auto axis = [&](RigidbodyConstraints flag) { return HasFlag(body.constraints, flag) ? 0.0f : 1.0f; };
    rigid.setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX),
                                    axis(RigidbodyConstraints::FreezePositionY),
                                    axis(RigidbodyConstraints::FreezePositionZ)));
    rigid.setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX),
                                     axis(RigidbodyConstraints::FreezeRotationY),
                                     axis(RigidbodyConstraints::FreezeRotationZ)));
    // The gyroscopic torque is zero for a body that cannot turn or turns alike about every axis:
    // Bullet then skips computing it.
    btVector3 inertia = rigid.getLocalInertia();
    bool turns = !rigid.getAngularFactor().fuzzyZero();
    bool even = inertia.x() == inertia.y() && inertia.y() == inertia.z();
    if (turns && !even)
        rigid.setFlags(rigid.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    else
        rigid.setFlags(rigid.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    ApplyDamping(actor, lastStep);
    if (body.useGravity) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(ToBt(owner.GetSystem().GetGravity()));
    } else {
        // Without this flag, adding the body to the world would overwrite its zero gravity with
        // the world's, so it must be set before AddObject below.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    // A body's sleep energy threshold (per unit mass) maps onto Bullet's speed thresholds: the
    // speed, and the turning speed about its stiffest axis, that carry that much energy.
    float energy = 2.0f * std::max(body.sleepThreshold, 0.0f);
    float speed = std::sqrt(energy);
    float turning = speed;
    if (float stiffest =
            inertia.x() > inertia.y() ? std::max(inertia.x(), inertia.z()) : std::max(inertia.y(), inertia.z());
        !body.kinematic && stiffest > 0.0f && body.mass > 0.0f)
        turning = std::sqrt(energy * body.mass / stiffest);
    rigid.setSleepingThresholds(std::max(speed, 0.1f), std::max(turning, 0.1f));
    if (body.detection == CollisionDetectionMode::Continuous && actor.hasShape) {
        btVector3 center;
        btScalar radius;
        actor.shape->getBoundingSphere(center, radius);
        // Bullet sweeps the body only when one step moves it further than the threshold. For a
        // bounding radius of 0.5, that is 0.25. A threshold of zero, as in the other branch, turns
        // the sweep off.
        rigid.setCcdMotionThreshold(radius * 0.5f);
        rigid.setCcdSweptSphereRadius(radius * 0.5f);
    } else {
        rigid.setCcdMotionThreshold(0.0f);
    }
    rigid.setLinearVelocity(body.kinematic ? btVector3(0, 0, 0) : linear);
    rigid.setAngularVelocity(body.kinematic ? btVector3(0, 0, 0) : angular);

    // A body with neither shape nor joint stays out of the world, and MoveAlone moves it instead.
    // A jointed body must be inside even without a shape, since the solver has to see it.
    if (actor.hasShape || !actor.joints.empty()) AddObject(actor);
    ReattachJoints(actor);
    for (ColliderActor* trigger : actor.triggers)
        ReadTrigger(*trigger, true);
}

void PhysicsScene::Impl::RebuildIfDirty()
{
    if (!anyDirty) return;
    // Cleared before the loop, so a body marked dirty from here on raises the flag again for the
    // next call.
    anyDirty = false;
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i]->dirty) Rebuild(*bodies[i]);
}

// Joints

void PhysicsScene::AddJoint(CharacterJoint& joint)
{
    // Only registers the joint. The constraint is built in Step, once the bodies it needs are in
    // the scene, so joints and bodies can be added in any order.
    if (joint.scene != nullptr) return;
    joint.scene = this;
    impl->joints.push_back(&joint);
}

void PhysicsScene::RemoveJoint(CharacterJoint& joint)
{
    if (joint.scene != this) return;
    impl->DropJoint(joint);
    std::erase(impl->joints, &joint);
    joint.scene = nullptr;
}

// Dropping the constraint is enough: the joint stays in the list, and the next Step builds it
// again from the changed settings.
void PhysicsScene::JointChanged(CharacterJoint& joint)
{
    if (joint.scene == this) impl->DropJoint(joint);
}

// Builds the constraint from the poses the bodies have at this moment, which become the joint's
// rest pose. When something it needs is absent it returns without a trace, and Step tries again
// next time.
void PhysicsScene::Impl::MakeJoint(CharacterJoint& joint)
{
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    if (own == nullptr || own->actor == nullptr || own->scene != &owner) return;
    Rigidbody* other = joint.connectedBody.Get();
    // Distinguishes a joint with no connected body, which is fixed to the world, from one whose
    // body was assigned but is gone or not registered here. The second must wait, not get fixed to
    // the world.
    if (joint.connectedBody.GetUnchecked() != nullptr &&
        (other == nullptr || other->actor == nullptr || other->scene != &owner))
        return; // the connected body is not here (yet)
    BodyActor& a = *own->actor;
    btRigidBody& rigidA = *a.rigid;

    // Builds a right-handed frame whose x axis is the twist axis, as Bullet's cone-twist joint
    // expects. A zero axis falls back to right.
    Vector3 x = Vec3::Normalize(joint.axis);
    if (x == Vec3::Zero) x = Vec3::Right;
    Vector3 z = Vec3::Normalize(Vec3::Cross(x, joint.swingAxis));
    // If the swing axis is parallel to the twist axis, their cross product vanishes and another
    // helper is needed. Up serves unless x is itself nearly vertical, in which case forward does.
    if (z == Vec3::Zero) z = Vec3::Normalize(Vec3::Cross(x, std::fabs(x.y) < 0.9f ? Vec3::Up : Vec3::Forward));
    Vector3 y = Vec3::Cross(z, x);
    btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    Vector3 scale = own->GetTransform().GetLossyScale();
    // Bullet bodies carry no scale, so the anchor is scaled here.
    btTransform frameA(basis, ToBt(joint.anchor * scale));

    float low = joint.lowTwistLimit.limit, high = joint.highTwistLimit.limit;
    if (high < low) std::swap(low, high);
    // Bullet's twist range is symmetric, so an uneven one is centred by turning frame A. Limits of
    // -20 and 70 degrees give a middle of 25 and a span of 45 on either side.
    float middle = (low + high) * 0.5f;
    float span = (high - low) * 0.5f;
    btTransform jointPose = rigidA.getWorldTransform() * frameA;
    btTransform turnedA = frameA;
    turnedA.setBasis(frameA.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), middle * Mathf::Deg2Rad)));

    std::unique_ptr<btConeTwistConstraint> made;
    BodyActor* b = other != nullptr ? other->actor : nullptr;
    if (b != nullptr) {
        // Expresses the same joint pose in the other body's space, so the two anchors coincide
        // when the joint is made and it does not pull at once.
        btTransform frameB = b->rigid->getWorldTransform().inverse() * jointPose;
        made = std::make_unique<btConeTwistConstraint>(rigidA, *b->rigid, turnedA, frameB);
    } else {
        made = std::make_unique<btConeTwistConstraint>(rigidA, turnedA);
    }
    // Bullet's first swing span turns about z, the second about y.
    made->setLimit(joint.swing2Limit.limit * Mathf::Deg2Rad, joint.swing1Limit.limit * Mathf::Deg2Rad,
                   span * Mathf::Deg2Rad, 1.0f, 0.3f, 1.0f);
    // Bullet compares impulses, which are force times step time: a break force of 500 at a step of
    // 0.02 gives 10. An infinite force leaves Bullet's default, which does not break.
    if (std::isfinite(joint.breakForce)) made->setBreakingImpulseThreshold(joint.breakForce * lastStep);

    a.joints.push_back(&joint);
    // Both bodies must be in the world before the constraint. A shapeless body may not be there
    // yet; AddObject does nothing for one that is.
    AddObject(a);
    if (b != nullptr) {
        b->joints.push_back(&joint);
        AddObject(*b);
    }
    world.addConstraint(made.get(), !joint.enableCollision);
    // The joint now owns the constraint through a raw pointer, and DropJoint is where it is
    // deleted.
    joint.constraint = made.release();
}

// Unlinks the constraint from the world and from both bodies' lists before deleting it. Calling it
// for a joint without a constraint does nothing. The joint itself stays in the scene's list.
void PhysicsScene::Impl::DropJoint(CharacterJoint& joint)
{
    if (joint.constraint == nullptr) return;
    auto* constraint = static_cast<btTypedConstraint*>(joint.constraint);
    world.removeConstraint(constraint);
    for (btRigidBody* rigid : {&constraint->getRigidBodyA(), &constraint->getRigidBodyB()})
        if (Actor* actor = ActorOf(rigid); actor != nullptr && actor->kind == ActorKind::Body)
            std::erase(static_cast<BodyActor*>(actor)->joints, &joint);
    delete constraint;
    joint.constraint = nullptr;
}

// Takes the constraints out of the world without deleting them or changing any list, so
// ReattachJoints can put the same ones back after the rebuild.
void PhysicsScene::Impl::DetachJoints(BodyActor& actor)
{
    for (CharacterJoint* joint : actor.joints)
        world.removeConstraint(static_cast<btTypedConstraint*>(joint->constraint));
}

void PhysicsScene::Impl::ReattachJoints(BodyActor& actor)
{
    for (CharacterJoint* joint : actor.joints) {
        auto* constraint = static_cast<btTypedConstraint*>(joint->constraint);
        // Both ends must be simulated again before the constraint goes back.
        bool ready = true;
        for (btRigidBody* rigid : {&constraint->getRigidBodyA(), &constraint->getRigidBodyB()})
            if (Actor* other = ActorOf(rigid);
                other != nullptr && (!other->inWorld || static_cast<BodyActor*>(other)->dirty))
                ready = false;
        if (ready) world.addConstraint(constraint, !joint->enableCollision);
    }
}

// Poses

void PhysicsScene::Impl::PlaceTrigger(ColliderActor& actor, const btTransform& bodyPose, bool updateBounds)
{
    // The stored local pose follows the body's pose, so a carried trigger needs no reading of its
    // own transform while only the body moves.
    actor.storage.setWorldTransform(bodyPose * ToBt(actor.localPosition, actor.localRotation));
    if (updateBounds && actor.inWorld) world.updateSingleAabb(&actor.storage);
}

// Refreshes a carried trigger's pose relative to its body, and its shape if the scale changed. The
// version check skips triggers whose transform has not changed; force is for callers that altered
// the shape or the body.
void PhysicsScene::Impl::ReadTrigger(ColliderActor& actor, bool force)
{
    Collider& collider = *actor.collider;
    uint64_t version = collider.GetTransform().GetVersion();
    if (!force && version == actor.version) return;
    actor.version = version;
    Transform& bodyTransform = actor.body->GetTransform();
    actor.sameObjectAsBody = &bodyTransform == &collider.GetTransform();
    Vector3 scale = AbsScale(collider.GetTransform());
    if (actor.sameObjectAsBody) {
        // On the body's own object the offset is just the scaled centre, with its sign kept for
        // mirrored objects. This avoids a round trip through world space and its rounding.
        actor.localPosition = collider.GetCenter() * collider.GetTransform().GetLossyScale();
        actor.localRotation = Quat::Identity;
    } else {
        Vector3 bodyPosition;
        Quaternion bodyRotation;
        PoseOf(bodyTransform, bodyPosition, bodyRotation);
        Quaternion inverse = Quat::Inverse(bodyRotation);
        actor.localPosition = inverse * (collider.GetWorldCenter() - bodyPosition);
        actor.localRotation = inverse * collider.GetWorldRotation();
    }
    if (!SameScale(scale, actor.scale)) {
        // Remembers whether the object was in the world, so a record still being set up is not
        // added before its time.
        bool was = actor.inWorld;
        RemoveObject(actor);
        FitShape(actor, collider);
        if (was) AddObject(actor);
    }
}

void PhysicsScene::Impl::ReadStatic(ColliderActor& actor)
{
    Collider& collider = *actor.collider;
    actor.version = collider.GetTransform().GetVersion();
    Vector3 scale = AbsScale(collider.GetTransform());
    if (!SameScale(scale, actor.scale)) {
        bool was = actor.inWorld;
        RemoveObject(actor);
        FitShape(actor, collider);
        if (was) AddObject(actor);
    }
    // An object added again just above got bounds for its old pose, so the bounds are updated
    // after the new pose is set.
    actor.storage.setWorldTransform(ToBt(collider.GetWorldCenter(), collider.GetWorldRotation()));
    if (actor.inWorld) world.updateSingleAabb(&actor.storage);
}

// Layers are polled each time. A body whose layer changed is rebuilt, while a standalone collider
// only has its proxy made again, which sends its pairs through PairFilter anew.
void PhysicsScene::Impl::ReadLayers()
{
    bool changed = refilter;
    refilter = false;
    for (auto& body : bodies) {
        int layer = body->component->GetSceneObject().GetLayer();
        if (layer != body->layer) {
            body->dirty = true;
            anyDirty = true;
        }
    }
    for (auto& actor : colliders) {
        int layer = actor->collider->GetSceneObject().GetLayer();
        if (layer != actor->layer) {
            actor->layer = layer;
            actor->layerUnion = 1u << (static_cast<unsigned>(layer) & 31u);
            if (actor->inWorld) world.refreshBroadphaseProxy(actor->object);
        }
    }
    RebuildIfDirty();
    // Runs after the rebuilds, so every object now in the world is covered, including those just
    // added.
    if (changed)
        for (int i = 0; i < world.getNumCollisionObjects(); ++i)
            world.refreshBroadphaseProxy(world.getCollisionObjectArray()[i]);
}

// Brings the world up to date with the transforms without simulating.
void PhysicsScene::SyncTransforms()
{
    impl->ReadLayers();
    impl->SyncPoses();
}

void PhysicsScene::Impl::SyncPoses()
{
    Impl& s = *this;
    RebuildIfDirty();
    for (auto& body : s.bodies) {
        Transform& transform = body->component->GetTransform();
        uint64_t version = transform.GetVersion();
        // A version differing from the stored one means the transform was changed by something
        // other than Step's own write-back, which records the version it produces.
        if (version != body->version) {
            body->version = version;
            Vector3 position;
            Quaternion rotation;
            PoseOf(transform, position, rotation);
            btTransform pose = ToBt(position, rotation);
            body->rigid->setWorldTransform(pose);
            if (!body->component->kinematic) {
                // Moving the interpolation pose as well makes this a jump and not a motion. The
                // body is then woken, since what it rested on may no longer be there.
                body->rigid->setInterpolationWorldTransform(pose);
                body->rigid->activate(true);
            }
            if (body->inWorld) s.world.updateSingleAabb(body->rigid.get());
            for (ColliderActor* trigger : body->triggers) {
                s.ReadTrigger(*trigger, false);
                s.PlaceTrigger(*trigger, pose, true);
            }
        }
    }
    for (auto& actor : s.colliders)
        if (actor->body == nullptr && actor->collider->GetTransform().GetVersion() != actor->version)
            s.ReadStatic(*actor);
}

// Stepping

void PhysicsScene::Simulate(float seconds)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative times.
    if (!(seconds > 0.0f)) return;
    // Bodies without a shape are not collision objects, so they are checked separately. Remaining
    // pairs also need a real step, as their exit events have yet to go out.
    if (impl->world.getNumCollisionObjects() == 0 && impl->pairs.empty() && impl->bodies.empty()) {
        ++stepCount;
        return;
    }
    impl->Step(seconds);
    ++stepCount;
}

void PhysicsScene::Impl::Step(float seconds)
{
    // Set before anything else, because rebuilds use it for damping and MakeJoint for the break
    // impulse.
    lastStep = seconds;
    ReadLayers();
    for (CharacterJoint* joint : joints)
        if (joint->constraint == nullptr) MakeJoint(*joint);

    for (auto& bodyPtr : bodies) {
        BodyActor& body = *bodyPtr;
        Rigidbody& component = *body.component;
        btRigidBody& rigid = *body.rigid;
        Transform& transform = component.GetTransform();
        uint64_t version = transform.GetVersion();
        // The version is stored at once, so a change is acted on in one step only.
        bool moved = version != body.version;
        body.version = version;
        if (body.dampingStep != seconds) ApplyDamping(body, seconds);

        bool commanded = body.hasMovePosition || body.hasMoveRotation;
        btTransform pose;
        if (component.kinematic) {
            // Without a change the target is the previous step's pose, which gives zero velocity.
            // A move command takes precedence over the transform.
            Vector3 position = body.stepPosition;
            Quaternion rotation = body.stepRotation;
            if (moved) PoseOf(transform, position, rotation);
            if (body.hasMovePosition) position = body.movePosition;
            if (body.hasMoveRotation) rotation = body.moveRotation;
            body.hasMovePosition = body.hasMoveRotation = false;
            // A kinematic body's velocity follows from the distance covered: 0.1 along x in a step
            // of 0.02 is 5. Contacts need it to push and carry other bodies.
            Vector3 linear = (position - body.stepPosition) / seconds;
            Vector3 angular = Vec3::Zero;
            if (rotation != body.stepRotation) {
                Quaternion delta = Quat::Normalize(rotation * Quat::Inverse(body.stepRotation));
                // A quaternion and its negative are the same rotation. Choosing w >= 0 takes the
                // short way round, so a turn of 350 degrees reads as 10 the other way.
                if (delta.w < 0.0f) delta = -delta;
                float angle = 2.0f * std::acos(Mathf::Clamp(delta.w, -1.0f, 1.0f));
                // Below this angle the vector part is too short to give a reliable axis, so the
                // turn counts as none.
                if (angle > 1e-6f) angular = Vec3::Normalize(Vector3(delta.x, delta.y, delta.z)) * (angle / seconds);
            }
            body.stepPosition = position;
            body.stepRotation = rotation;
            pose = ToBt(position, rotation);
            rigid.setWorldTransform(pose);
            rigid.setLinearVelocity(ToBt(linear));
            rigid.setAngularVelocity(ToBt(angular));
            // For kinematic bodies in the world, Bullet derives velocity from the interpolation
            // pose to the new pose and then advances it, so it must keep the old pose here. For a
            // body outside, nothing else advances it.
            if (!body.inWorld) rigid.setInterpolationWorldTransform(pose);
            // Only a commanded pose has to be copied to the transform. If the transform itself was
            // moved, it already holds the pose.
            body.writeBack = commanded;
            body.preStepVelocity = linear;
        } else {
            pose = rigid.getWorldTransform();
            if (moved) {
                Vector3 position;
                Quaternion rotation;
                PoseOf(transform, position, rotation);
                pose = ToBt(position, rotation);
            }
            if (body.hasMovePosition) pose.setOrigin(ToBt(body.movePosition));
            if (body.hasMoveRotation) pose.setRotation(ToBt(body.moveRotation));
            body.hasMovePosition = body.hasMoveRotation = false;
            // Setting the pose directly is a jump: interpolation is reset so no velocity is read
            // from it, and the body is woken to react to its new place.
            if (moved || commanded) {
                rigid.setWorldTransform(pose);
                rigid.setInterpolationWorldTransform(pose);
                rigid.activate(true);
                body.writeBack = commanded;
            }
            // Taken before the solver changes it, so collision events can report the speed of the
            // approach and not that after the bounce.
            body.preStepVelocity = FromBt(rigid.getLinearVelocity());
        }
        body.preStepPose = rigid.getWorldTransform();
        // The step refreshes the bounds of moving objects itself.
        for (ColliderActor* trigger : body.triggers) {
            ReadTrigger(*trigger, false);
            PlaceTrigger(*trigger, pose, false);
        }
    }
    for (auto& actor : colliders)
        if (actor->body == nullptr && actor->collider->GetTransform().GetVersion() != actor->version)
            ReadStatic(*actor);

    // Zero substeps makes Bullet take exactly one step of the full length, with no remainder
    // carried to the next call.
    world.stepSimulation(seconds, 0, seconds);
    for (auto& body : bodies)
        if (!body->inWorld && !body->component->kinematic) MoveAlone(*body->rigid, seconds);

    for (auto& bodyPtr : bodies) {
        BodyActor& body = *bodyPtr;
        Rigidbody& component = *body.component;
        bool commanded = body.writeBack;
        // Sleeping bodies are not written back, nor are kinematic ones without a move command,
        // since their transforms already lead.
        bool write = commanded || (!component.kinematic && body.rigid->isActive());
        body.writeBack = false;
        if (!write) continue;
        const btTransform& pose = body.rigid->getWorldTransform();
        // A body the step left where its transform already is (resting, not yet asleep) keeps it
        // as it is: no new version, no walk over its children.
        if (!commanded && pose == body.preStepPose) continue;
        Transform& transform = component.GetTransform();
        transform.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        // Recording the version that this write produced keeps the next step from mistaking it for
        // a move from outside.
        body.version = transform.GetVersion();
    }

    // Contacts are delivered after the write-back, so handlers find every transform at its pose
    // after the step.
    CollectPairs();

    // Bullet disables a constraint whose impulse passed its threshold. Those joints are gathered
    // as references first, because dropping and destroying them may alter the joints list or end
    // other joints.
    std::vector<Ref<CharacterJoint>> broken;
    for (CharacterJoint* joint : joints)
        if (joint->constraint != nullptr && !static_cast<btTypedConstraint*>(joint->constraint)->isEnabled())
            broken.emplace_back(joint);
    for (auto& ref : broken)
        if (CharacterJoint* joint = ref.Get()) {
            DropJoint(*joint);
            Destroy(joint);
        }
}

// Contacts

void PhysicsScene::Impl::CollectPairs()
{
    float offset = owner.GetSystem().GetContactOffset();
    nextPairs.clear();
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        int points = manifold->getNumContacts();
        // Bullet keeps manifolds for pairs whose bounds overlap even when nothing touches, so an
        // empty one is no contact.
        if (points == 0) continue;
        Actor* actorA = ActorOf(manifold->getBody0());
        Actor* actorB = ActorOf(manifold->getBody1());
        if (actorA == nullptr || actorB == nullptr) continue;
        bool trigger = actorA->kind == ActorKind::Trigger || actorB->kind == ActorKind::Trigger;
        // Marks where this manifold's pairs begin. The search below covers only these, and pairs
        // repeated across manifolds are merged after sorting.
        size_t first = nextPairs.size();
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet also keeps points that are still slightly apart. With an offset of 0.01, a
            // point at 0.015 does not count as touching.
            if (point.getDistance() > offset) continue;
            Collider* colliderA = actorA->ColliderAt(point.m_index0);
            Collider* colliderB = actorB->ColliderAt(point.m_index1);
            if (colliderA == nullptr || colliderB == nullptr || colliderA == colliderB) continue;
            // The collider with the lower id becomes side A, so a pair has the same key in every
            // step whichever way round Bullet reports it. Ids 12 and 7 give the key (7, 12).
            bool swap = colliderB->GetInstanceId() < colliderA->GetInstanceId();
            Collider* low = swap ? colliderB : colliderA;
            Collider* high = swap ? colliderA : colliderB;
            ContactPair* pair = nullptr;
            for (size_t k = first; k < nextPairs.size(); ++k)
                if (nextPairs[k].idA == low->GetInstanceId() && nextPairs[k].idB == high->GetInstanceId())
                    pair = &nextPairs[k];
            if (pair == nullptr) {
                ContactPair& made = nextPairs.emplace_back();
                made.idA = low->GetInstanceId();
                made.idB = high->GetInstanceId();
                made.rawA = low;
                made.rawB = high;
                made.trigger = trigger;
                auto velocityOf = [](Collider* c) {
                    Rigidbody* body = c->GetAttachedRigidbody();
                    return body != nullptr && body->actor != nullptr ? body->actor->preStepVelocity : Vec3::Zero;
                };
                made.velocityA = velocityOf(low);
                made.velocityB = velocityOf(high);
                pair = &made;
            }
            // Bullet's normal points from body 1 towards body 0.
            Vector3 normal = FromBt(point.m_normalWorldOnB);
            if (swap) normal = -normal;
            // Summed over all points, also those beyond MaxContacts that are not stored.
            pair->impulse += normal * point.getAppliedImpulse();
            if (pair->count < Collision::MaxContacts) {
                PairPoint& contact = pair->points[static_cast<size_t>(pair->count++)];
                // In both cases this is the point on the surface of the collider with the higher
                // id, matching the normal, which points from that collider towards the other.
                contact.point = FromBt(swap ? point.getPositionWorldOnA() : point.getPositionWorldOnB());
                contact.normal = normal;
                contact.separation = point.getDistance();
            }
        }
    }
    // Sort small keys, then move each pair once into key order. Compound bodies touch through
    // several manifolds: pairs of the same colliders merge, in manifold order.
    sortKeys.clear();
    for (size_t i = 0; i < nextPairs.size(); ++i)
        sortKeys.push_back({nextPairs[i].idA, nextPairs[i].idB, static_cast<uint32_t>(i)});
    std::sort(sortKeys.begin(), sortKeys.end(), [](const PairKey& x, const PairKey& y) {
        if (x.idA != y.idA) return x.idA < y.idA;
        if (x.idB != y.idB) return x.idB < y.idB;
        return x.index < y.index;
    });
    // The lists trade storage here and at the end, so their capacity is reused from step to step.
    std::vector<ContactPair> old = std::move(pairs);
    pairs = std::move(sortedPairs);
    pairs.clear();
    for (const PairKey& key : sortKeys) {
        ContactPair& from = nextPairs[key.index];
        // After sorting, equal keys are neighbours, so comparing with the last pair is enough.
        // Flags and velocities come from the first one; impulses add up and points are appended
        // until the array is full.
        if (!pairs.empty() && pairs.back().SameKey(from)) {
            ContactPair& into = pairs.back();
            into.impulse += from.impulse;
            for (int p = 0; p < from.count && into.count < Collision::MaxContacts; ++p)
                into.points[static_cast<size_t>(into.count++)] = from.points[static_cast<size_t>(p)];
            continue;
        }
        pairs.push_back(std::move(from));
    }
    nextPairs.clear();

    // Walk old and new lists together: enter, stay, exit, in key order. No handler has run since
    // the manifolds were read, so the colliders are all alive: a pair that goes on takes over the
    // references of its last step, a new one makes its own.
    events.clear();
    size_t i = 0, j = 0;
    while (i < old.size() || j < pairs.size()) {
        // With old keys (1,2), (1,5) and new keys (1,5), (3,4), the walk gives exit for (1,2),
        // stay for (1,5) and enter for (3,4).
        if (j >= pairs.size() || (i < old.size() && old[i] < pairs[j])) {
            events.push_back({true, i++, Exit});
        } else if (i >= old.size() || pairs[j] < old[i]) {
            pairs[j].a = Ref<Collider>(pairs[j].rawA);
            pairs[j].b = Ref<Collider>(pairs[j].rawB);
            events.push_back({false, j++, Enter});
        } else {
            pairs[j].a = std::move(old[i].a);
            pairs[j].b = std::move(old[i].b);
            // A pair that changed between solid and trigger counts as new, because the two kinds
            // call different hooks.
            events.push_back({false, j, old[i].trigger == pairs[j].trigger ? Stay : Enter});
            ++i;
            ++j;
        }
    }
    // A handler may end pairs (by disabling a collider): they are marked, skipped, and dropped after.
    delivering = true;
    for (const PairEvent& event : events) {
        const ContactPair& pair = event.old ? old[event.index] : pairs[event.index];
        if (pair.ended) continue;
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (a == nullptr || b == nullptr) continue;
        // A handler may have taken a collider out of the scene: its pairs already ended.
        if (event.phase != Exit && (a->scene != &owner || b->scene != &owner)) continue;
        Deliver(pair, event.phase);
    }
    delivering = false;
    std::erase_if(pairs, [](const ContactPair& pair) { return pair.ended; });
    sortedPairs = std::move(old);
    sortedPairs.clear();
}

// Ends each live pair of a collider at once, without waiting for the next step. The pairs are
// copied, then marked or erased, and only then delivered: a handler that removes another collider
// re-enters here, and must not find the same pairs again.
void PhysicsScene::Impl::EndPairsOf(const Collider& collider)
{
    int64_t id = collider.GetInstanceId();
    ScratchList<ContactPair> ended;
    for (ContactPair& pair : pairs)
        if (!pair.ended && (pair.idA == id || pair.idB == id)) {
            ended->push_back(pair);
            pair.ended = true;
        }
    if (!delivering) std::erase_if(pairs, [](const ContactPair& pair) { return pair.ended; });
    for (const ContactPair& pair : *ended)
        Deliver(pair, Exit);
}

// Appends to the list and does not clear it, so DeliverSide can gather from two objects.
// References are stored because a handler may destroy a component that is still waiting for its
// turn.
void PhysicsScene::Impl::CollectReceivers(const SceneObject& object, uint8_t hook, std::vector<Ref<Component>>& out)
{
    // Components seen not to handle this contact are left out; the rest hear it (the first time
    // also those that turn out not to, which marks them).
    for (const auto& component : object.GetAllComponents())
        if ((LifecycleAccess::IgnoredContacts(*component) & hook) == 0) out.emplace_back(component.get());
}

// Tells both sides, side A first. The colliders are looked up again in between, because handlers
// of the first side may have destroyed either of them.
void PhysicsScene::Impl::Deliver(const ContactPair& pair, int phase)
{
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (a == nullptr || b == nullptr) return;
    DeliverSide(*a, *b, pair, true, phase);
    a = pair.a.Get();
    b = pair.b.Get();
    if (a != nullptr && b != nullptr) DeliverSide(*b, *a, pair, false, phase);
}

void PhysicsScene::Impl::DeliverSide(Collider& self, Collider& otherCollider, const ContactPair& pair, bool selfIsA,
                                     int phase)
{
    SceneObject& own = self.GetSceneObject();
    if (!own.IsActiveInHierarchy()) return; // a side that is going away hears nothing
    uint8_t hook = LifecycleAccess::ContactBit(pair.trigger, phase);
    ScratchList<Ref<Component>> receivers; // a handler may end pairs, which delivers again inside this
    std::vector<Ref<Component>>& targets = *receivers;
    CollectReceivers(own, hook, targets);
    // A collider on a child object also reports to the components on its body's object. When both
    // are the same object, the check keeps them from hearing it twice.
    if (Rigidbody* body = self.GetAttachedRigidbody(); body != nullptr && &body->GetSceneObject() != &own)
        CollectReceivers(body->GetSceneObject(), hook, targets);
    if (targets.empty()) return;

    if (pair.trigger) {
        static constexpr const char* names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
        Ref<Collider> otherRef(&otherCollider);
        for (auto& ref : targets) {
            Component* target = ref.Get();
            Collider* other = otherRef.Get();
            // The loop stops when an earlier handler destroyed the other collider, as nothing is
            // left to pass on. A destroyed receiver is only skipped.
            if (other == nullptr) return;
            if (target == nullptr) continue;
            GuardedCall(*target, names[phase], [&] {
                if (phase == Enter)
                    LifecycleAccess::TriggerEnter(*target, *other);
                else if (phase == Stay)
                    LifecycleAccess::TriggerStay(*target, *other);
                else
                    LifecycleAccess::TriggerExit(*target, *other);
            });
        }
        return;
    }
    Collider& other = otherCollider;

    Collision collision;
    collision.collider = Ref<Collider>(&other);
    Rigidbody* otherBody = other.GetAttachedRigidbody();
    collision.rigidbody = Ref<Rigidbody>(otherBody);
    collision.transform = Ref<Transform>(otherBody != nullptr ? &otherBody->GetTransform() : &other.GetTransform());
    Vector3 selfVelocity = selfIsA ? pair.velocityA : pair.velocityB;
    Vector3 otherVelocity = selfIsA ? pair.velocityB : pair.velocityA;
    // Velocity of the other side as seen from this one: a body falling at -5 onto a resting one
    // sees +5, while the resting one sees -5.
    collision.relativeVelocity = otherVelocity - selfVelocity;
    // Impulse and normals are stored as seen by side A, so side B gets them with the sign
    // reversed.
    collision.impulse = selfIsA ? pair.impulse : -pair.impulse;
    // Contact points are filled in for enter and stay only, since an ended pair no longer touches.
    if (phase != Exit) {
        collision.contactCount = pair.count;
        for (int p = 0; p < pair.count; ++p) {
            const PairPoint& point = pair.points[static_cast<size_t>(p)];
            ContactPoint& contact = collision.contacts[static_cast<size_t>(p)];
            contact.point = point.point;
            contact.normal = selfIsA ? point.normal : -point.normal;
            contact.separation = point.separation;
            contact.thisCollider = Ref<Collider>(&self);
            contact.otherCollider = Ref<Collider>(&other);
        }
    }
    static constexpr const char* names[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    for (auto& ref : targets) {
        Component* target = ref.Get();
        if (target == nullptr) continue;
        GuardedCall(*target, names[phase], [&] {
            if (phase == Enter)
                LifecycleAccess::CollisionEnter(*target, collision);
            else if (phase == Stay)
                LifecycleAccess::CollisionStay(*target, collision);
            else
                LifecycleAccess::CollisionExit(*target, collision);
        });
    }
}

SceneObject* Collision::GetSceneObject() const
{
    // Gives the object of the collider that was touched, which can be a child of the body's
    // object, or null once that collider is gone.
    Collider* other = collider.Get();
    return other != nullptr ? &other->GetSceneObject() : nullptr;
}

} // namespace Engine
