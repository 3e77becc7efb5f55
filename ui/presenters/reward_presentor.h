// reward_presentor.h: a currency reward as a count and the currency's icon.
//
// UpdateView(reward) writes _countTextFormat ("x{0}") with the count and shows the currency's
// ShopIcon; a reward of another kind (or none) leaves the view as it was.
#pragma once

#include "engine/component.h"
#include "services/economy/rewards.h"

#include <string>

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine

namespace Core::UI::Economic {

class RewardPresentor final : public ::Engine::Behaviour {
    ENG_OBJECT(RewardPresentor, ::Engine::Behaviour)
public:
    void UpdateView(::Keelhart::Meta::Runtime::Economic::Rewards::Interfaces::IReward* reward);

    static void Bind(::Engine::TypeBuilder<RewardPresentor>& type);

    ::Engine::Ref<::Engine::TextLabel> _countText;
    ::Engine::Ref<::Engine::Image> _currencyIcon;
    std::string _countTextFormat = "x{0}";
};

} // namespace Core::UI::Economic
