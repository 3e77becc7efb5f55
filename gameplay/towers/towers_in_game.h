// towers_in_game.h: the shared asset through which others (the bonuses) read the towers on the grid.
// The grid sets GetTowers when it is created; without a live grid it returns no towers.
#pragma once

#include "engine/resources/data_asset.h"

#include <functional>
#include <vector>

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Keelhart::Tidewall::Runtime::Towers {

class Tower;

class TowersInGame final : public ::Engine::DataAsset {
    ENG_OBJECT(TowersInGame, ::Engine::DataAsset)
public:
    std::function<std::vector<Tower*>()> GetTowers;

    static void Bind(::Engine::TypeBuilder<TowersInGame>&) {}
};

} // namespace Keelhart::Tidewall::Runtime::Towers
