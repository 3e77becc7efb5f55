/*
 * Compares the number of won runs with a required count that is only read, so the same wins can
 * satisfy several such prices.
 */
#include "meta/shop/game_progression_price.h"

#include "engine/types/type_registry.h"
#include "gameplay/game_loop/player_stats.h"

namespace Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes {

bool GameProgressionPrice::IsCanBuy()
{
    // For whole numbers this means at least _requiresVictories: with 4, a count of 4 passes (4 >
    // 3) and 3 does not.
    return ::Core::Player::PlayerStats::GetWinsCount() > _requiresVictories - 1;
}

void GameProgressionPrice::Bind(::Engine::TypeBuilder<GameProgressionPrice>& type)
{
    type.Field("_requiresVictories", &GameProgressionPrice::_requiresVictories);
}

} // namespace Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes
