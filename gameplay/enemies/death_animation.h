// death_animation.h: an enemy's death: ragdoll, price sign, a while on the ground, a sink, then
// OnDeathAnimationEnded (the unit goes back to its pool).
//
// PlayDeath: death material, ragdoll on (centre body launched with the given velocity), the living
// collider off and the living body frozen, shadow off, price sign on; then the corpse routine waits
// CorpseTime (scaled), waits while the centre body moves faster than MINVelocity, turns the ragdoll
// off and tweens the unit's y to DisposeYPoint over DisposeTime.
// Reset (a pooled unit reused) stops that routine and the sink, and puts everything back: alive
// material, ragdoll off and at rest, collider and constraints, shadow on, sign off, every bone at
// the local pose it had when the unit was made.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/physics/physics_types.h"
#include "engine/tween/tween.h"

#include <memory>
#include <vector>

namespace Engine {
class Collider;
class Material;
class Renderer;
class Rigidbody;
template <class T> class TypeBuilder;
} // namespace Engine
namespace Misc::Physic {
class Ragdoll;
}
namespace Misc::FakeShadow {
class FakeShadow;
}

namespace Keelhart::Tidewall::Runtime::Enemies::Enemy {

class DeathAnimation final : public ::Engine::Behaviour {
    ENG_OBJECT(DeathAnimation, ::Engine::Behaviour)
public:
    struct BonesInfo {
        ::Engine::Ref<::Engine::Transform> Bone;
        ::Engine::Vector3 StartLocalPosition{0.0f};
        ::Engine::Quaternion StartLocalRotation{1, 0, 0, 0};
    };

    void PlayDeath(::Engine::Vector3 ragdollDirection);
    void Reset();
    void UpdateAliveMaterial(const std::shared_ptr<::Engine::Material>& material);
    ::Engine::Renderer* GetRenderer() const { return _renderer.Get(); }
    const std::vector<BonesInfo>& GetBonesInfo() const { return _bonesInfo; }
    /// True from PlayDeath until the corpse has sunk or Reset.
    bool IsPlaying() const { return _corpseRoutine.IsRunning() || _sinkTween.IsActive(); }

    ::Engine::Event<> OnDeathAnimationEnded;

    static void Bind(::Engine::TypeBuilder<DeathAnimation>& type);

protected:
    void OnCreated() override;

private:
    ::Engine::Routine Corpse();
    void RecordBones(::Engine::Transform& bone);
    void StopSequence();

    ::Engine::Ref<::Engine::Collider> _mainEnemyCollider;
    ::Engine::Ref<::Engine::Rigidbody> _mainRigidbody;
    ::Engine::Ref<Misc::Physic::Ragdoll> _ragdoll;
    ::Engine::Ref<::Engine::Renderer> _renderer;
    ::Engine::Ref<Misc::FakeShadow::FakeShadow> _fakeShadow;
    ::Engine::Ref<::Engine::Transform> _stickmanTransform;
    ::Engine::Ref<::Engine::SceneObject> _deathCost;
    ::Engine::RigidbodyConstraints _startConstrains = ::Engine::RigidbodyConstraints::None;
    std::vector<BonesInfo> _bonesInfo;
    ::Engine::RoutineHandle _corpseRoutine;
    ::Engine::Tween _sinkTween;
};

} // namespace Keelhart::Tidewall::Runtime::Enemies::Enemy
