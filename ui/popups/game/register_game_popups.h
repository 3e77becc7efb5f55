// register_game_popups.h: the game screen and the game's popups, registered from the UI layer's list.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tidewall {

void RegisterGamePopups(Engine::TypeRegistry& registry);

} // namespace Tidewall
