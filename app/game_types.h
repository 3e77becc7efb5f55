// game_types.h: registers the game's types, scenes and start-up hooks with an engine world.
#pragma once

namespace Engine {
class World;
}

namespace Tidewall {

/// Called once by the runner (and by end-to-end tests) before the world boots.
void RegisterGame(Engine::World& world);

} // namespace Tidewall
