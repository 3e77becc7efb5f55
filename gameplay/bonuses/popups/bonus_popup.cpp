/*
 * Offers a pick-up's reward in a popup that holds the game at time scale 0 until the player
 * answers or the offer lapses. Show stores the pick-up and freezes; both buttons, Close and the
 * loss of the pick-up end in Unfreeze. Accepting does not pay: it sends a reward request carrying
 * the pick-up. _isFrozen marks an open offer as well as this popup's hold on the time scale, so
 * the closing paths can run repeatedly without harm.
 */
#include "gameplay/bonuses/popups/bonus_popup.h"

#include "engine/animation/animator.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "gameplay/bonuses/bonus_items.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/sdk/peltra_sdk_events.h"
#include "gameplay/startup/level_configs.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

namespace Keelhart::Tidewall::Runtime::Bonuses::Popups {

using ::EventSystem::Runtime::Core::Managers::EventManager;

const int BonusPopup::OpenStateName = ::Engine::Animator::StringToHash("Open");
const int BonusPopup::CloseStateName = ::Engine::Animator::StringToHash("Close");

void BonusPopup::OnCreated()
{
    if (_getRewardButton) _getRewardButton->onClick.Add(::Engine::Delegate<>(this, &BonusPopup::GetRewardClick));
    if (_noThanksButton) _noThanksButton->onClick.Add(::Engine::Delegate<>(this, &BonusPopup::NoThanksClick));
    // The run ending or the level going away closes the offer and lets the game run.
    EventManager::Add(GameStatesEM::EndGame, {this, &BonusPopup::Close}).AddTo(_disposal);
    EventManager::Add(MainEnumEvent::Clear, {this, &BonusPopup::Close}).AddTo(_disposal);
}

void BonusPopup::OnDestroyed()
{
    _disposal.Dispose();
    Unfreeze();
}

void BonusPopup::OnDisabled()
{
    // A disabled popup could no longer be answered, and the game would stay at time scale 0.
    Unfreeze();
}

void BonusPopup::Init()
{
    if (_popupHolder) _popupHolder->Init(*this);
}

void BonusPopup::Show(BonusItemBase& bonusItemBase)
{
    if (_animator) _animator->Play(OpenStateName);
    // Stored before the activation below, because the first frame of CoinsBonusPopup looks the
    // pick-up up to show its amount.
    _bonusItemBase = ::Engine::Ref<BonusItemBase>(&bonusItemBase);
    GetSceneObject().SetActive(true);
    ::Engine::Time::SetTimeScale(0.0f);
    _isFrozen = true;
}

void BonusPopup::OnFrame()
{
    // The pick-up on offer drifted out or went with its level: nothing left to pay for.
    if (_isFrozen && !_bonusItemBase) Close();
}

void BonusPopup::GetRewardClick()
{
    // Taken out before the reference is cleared; it is null if the pick-up has already gone.
    BonusItemBase* item = _bonusItemBase.Get();
    _bonusItemBase = {};
    // Comes before the request: if the video result arrived within the Invoke call, ClaimReward
    // would freeze the game, and unfreezing afterwards would undo that.
    Unfreeze();
    // If the pick-up is gone or already paid, no video is requested, but the popup still closes.
    if (item != nullptr && !item->IsClaimed())
        EventManager::Invoke<PeltraSDKUtils::RewardRequest>(
            PeltraSDKUtils::PeltraSDKEvents::AdsShowReward,
            PeltraSDKUtils::RewardRequest{item->Type(), ::Engine::Ref<::Engine::Component>(item)});
    if (_animator) _animator->Play(CloseStateName);
}

void BonusPopup::NoThanksClick()
{
    _bonusItemBase = {};
    Unfreeze();
    if (_animator) _animator->Play(CloseStateName);
}

void BonusPopup::Close()
{
    // After either button the flag is already false, so a later end of run does not play the
    // closing animation again.
    if (!_isFrozen) return;
    NoThanksClick();
}

void BonusPopup::Unfreeze()
{
    // Without its own freeze the popup must not touch the time scale, which a claim may be holding
    // at 0.
    if (!_isFrozen) return;
    _isFrozen = false;
    ::Engine::Time::SetTimeScale(1.0f);
}

void BonusPopup::Bind(::Engine::TypeBuilder<BonusPopup>& type)
{
    type.Field("_popupHolder", &BonusPopup::_popupHolder)
        .Field("_animator", &BonusPopup::_animator)
        .Field("_getRewardButton", &BonusPopup::_getRewardButton)
        .Field("_noThanksButton", &BonusPopup::_noThanksButton)
        .Method("GetRewardClick", &BonusPopup::GetRewardClick)
        .Method("NoThanksClick", &BonusPopup::NoThanksClick);
}

// CoinsBonusPopup

void CoinsBonusPopup::OnFirstFrame()
{
    // The first show activates the popup, so this runs with an offer open: keep its amount.
    if (auto* coins = dynamic_cast<AddCoinBonus*>(GetBonusItem())) {
        // GetCount returns the amount Offer fixed, so this repeats what Show displayed instead of
        // working it out again.
        SetCount(coins->GetCount());
        return;
    }
    // With no coin offer open, shows the amount for the current level: 20 coins per level at level
    // 3 gives 60, and a missing config gives 0.
    const auto& config = Configurations::LevelRewardConfig::Instance();
    SetCount((config ? config->CoinsPerLevel : 0) * Data::ProgressData::GetCurrentLevel());
}

void CoinsBonusPopup::Show(BonusItemBase& bonusItemBase)
{
    // The amount paid is the one read here, whatever happens to the level during the video.
    if (auto* coins = dynamic_cast<AddCoinBonus*>(&bonusItemBase)) SetCount(coins->Offer());
    // Comes after Offer, so the amount is already fixed if the activation inside leads to
    // OnFirstFrame.
    BonusPopup::Show(bonusItemBase);
}

void CoinsBonusPopup::SetCount(int count)
{
    if (_count) _count->SetText(::Engine::Text::Format("{0}", count));
}

void CoinsBonusPopup::Bind(::Engine::TypeBuilder<CoinsBonusPopup>& type)
{
    type.Field("_count", &CoinsBonusPopup::_count);
}

// UpgradesPopup

void UpgradesPopup::OnCreated()
{
    // Init only hands the popup to its holder, which is what lets a tapped pick-up find it; empty
    // slots in the list are skipped.
    for (const auto& popup : _popups)
        if (popup) popup->Init();
}

void UpgradesPopup::Bind(::Engine::TypeBuilder<UpgradesPopup>& type)
{
    type.Field("_popups", &UpgradesPopup::_popups);
}

} // namespace Keelhart::Tidewall::Runtime::Bonuses::Popups
