/*
 * Spawns pick-ups while play is on, and holds the game at time scale 0 while a watched one is
 * paid. A tap opens an offer or, with ads disabled, pays directly; after an offer the
 * rewarded-video event comes back through ClaimReward, which starts ClaimRoutine.
 * _claimsInProgress counts the claims behind the current freeze, and _freeze separates them from
 * claims whose freeze was already lifted. The time scale therefore goes back to 1 only through
 * EndClaim or Unfreeze, which keep both numbers in step.
 */
#include "gameplay/bonuses/bonuses_handler.h"

#include "core/extensions/collections.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "engine/sdk/publisher_sdk.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"
#include "gameplay/bonuses/bonus_items.h"
#include "gameplay/bonuses/bonuses_config.h"
#include "gameplay/creative/creative.h"
#include "gameplay/startup/run_events.h"
#include "services/economy/rewards.h"
#include "services/events/event_manager.h"

namespace Keelhart::Tidewall::Runtime::Bonuses {

using Configurations::BonusesConfig;
using ::EventSystem::Runtime::Core::Managers::EventManager;
using ::Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;
using ::Keelhart::Modules::Extensions::StandardTypes::ListExtensions;
using PeltraSDKUtils::RewardedVideoResult;

void BonusesHandler::OnCreated()
{
    _mainCamera = ::Engine::Ref<::Engine::Camera>(::Engine::Camera::GetMain());
    EventManager::Add<RewardedVideoResult>(PeltraSDKUtils::PeltraSDKEvents::AdsRewardedVideoResult,
                                           ::Engine::Delegate<RewardedVideoResult>(this, &BonusesHandler::ClaimReward))
        .AddTo(_dispose);
    // Several of these events may arrive for one run; after the first, Unfreeze finds no claim and
    // does nothing.
    EventManager::Add(GameStatesEM::EndGame, {this, &BonusesHandler::Unfreeze}).AddTo(_dispose);
    EventManager::Add(MainEnumEvent::Clear, {this, &BonusesHandler::Unfreeze}).AddTo(_dispose);
    // A video that ends after the run does: the results never wait under a frozen game.
    EventManager::Add<CurrencyReward>(PopupsEnum::OpenWinPopup,
                                      ::Engine::Delegate<CurrencyReward>(this, &BonusesHandler::ResultsOpened))
        .AddTo(_dispose);
    EventManager::Add(PopupsEnum::OpenLosePopup, {this, &BonusesHandler::Unfreeze}).AddTo(_dispose);
}

void BonusesHandler::OnDestroyed()
{
    // The delegates hold this handler, so they must be gone before it is.
    _dispose.Dispose();
    Unfreeze();
}

void BonusesHandler::OnDisabled()
{
    // Its routines, claims included, stop with it.
    Unfreeze();
}

void BonusesHandler::SetEnable(bool isEnable)
{
    _isEnable = isEnable;
    // Switching off does not cut short the loop's current wait. Without the stop below, a quick
    // off and on would let the old loop wake, see the flag set again and spawn beside the new one.
    if (isEnable) {
        // One loop at a time, however often play starts.
        if (_spawning) StopRoutine(_spawning);
        if (IsActiveAndEnabled()) _spawning = StartRoutine(SpawnRoutine());
        return;
    }
    for (BonusItemBase* item : GetComponentsInChildren<BonusItemBase>())
        item->Stop();
}

::Engine::Routine BonusesHandler::SpawnRoutine()
{
    while (true) {
        const auto& config = BonusesConfig::Instance();
        if (!config) co_return;
        // Scaled time, so the countdown stands still while an offer or a claim has the time scale
        // at 0. The config is read anew each round.
        co_await ::Engine::WaitSeconds(::Engine::Random::Range(config->DelayMinSeconds, config->DelayMaxSeconds));
        co_await ::Engine::WaitUntil([] { return ::Engine::Sdk::PublisherSdk::Current().IsRewardedVideoAvailable(); });
        // Play may have ended during either wait, so the flag is checked only here, right before
        // spawning.
        if (!_isEnable) co_return;
        Spawn();
    }
}

void BonusesHandler::Spawn()
{
    const auto& config = BonusesConfig::Instance();
    if (!config || config->Bonuses.empty() || _spawnPoints.empty()) return;
    BonusInfo info = ListExtensions::RandomElement(config->Bonuses);
    ::Engine::Ref<::Engine::Transform> point = ListExtensions::RandomElement(_spawnPoints);
    // An entry or spawn point left unset costs only this round; the loop goes on to its next
    // delay.
    if (!info._template || !point) return;
    // Being a child of the handler is what lets SetEnable(false) find the pick-up and stop its
    // drift.
    info._template->Instantiate(point->GetPosition(), ::Engine::Quat::Identity, &GetTransform());
}

void BonusesHandler::OnFrame()
{
    if (_isEnable) TryTap();
}

void BonusesHandler::TryTap()
{
    using ::Engine::Input;
    bool pressed = false;
    ::Engine::Vector3 point;
    if (Input::GetMouseButtonDown(0)) {
        pressed = true;
        point = Input::GetMousePosition();
    }
    // Only the first finger counts. If the mouse button and a touch both begin in this frame, the
    // touch position replaces the mouse one and it is still a single tap.
    if (Input::GetTouchCount() > 0 && Input::GetTouch(0).phase == ::Engine::TouchPhase::Began) {
        pressed = true;
        ::Engine::Vector2 touch = Input::GetTouch(0).position;
        point = ::Engine::Vector3(touch.x, touch.y, 0.0f);
    }
    if (!pressed || !_mainCamera) return;
    ::Engine::RaycastHit hit;
    ::Engine::Ray ray = _mainCamera->ScreenPointToRay(::Engine::Vector3(point.x, point.y, 0.0f));
    if (!::Engine::Physics::Raycast(ray, hit, ::Engine::Mathf::Infinity, _layerMask) || !hit.transform) return;
    auto* item = hit.transform->GetSceneObject().GetComponent<BonusItemBase>();
    // A claimed pick-up can still be in the scene while its payout runs; a second tap on it must
    // neither pay nor open an offer.
    if (item == nullptr || item->IsClaimed()) return;
    const auto& creative = Configurations::CreativeConfig::Instance();
    if (creative && creative->DisableAdsInRewards) {
        // Marked before paying, as in ClaimReward. This path has no flight and no freeze, so
        // _claimsInProgress stays untouched.
        item->SetClaimed();
        item->GetReward();
        return;
    }
    item->ShowPopup();
}

void BonusesHandler::ClaimReward(RewardedVideoResult result)
{
    const auto& config = BonusesConfig::Instance();
    // A failed video leaves the pick-up unclaimed, so it can be tapped and offered again.
    if (!config || !config->HasType(result.Type) || !result.Success) return;
    // The pick-up may have drifted out, gone with a rebuilt level, or been paid already.
    auto* item = dynamic_cast<BonusItemBase*>(result.BonusItem.Get());
    if (item == nullptr || item->IsClaimed() || item->Type() != result.Type) return;
    // Claimed at once rather than at payout, so a repeated result arriving during the flight is
    // rejected above.
    item->SetClaimed();
    // Each increment is matched by one EndClaim, or wiped by Unfreeze. A second claim during a
    // freeze raises the count to 2 and shares that freeze.
    ++_claimsInProgress;
    ::Engine::Time::SetTimeScale(0.0f);
    StartRoutine(ClaimRoutine(::Engine::Ref<BonusItemBase>(item)));
}

::Engine::Routine BonusesHandler::ClaimRoutine(::Engine::Ref<BonusItemBase> item)
{
    // Remembers which freeze this claim belongs to; it has to be read before the first wait, since
    // Unfreeze may change _freeze during any of them.
    int freeze = _freeze;
    item->StartMoveVisual();
    if (::Engine::Transform* explode = item->ExplodePoint()) {
        ::Engine::Tweens::Rotate(*explode, ::Engine::Vector3(0.0f), _finalMovingDuration).SetUpdate(true);
        ::Engine::Vector3 to = _finalRewardPoint ? _finalRewardPoint->GetPosition() : explode->GetPosition();
        ::Engine::Tween move = ::Engine::Tweens::Move(*explode, to, _finalMovingDuration).SetUpdate(true);
        // Ends when the move completes, or at once if the pick-up (the tween's target) is gone.
        co_await ::Engine::WaitWhile([move] { return move.IsActive(); });
    }
    // Gone in flight (drifted out, its level rebuilt): nothing to pay, so no reason to stay frozen.
    if (item) {
        item->GetReward();
        // The freeze lasts this fixed real time after the payout starts, whatever the payout's own
        // length. A scaled wait would never end at time scale 0.
        co_await ::Engine::WaitRealSeconds(_rewardDuration);
    }
    // Also reached when the pick-up is gone, otherwise its count would stay and the game would
    // remain frozen.
    EndClaim(freeze);
}

void BonusesHandler::EndClaim(int freeze)
{
    // Example: a claim starts with _freeze 0, Unfreeze raises it to 1, and a new claim freezes the
    // game again. The old claim ends with 0, which differs from 1, so it leaves the new claim's
    // count and freeze alone.
    if (freeze != _freeze || _claimsInProgress == 0) return;
    // With two claims running, the first to end takes the count from 2 to 1 and the game stays
    // frozen; the second takes it to 0 and time runs.
    if (--_claimsInProgress == 0) ::Engine::Time::SetTimeScale(1.0f);
}

void BonusesHandler::Unfreeze()
{
    // Without a claim the time scale is not this handler's to change: an open BonusPopup may be
    // holding it at 0.
    if (_claimsInProgress == 0) return;
    _claimsInProgress = 0;
    // Makes the claims still in flight outdated, so their EndClaim cannot lower the count of a
    // later freeze.
    ++_freeze;
    ::Engine::Time::SetTimeScale(1.0f);
}

void BonusesHandler::ResultsOpened(CurrencyReward)
{
    // Only adapts the event's signature; the reward itself is not used.
    Unfreeze();
}

void BonusesHandler::Bind(::Engine::TypeBuilder<BonusesHandler>& type)
{
    type.Field("_spawnPoints", &BonusesHandler::_spawnPoints)
        .Property(
            "_layerMask", [](const BonusesHandler& handler) { return static_cast<int64_t>(handler._layerMask.value); },
            [](BonusesHandler& handler, int64_t bits) {
                // Keeps the low 32 bits, so a stored -1 becomes a mask with every bit set.
                handler._layerMask = ::Engine::LayerMask(static_cast<uint32_t>(bits));
            })
        .Field("_finalRewardPoint", &BonusesHandler::_finalRewardPoint)
        .Field("_finalMovingDuration", &BonusesHandler::_finalMovingDuration)
        .Field("_rewardDuration", &BonusesHandler::_rewardDuration);
}

// BonusesDespawnTrigger

void BonusesDespawnTrigger::OnTriggerEnter(::Engine::Collider& other)
{
    ::Engine::Transform* parent = other.GetTransform().GetParent();
    // A collider at the scene root has no parent and so cannot belong to a pick-up here.
    if (parent == nullptr) return;
    // This can hit a pick-up during its claim flight too; ClaimRoutine then finds it gone and ends
    // without paying.
    if (auto* item = parent->GetSceneObject().GetComponent<BonusItemBase>()) ::Engine::Destroy(&item->GetSceneObject());
}

} // namespace Keelhart::Tidewall::Runtime::Bonuses
