// bonuses_handler.h: spawns the run's pick-ups, turns taps on them into offers and pays the ones
// whose rewarded video was watched.
//
// - SetEnable(true) (play starts) runs the spawn loop: wait a random delay of BonusesConfig
//   (scaled time), then for a rewarded video to be available, then put a random pick-up at a random
//   spawn point below the handler. SetEnable(false) (the run ends) stops every pick-up's drift; the
//   loop ends at its next check.
// - While on, a press (mouse button or a touch in its first frame) casts a ray from the main
//   camera on _layerMask; a pick-up hit shows its popup, or with CreativeConfig.DisableAdsInRewards
//   pays at once.
// - A watched video of a bonus type for a live, unclaimed pick-up freezes the game, flies the
//   pick-up's explode point to _finalRewardPoint in _finalMovingDuration, pays, and after
//   _rewardDuration lets the game run again (all in real time). A result for a pick-up that is
//   gone or already paid does nothing.
// - The freeze never outlives the claim: it is lifted when the run ends, the level is cleared, the
//   results open, or the handler is disabled or destroyed; the handler's subscriptions go with it.
#pragma once

#include "engine/component.h"
#include "engine/physics/layers.h"
#include "engine/routine.h"
#include "engine/types/type_registry.h"
#include "gameplay/sdk/peltra_sdk_events.h"
#include "services/events/dispose.h"

#include <vector>

namespace Engine {
class Camera;
class Collider;
} // namespace Engine

namespace Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes {
class CurrencyReward;
}

namespace Keelhart::Tidewall::Runtime::Bonuses {

class BonusItemBase;

class BonusesHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(BonusesHandler, ::Engine::Behaviour)
public:
    void SetEnable(bool isEnable);
    bool IsEnable() const { return _isEnable; }
    /// True while a claim holds the game frozen.
    bool IsFrozen() const { return _claimsInProgress > 0; }

    static void Bind(::Engine::TypeBuilder<BonusesHandler>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    ::Engine::Routine SpawnRoutine();
    ::Engine::Routine ClaimRoutine(::Engine::Ref<BonusItemBase> item);
    void Spawn();
    void TryTap();
    void ClaimReward(PeltraSDKUtils::RewardedVideoResult result);
    /// The end of one claim: the game runs again when it was the last of its freeze.
    void EndClaim(int freeze);
    /// Lifts the freeze at once; claims still running end quietly.
    void Unfreeze();
    void ResultsOpened(::Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward reward);

    std::vector<::Engine::Ref<::Engine::Transform>> _spawnPoints;
    ::Engine::LayerMask _layerMask = ::Engine::LayerMask::Everything();
    ::Engine::Ref<::Engine::Transform> _finalRewardPoint;
    float _finalMovingDuration = 1.0f;
    float _rewardDuration = 1.0f;
    ::Engine::Ref<::Engine::Camera> _mainCamera;
    bool _isEnable = false;
    ::EventSystem::Runtime::Core::Dispose::EventDisposal _dispose;
    ::Engine::RoutineHandle _spawning;
    int _claimsInProgress = 0;
    int _freeze = 0; // counts forced unfreezes, so a claim from before one ends quietly
};

/// Destroys a pick-up whose collider (a child of the pick-up) enters this trigger.
class BonusesDespawnTrigger final : public ::Engine::Behaviour {
    ENG_OBJECT(BonusesDespawnTrigger, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<BonusesDespawnTrigger>&) {}

protected:
    void OnTriggerEnter(::Engine::Collider& other) override;
};

} // namespace Keelhart::Tidewall::Runtime::Bonuses
