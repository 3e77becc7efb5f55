// game_progression_price.h: a price paid in won runs.
//
// - IsCanBuy(): at least _requiresVictories runs have been won (PlayerStats "WinsCount"). Buy()
//   spends nothing.
#pragma once

#include "services/economy/prices.h"

namespace Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes {

class GameProgressionPrice : public Interfaces::IPrice {
public:
    bool IsCanBuy() override;
    void Buy() override {}

    int _requiresVictories = 4;

    static void Bind(::Engine::TypeBuilder<GameProgressionPrice>& type);
};

} // namespace Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes
