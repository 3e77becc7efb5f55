/*
 * Takes a dead enemy from the hit to the end of its sink, and undoes all of it for the next life.
 * OnCreated captures the bone poses and body constraints that Reset later writes back. PlayDeath
 * flips the switches and starts the Corpse routine, which hands over to a sink tween whose
 * completion raises the ended event. PlayDeath and Reset both go through StopSequence, so one
 * sequence at most is running.
 */
#include "gameplay/enemies/death_animation.h"

#include "combat_kit/effects/fake_shadow.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_registry.h"
#include "gameplay/damage/ragdoll.h"
#include "gameplay/enemies/ai_config.h"

namespace Keelhart::Tidewall::Runtime::Enemies::Enemy {

using Cobaltine::Enemies::AIConfig;

void DeathAnimation::OnCreated()
{
    _bonesInfo.clear();
    if (_stickmanTransform) RecordBones(*_stickmanTransform);
    // Captured at creation because PlayDeath overwrites the constraints with FreezeAll; Reset
    // needs the original value.
    if (_mainRigidbody) _startConstrains = _mainRigidbody->GetConstraints();
}

// Walks the hierarchy depth first and records the root bone too. The poses are local, so they can
// be restored wherever the unit stands by then.
void DeathAnimation::RecordBones(::Engine::Transform& bone)
{
    _bonesInfo.push_back({::Engine::Ref<::Engine::Transform>(bone), bone.GetLocalPosition(), bone.GetLocalRotation()});
    for (::Engine::Transform* child : bone.GetChildren())
        RecordBones(*child);
}

void DeathAnimation::PlayDeath(::Engine::Vector3 ragdollDirection)
{
    const AIConfig& config = *AIConfig::Instance();
    if (_renderer && config.DeathMaterial()) _renderer->SetSharedMaterial(config.DeathMaterial());
    if (_ragdoll) {
        _ragdoll->SetIsRagdollActive(true);
        if (::Engine::Rigidbody* centre = _ragdoll->GetCenterBody()) centre->SetVelocity(ragdollDirection);
    }
    if (_mainEnemyCollider) _mainEnemyCollider->SetEnabled(false);
    if (_mainRigidbody) _mainRigidbody->SetConstraints(::Engine::RigidbodyConstraints::FreezeAll);
    if (_fakeShadow) _fakeShadow->GetSceneObject().SetActive(false);
    if (_deathCost) _deathCost->SetActive(true);
    // A second PlayDeath drops the earlier routine and sink, which would otherwise move the same
    // transform and raise the ended event as well.
    StopSequence();
    _corpseRoutine = StartRoutine(Corpse());
}

::Engine::Routine DeathAnimation::Corpse()
{
    const AIConfig& config = *AIConfig::Instance();
    co_await ::Engine::WaitSeconds(config.CorpseTime());
    auto moving = [&] {
        ::Engine::Rigidbody* centre = _ragdoll ? _ragdoll->GetCenterBody() : nullptr;
        // A missing ragdoll or centre body counts as at rest, so the sink follows at once. The
        // comparison is strict: with MINVelocity 0.1, a speed of exactly 0.1 ends the wait.
        return centre != nullptr && ::Engine::Vec3::Magnitude(centre->GetVelocity()) > config.MINVelocity();
    };
    while (moving())
        co_await ::Engine::NextFrame();
    if (_ragdoll) _ragdoll->SetIsRagdollActive(false);
    // _sinkTween is assigned before the routine finishes, so IsPlaying, which checks both handles,
    // carries over from one to the other.
    _sinkTween = ::Engine::Tweens::MoveY(GetTransform(), config.DisposeYPoint(), config.DisposeTime())
                     .SetEase(::Engine::Ease::Linear)
                     .OnComplete([this] { OnDeathAnimationEnded.Invoke(); });
}

void DeathAnimation::StopSequence()
{
    if (_corpseRoutine) StopRoutine(_corpseRoutine);
    _corpseRoutine = {};
    if (_sinkTween.IsActive()) _sinkTween.Kill();
    _sinkTween = {};
}

void DeathAnimation::Reset()
{
    // Comes first: a Corpse routine left waiting would later sink the revived unit.
    StopSequence();
    const AIConfig& config = *AIConfig::Instance();
    if (_renderer && config.AliveMaterial()) _renderer->SetSharedMaterial(config.AliveMaterial());
    if (_ragdoll) {
        _ragdoll->SetIsRagdollActive(false);
        if (::Engine::Rigidbody* centre = _ragdoll->GetCenterBody()) centre->SetVelocity(::Engine::Vector3(0.0f));
    }
    if (_mainEnemyCollider) _mainEnemyCollider->SetEnabled(true);
    if (_mainRigidbody) _mainRigidbody->SetConstraints(_startConstrains);
    if (_fakeShadow) _fakeShadow->GetSceneObject().SetActive(true);
    if (_deathCost) _deathCost->SetActive(false);
    for (const BonesInfo& info : _bonesInfo)
        if (info.Bone) info.Bone->SetLocalPositionAndRotation(info.StartLocalPosition, info.StartLocalRotation);
}

// Holds only until the next Reset, which puts the config's AliveMaterial back when there is one.
void DeathAnimation::UpdateAliveMaterial(const std::shared_ptr<::Engine::Material>& material)
{
    if (_renderer) _renderer->SetSharedMaterial(material);
}

void DeathAnimation::Bind(::Engine::TypeBuilder<DeathAnimation>& type)
{
    type.Field("_mainEnemyCollider", &DeathAnimation::_mainEnemyCollider)
        .Field("_mainRigidbody", &DeathAnimation::_mainRigidbody)
        .Field("_ragdoll", &DeathAnimation::_ragdoll)
        .Field("_renderer", &DeathAnimation::_renderer)
        .Field("_fakeShadow", &DeathAnimation::_fakeShadow)
        .Field("_stickmanTransform", &DeathAnimation::_stickmanTransform)
        .Field("_deathCost", &DeathAnimation::_deathCost);
}

} // namespace Keelhart::Tidewall::Runtime::Enemies::Enemy
