// daily_reward_view.h: one day row of the daily-reward popup.
//
// - UpdateView(reward, dayIndex, isEarned): the day text becomes _dayTextFormat with dayIndex + 1
//   ("day {0}" shows "day 1" for the first row); the collected mark shows when isEarned.
// - Missing text or mark references are skipped.
// Sections: DailyRewardView
#pragma once

#include "engine/component.h"
#include "engine/ui/graphic.h"
#include "services/economy/rewards.h"

#include <string>

namespace Core::UI::StickyFactor {

class DailyRewardView final : public ::Engine::Behaviour {
    ENG_OBJECT(DailyRewardView, ::Engine::Behaviour)
public:
    void UpdateView(::Keelhart::Meta::Runtime::Economic::Rewards::Interfaces::IReward* reward, int dayIndex,
                    bool isEarned);

    bool IsEarned() const { return _isEarned; }
    /// The reward of the row's day; kept for the row, valid while the reward's item lives.
    ::Keelhart::Meta::Runtime::Economic::Rewards::Interfaces::IReward* GetReward() const { return _reward; }

    static void Bind(::Engine::TypeBuilder<DailyRewardView>& type);

    ::Engine::Ref<::Engine::TextLabel> _dayText;
    std::string _dayTextFormat = "day {0}";
    ::Engine::Ref<::Engine::TextLabel> _header;
    ::Engine::Ref<::Engine::SceneObject> _earnedToggle;

private:
    bool _isEarned = false;
    ::Keelhart::Meta::Runtime::Economic::Rewards::Interfaces::IReward* _reward = nullptr;
};

} // namespace Core::UI::StickyFactor
