// player_logic.h: the registered player object and its preparation for a run.
//
// PreparePlayer → Initialize raises MainEnumEvent.GeneratePlayer → GeneratePlayer raises
// GenerateEnumEM.SetPlayer with SinglePlayer::Instance() (all inside the PreparePlayer raise).
// Sections: SinglePlayer, PlayerLogic, PlayerParameters, GameViewParameters
#pragma once

#include "engine/component.h"
#include "gameplay/damage/damageable.h"
#include "services/events/dispose.h"
#include "services/visuals/sky_parameters.h"

namespace Keelhart::Core::Runtime::Levels::Data {
class LevelDataBase;
}

namespace Keelhart::Core::Runtime::Player::Logic {

class SinglePlayer final : public ::Engine::Behaviour {
    ENG_OBJECT(SinglePlayer, ::Engine::Behaviour)
public:
    /// The last enabled player; never cleared (reads absent once destroyed).
    static SinglePlayer* Instance() { return _instance.Get(); }
    ::Engine::Ref<::Core::Damagables::Damageable> Damageable;

    static void Bind(::Engine::TypeBuilder<SinglePlayer>& type);

protected:
    void OnEnabled() override { _instance = this; }

private:
    static inline ::Engine::Ref<SinglePlayer> _instance;
};

class PlayerLogic final : public ::Engine::Behaviour {
    ENG_OBJECT(PlayerLogic, ::Engine::Behaviour)
public:
    /// The level data is not used.
    void Initialize(Levels::Data::LevelDataBase* data);
    void GeneratePlayer();
    void OnFail() {}

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
};

} // namespace Keelhart::Core::Runtime::Player::Logic

namespace Keelhart::Core::Runtime::Player::Configuration {

/// Nothing reads it.
struct PlayerParameters {
    bool godMode = false;
};

} // namespace Keelhart::Core::Runtime::Player::Configuration

namespace Core::Game::Configuration {

/// Sky and fog of the game view; nothing reads it.
struct GameViewParameters {
    Keelhart::Modules::Visual::Runtime::SkyParameters Sky;
    Keelhart::Modules::Visual::Runtime::FogParameters Fog;
};

} // namespace Core::Game::Configuration
