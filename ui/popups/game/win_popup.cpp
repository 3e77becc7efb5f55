/*
 * Pays out a won level, offers a multiplied reward for a rewarded video and leads on to the next
 * run. OnStart works out the level's coins, checks the distance record and subscribes to the
 * pendulum and the video result. A pendulum choice requests the video, its result reaches
 * ClaimReward, and the counter's finished event then starts the delayed close. _isLeaving is
 * shared by the ways out, so that once one is taken the others are ignored.
 */
#include "ui/popups/game/win_popup.h"

#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"
#include "gameplay/game_loop/player_stats.h"
#include "gameplay/pendulum/pendulum_handler.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/run/distance_holder.h"
#include "gameplay/startup/level_configs.h"
#include "gameplay/startup/run_events.h"
#include "services/economy/currency.h"
#include "services/economy/saturating.h"
#include "services/events/event_manager.h"
#include "ui/counters/digital_counter.h"

#include <string>

namespace Core::UI::Popups {

namespace {
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Meta::Runtime::Economic::ClampToInt;
using Keelhart::Meta::Runtime::Economic::SaturateToInt;
using Keelhart::Meta::Runtime::Economic::SaturatingAdd;
using Keelhart::Tidewall::Runtime::Creative::CreativeEvents;
using Keelhart::Tidewall::Runtime::Data::ProgressData;
using namespace Keelhart::Tidewall::Runtime::PeltraSDKUtils;
} // namespace

void WinPopup::Initialize(Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward reward)
{
    _reward = std::move(reward);
    // Display only: the coins paid are worked out in OnStart from the level configuration, not
    // from this count.
    if (_cointsCount) _cointsCount->SetText(std::to_string(_reward.Count));
    if (_needExitTime) _exitRoutine = StartRoutine(ExitAfterTime());
}

void WinPopup::OnStart()
{
    // Both waits are built before NoThanksRoutine starts, since the routines await these members.
    _thanksAppearDelay = Engine::WaitSeconds(_noThanksAppearDelay);
    _closeWithDelay = Engine::WaitSeconds(_rewardCloseDelay);

    int coinsPerLevel = Keelhart::Tidewall::Runtime::Configurations::LevelRewardConfig::Instance()->CoinsPerLevel;
    // Multiplied in 64 bits, so a product beyond int does not overflow before it is reduced: 50000
    // coins at level 50000 make 2500000000, above the int limit of 2147483647.
    _levelCurrency->SetCount(SaturateToInt(static_cast<int64_t>(coinsPerLevel) * ProgressData::GetCurrentLevel()));

    int distance = _distanceHolder->GetDistance();
    // A tie is no record: with 120 stored, 120 changes nothing and 121 is saved and announced.
    if (ProgressData::GetRecordDistance() < distance) {
        _newRecordLabel->SetText(std::string(RecordDistanceText));
        ProgressData::SetRecordDistance(distance);
    }

    _pendulumHandler->ValueSelected.Add(Engine::Delegate<>(this, &WinPopup::RewardMultiplierSelected));
    // Remembers that the handler is attached, so OnDestroyed removes it only if ClaimReward has
    // not done so already.
    _multiplierSubscribed = true;
    SetNoThanksVisible(false);
    StartRoutine(NoThanksRoutine());
    EventManager::Add<RewardedVideoResult>(PeltraSDKEvents::AdsRewardedVideoResult,
                                           Engine::Delegate<RewardedVideoResult>(this, &WinPopup::ClaimReward))
        .AddTo(_dispose);
}

void WinPopup::OnDestroyed()
{
    _dispose.Dispose();
    // The pendulum may be destroyed before this popup, so its reference is tested too.
    if (_multiplierSubscribed && _pendulumHandler)
        _pendulumHandler->ValueSelected.Remove(Engine::Delegate<>(this, &WinPopup::RewardMultiplierSelected));
    Popup::OnDestroyed();
}

void WinPopup::RewardMultiplierSelected()
{
    if (_isLeaving) return;
    // The player is choosing the multiplied reward: leaving on a timer would throw it away.
    StopExit();
    EventManager::Invoke<RewardRequest>(PeltraSDKEvents::AdsShowReward, RewardRequest{RewardType::MultiplyCoins, {}});
}

void WinPopup::ClaimReward(RewardedVideoResult result)
{
    if (_isLeaving) return;
    // A failed video, or a result for another kind of reward, pays nothing and sets the pendulum
    // going again for another try. The exit timer stopped by the choice stays stopped.
    if (!result.Success || result.Type != RewardType::MultiplyCoins) {
        _pendulumHandler->Resume();
        return;
    }
    _isLeaving = true;
    // NoThanksRoutine may still be waiting; this keeps it from showing the button after the claim.
    _isNoThanksNeedToShow = false;
    SetNoThanksVisible(false);
    // Read before SetCount below overwrites the level count with the multiplied amount. With 40
    // coins and a multiplier of 2.5, paid is 100.
    int levelCoins = _levelCurrency->Count();
    int paid = ClampToInt(_pendulumHandler->Multiplier * static_cast<float>(levelCoins));
    // Attached before the counts change, so that the end of the counter's update cannot be missed.
    _rewardCoinsCounter->OnUpdateFinished.Add(Engine::Delegate<>(this, &WinPopup::RewardUpdateFinished));
    _levelCurrency->SetCount(paid);
    _currency->SetCount(SaturatingAdd(_currency->Count(), paid));
    _pendulumHandler->ValueSelected.Remove(Engine::Delegate<>(this, &WinPopup::RewardMultiplierSelected));
    _multiplierSubscribed = false;
}

void WinPopup::RewardUpdateFinished()
{
    // Detached on the first call, so a later counter update does not start a second close.
    _rewardCoinsCounter->OnUpdateFinished.Remove(Engine::Delegate<>(this, &WinPopup::RewardUpdateFinished));
    StartRoutine(CloseAfterReward());
}

void WinPopup::NextLevel()
{
    // Reached from the button and from ExitAfterTime. The guard lets the level number rise by one
    // once, and not at all after a successful claim.
    if (_isLeaving || IsClosed()) return;
    _isLeaving = true;
    StopExit();
    GlobalParameters::SetDoubleLevelNumber(GlobalParameters::GetDoubleLevelNumber() + 1);
    Close();
    EventManager::Invoke(MainEnumEvent::NextLevel);
}

void WinPopup::RestartLevel()
{
    if (_isLeaving || IsClosed()) return;
    _isLeaving = true;
    StopExit();
    // Both events go out before Close here, whereas NextLevel closes first and raises its event
    // last.
    EventManager::Invoke(CreativeEvents::HandClick);
    EventManager::Invoke(MainEnumEvent::Restart);
    Close();
}

Engine::Routine WinPopup::ExitAfterTime()
{
    co_await Engine::WaitRealSeconds(_exitTime);
    NextLevel();
}

Engine::Routine WinPopup::NoThanksRoutine()
{
    // The level's coins are added before the first wait, so they do not depend on the button
    // appearing or being pressed. OnStart must have set the level count by then.
    _currency->SetCount(SaturatingAdd(_currency->Count(), _levelCurrency->Count()));
    co_await _thanksAppearDelay;
    if (_isNoThanksNeedToShow) SetNoThanksVisible(true);
}

Engine::Routine WinPopup::CloseAfterReward()
{
    // Leaves the final amount on screen for _rewardCloseDelay seconds. NextLevel and RestartLevel
    // are blocked meanwhile by _isLeaving.
    co_await _closeWithDelay;
    EventManager::Invoke(MainEnumEvent::Restart);
    Close();
}

void WinPopup::StopExit()
{
    _exitRoutine.Stop();
    // The handle is emptied as well, so a repeated StopExit has no old routine to act on.
    _exitRoutine = {};
}

void WinPopup::SetNoThanksVisible(bool visible)
{
    _noThanksButton->SetActive(visible);
}

void WinPopup::Bind(Engine::TypeBuilder<WinPopup>& type)
{
    type.Field("_needExitTime", &WinPopup::_needExitTime)
        .Field("_exitTime", &WinPopup::_exitTime)
        .Field("_cointsCount", &WinPopup::_cointsCount)
        .Field("_pendulumHandler", &WinPopup::_pendulumHandler)
        .Field("_currency", &WinPopup::_currency)
        .Field("_levelCurrency", &WinPopup::_levelCurrency)
        .Field("_distanceHolder", &WinPopup::_distanceHolder)
        .Field("_newRecordLabel", &WinPopup::_newRecordLabel)
        .Field("_noThanksButton", &WinPopup::_noThanksButton)
        .Field("_noThanksAppearDelay", &WinPopup::_noThanksAppearDelay)
        .Field("_rewardCloseDelay", &WinPopup::_rewardCloseDelay)
        .Field("_rewardCoinsCounter", &WinPopup::_rewardCoinsCounter)
        .Method("RewardMultiplierSelected", &WinPopup::RewardMultiplierSelected)
        .Method("RewardUpdateFinished", &WinPopup::RewardUpdateFinished)
        .Method("NextLevel", &WinPopup::NextLevel)
        .Method("RestartLevel", &WinPopup::RestartLevel);
}

} // namespace Core::UI::Popups
