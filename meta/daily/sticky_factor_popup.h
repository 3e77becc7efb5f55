// sticky_factor_popup.h: the daily reward. Once a day the player collects the next step of the
// reward item's upgrade chain (StickyFactorConfig::Rewards).
//
//   if (StickyFactorPopup::CanShow()) screen.OpenPopup<StickyFactorPopup>(...);
//
// Saved keys: "Meta.Daily.Timer" (start of the current day, RealTimeTimer), "Meta.Daily.CanTake"
// (int, 1 when today's reward may be collected, the default), "Meta.Daily.LEarnCount" (int, days of
// the cycle collected).
//
// - The daily gate (RequestToResetBlocker) opens a new day lazily, from whichever of CanShow,
//   IsOpen, the popup's start or its enabling runs first once the day has run out: the reward
//   becomes collectable, the next day is counted from that moment, and a count that has reached
//   the chain's length starts again at 0. A missing timer counts as run out.
// - The timer (its duration read once) and the CanTake cache are process-wide.
// - EarnReward buys the chain's next step. Only a purchase that succeeds uses up the day and
//   stores the count (the position before buying + 1); a purchase that fails or throws leaves the
//   reward collectable and the count as it was.
// - The collect button (_collectButton, or CollectButton bound elsewhere) collects when the reward is collectable
// ("collect!", yellow) and closes the
//   popup otherwise ("close", white).
// Sections: StickyFactorPopup
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "meta/core/real_time_timer.h"
#include "meta/daily/daily_reward_view.h"
#include "meta/daily/sticky_factor_config.h"
#include "ui/popups/popup_with_condition.h"

#include <optional>
#include <string>
#include <vector>

namespace Core::UI::StickyFactor {

class StickyFactorPopup : public ::Core::UI::Popups::Abstract::PopupWithCondition {
    ENG_OBJECT(StickyFactorPopup, ::Core::UI::Popups::Abstract::PopupWithCondition)
public:
    static constexpr const char* PREFS_TIMER_KEY = "Meta.Daily.Timer";
    static constexpr const char* PREFS_CAN_EARN_KEY = "Meta.Daily.CanTake";
    static constexpr const char* PREFS_LAST_EARN_COUNT_KEY = "Meta.Daily.LEarnCount";

    /// Opens a new day when due, then whether today's reward may be collected.
    static bool CanShow();
    /// As CanShow (the flow graph asks the popup).
    bool IsOpen() override { return CanShow(); }
    static bool CanEarn();
    /// Caches and saves 1 or 0 under "Meta.Daily.CanTake".
    static void SetCanEarn(bool value);
    static void RequestToResetBlocker();
    /// Forgets the process-wide timer and cache (a fresh process; tests).
    static void Reset();

    void UpdateViews();
    void UpdateButton();
    void EarnReward();
    /// The collect button's handler: collects when the reward is collectable, closes otherwise.
    void CollectButton();

    static void Bind(::Engine::TypeBuilder<StickyFactorPopup>& type);

    std::vector<::Engine::Ref<DailyRewardView>> _dailyRewardViews;
    ::Engine::Ref<::Engine::TextLabel> _collectText;
    ::Engine::Ref<::Engine::Image> _collectTextBg;
    ::Engine::Color _canCollectColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    ::Engine::Color _collectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string _canCollectText = "collect!";
    std::string _collectedText = "close";
    /// The button whose clicks run CollectButton (subscribed when the popup wakes).
    ::Engine::Ref<::Engine::Button> _collectButton;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnabled() override;

private:
    static ::Keelhart::Meta::Runtime::Shop::Items::ShopItem& Rewards();

    ::Engine::Ref<::Keelhart::Modules::Meta::Runtime::StickyFactor::StickyFactorConfig> _config;

    static inline std::optional<::Core::Meta::RealTimeTimer> _realTimeTimer;
    static inline std::optional<bool> _canEarn;
};

} // namespace Core::UI::StickyFactor
