/*
 * Shows a currency reward as formatted count text and an icon. UpdateView narrows the reward first
 * and writes both widgets together, so they always describe the same reward.
 */
#include "ui/presenters/reward_presentor.h"

#include "engine/text.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_asset.h"

namespace Core::UI::Economic {

void RewardPresentor::UpdateView(::Keelhart::Meta::Runtime::Economic::Rewards::Interfaces::IReward* reward)
{
    using ::Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;
    auto* currencyReward = dynamic_cast<CurrencyReward*>(reward);
    // A failed cast and a null reward both give null, so one test covers them before either widget
    // is touched.
    if (currencyReward == nullptr) return;
    // With the default format and a Count of 5 the label reads x5.
    _countText->SetText(::Engine::Text::Format(_countTextFormat, currencyReward->Count));
    _currencyIcon->SetSprite(::Engine::SpriteAsset::SpriteOf(currencyReward->Currency->ShopIcon.Get()));
}

void RewardPresentor::Bind(::Engine::TypeBuilder<RewardPresentor>& type)
{
    type.Field("_countText", &RewardPresentor::_countText);
    type.Field("_currencyIcon", &RewardPresentor::_currencyIcon);
    type.Field("_countTextFormat", &RewardPresentor::_countTextFormat);
}

} // namespace Core::UI::Economic
