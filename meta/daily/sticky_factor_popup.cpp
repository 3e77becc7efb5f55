/*
 * Gates a reward behind a saved flag and a real-time timer, and runs the popup that hands it out.
 * The static half decides whether the reward is open, sharing one timer and one cached flag among
 * its callers; the instance half turns that flag and the saved count into rows and a button. A
 * click goes through CollectButton to EarnReward, which buys, stores the count and repaints.
 */
#include "meta/daily/sticky_factor_popup.h"

#include "engine/log.h"
#include "engine/types/type_registry.h"
#include "services/save/save_manager.h"

namespace Core::UI::StickyFactor {

using Keelhart::Meta::Runtime::Shop::Items::ShopItem;
using Keelhart::Modules::Meta::Runtime::StickyFactor::StickyFactorConfig;
using Keelhart::Modules::Saving::Runtime::SaveManager;

ShopItem& StickyFactorPopup::Rewards()
{
    const ::Engine::Ref<ShopItem>& rewards = StickyFactorConfig::Instance()->Rewards;
    if (!rewards) throw ::Engine::MissingReferenceError("StickyFactorConfig has no Rewards item.");
    return *rewards;
}

bool StickyFactorPopup::CanShow()
{
    RequestToResetBlocker();
    return CanEarn();
}

bool StickyFactorPopup::CanEarn()
{
    // The save is read once and the cache answers afterwards, so SetCanEarn must write both. A
    // missing key reads as 1, which lets a new player collect.
    if (!_canEarn) _canEarn = SaveManager::Load(PREFS_CAN_EARN_KEY, 1) == 1;
    return *_canEarn;
}

void StickyFactorPopup::SetCanEarn(bool value)
{
    _canEarn = value;
    SaveManager::Save(PREFS_CAN_EARN_KEY, value ? 1 : 0);
}

void StickyFactorPopup::RequestToResetBlocker()
{
    const ::Engine::Ref<StickyFactorConfig>& config = StickyFactorConfig::Instance();
    if (!_realTimeTimer) _realTimeTimer.emplace(PREFS_TIMER_KEY, config->DelayBetweenNextRewardInSeconds);
    // While the day is still running nothing below is touched, so the gate may be called often.
    if (!_realTimeTimer->IsTimeOut()) return;
    SetCanEarn(true);
    _realTimeTimer->ResetTimerToNow();
    int count = SaveManager::Load(PREFS_LAST_EARN_COUNT_KEY, 0);
    // With 7 upgrades a count of 6 stays and 7 becomes 0. The wrap waits for a new day, so a
    // finished cycle keeps its count until then.
    if (count >= static_cast<int>(Rewards().Upgrades.size())) SaveManager::Save(PREFS_LAST_EARN_COUNT_KEY, 0);
}

void StickyFactorPopup::Reset()
{
    _realTimeTimer.reset();
    _canEarn.reset();
}

void StickyFactorPopup::OnAwake()
{
    _config = StickyFactorConfig::Instance();
    if (_collectButton) _collectButton->onClick.Add(::Engine::Delegate<>(this, &StickyFactorPopup::CollectButton));
}

void StickyFactorPopup::OnStart()
{
    RequestToResetBlocker();
    UpdateViews();
}

void StickyFactorPopup::OnEnabled()
{
    RequestToResetBlocker();
}

void StickyFactorPopup::UpdateViews()
{
    int count = SaveManager::Load(PREFS_LAST_EARN_COUNT_KEY, 0);
    ShopItem& rewards = Rewards();
    for (size_t i = 0; i < rewards.Products.size(); ++i) {
        if (i >= _dailyRewardViews.size()) break; // more days than rows: the rest are not shown
        // An empty row keeps its index, so later rows still match their day; a count of 2 marks
        // rows 0 and 1.
        if (DailyRewardView* view = _dailyRewardViews[i].Get())
            view->UpdateView(rewards.Products[i].Reward(), static_cast<int>(i), static_cast<int>(i) < count);
    }
    UpdateButton();
}

void StickyFactorPopup::UpdateButton()
{
    // Reads the flag without running the gate, so painting does not open a new day.
    bool canEarn = CanEarn();
    if (_collectText) _collectText->SetText(canEarn ? _canCollectText : _collectedText);
    if (_collectTextBg) _collectTextBg->SetColor(canEarn ? _canCollectColor : _collectedColor);
}

void StickyFactorPopup::CollectButton()
{
    if (CanEarn())
        EarnReward();
    else
        Close();
}

void StickyFactorPopup::EarnReward()
{
    ShopItem& rewards = Rewards();
    // Read before buying, because the purchase may move the chain on; index 2 then stores a count
    // of 3.
    int index = rewards.CurrentUpgradeIndex();
    // Closed before the purchase, so a CollectButton call made during it does not buy twice; both
    // failure paths must reopen it.
    SetCanEarn(false);
    bool bought = false;
    try {
        bought = rewards.TryBuy();
    } catch (...) {
        SetCanEarn(true);
        throw;
    }
    if (bought) {
        SaveManager::Save(PREFS_LAST_EARN_COUNT_KEY, index + 1);
    } else {
        SetCanEarn(true);
        ::Engine::Log::Warning("The daily reward '" + rewards.GetName() +
                               "' could not be bought; it stays collectable.");
    }
    UpdateViews();
}

void StickyFactorPopup::Bind(::Engine::TypeBuilder<StickyFactorPopup>& type)
{
    type.Field("_dailyRewardViews", &StickyFactorPopup::_dailyRewardViews);
    type.Field("_collectText", &StickyFactorPopup::_collectText);
    type.Field("_collectTextBg", &StickyFactorPopup::_collectTextBg);
    type.Field("_canCollectColor", &StickyFactorPopup::_canCollectColor);
    type.Field("_collectedColor", &StickyFactorPopup::_collectedColor);
    type.Field("_canCollectText", &StickyFactorPopup::_canCollectText);
    type.Field("_collectedText", &StickyFactorPopup::_collectedText);
    type.Field("_collectButton", &StickyFactorPopup::_collectButton);
    type.Method("CollectButton", &StickyFactorPopup::CollectButton);
}

} // namespace Core::UI::StickyFactor
