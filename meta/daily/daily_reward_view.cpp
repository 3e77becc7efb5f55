/*
 * Fills one row of the daily rewards from a reward, a day index counted from 0 and an earned flag.
 */
#include "meta/daily/daily_reward_view.h"

#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/types/type_registry.h"

namespace Core::UI::StickyFactor {

void DailyRewardView::UpdateView(::Keelhart::Meta::Runtime::Economic::Rewards::Interfaces::IReward* reward,
                                 int dayIndex, bool isEarned)
{
    if (_dayText) _dayText->SetText(::Engine::Text::Format(_dayTextFormat, dayIndex + 1));
    if (_earnedToggle) _earnedToggle->SetActive(isEarned);
    // Both values are stored even when the label or mark is missing, so GetReward and IsEarned
    // still match the last update. The row does not own the reward.
    _reward = reward;
    _isEarned = isEarned;
}

void DailyRewardView::Bind(::Engine::TypeBuilder<DailyRewardView>& type)
{
    type.Field("_dayText", &DailyRewardView::_dayText);
    type.Field("_dayTextFormat", &DailyRewardView::_dayTextFormat);
    type.Field("_header", &DailyRewardView::_header);
    type.Field("_earnedToggle", &DailyRewardView::_earnedToggle);
    type.Field("_isEarned", &DailyRewardView::_isEarned);
}

} // namespace Core::UI::StickyFactor
