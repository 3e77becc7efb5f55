// game_screen.h: the screen of the game scene.
//
//   OpenStartGame              "StartGamePopup"; its default close (a background tap included)
//                              raises GameStatesEM.StartGame
//   OpenLosePopup              "LosePopup", background taps ignored
//   OpenWinPopup(reward)       "WinPopup", Initialize(reward) before it starts, background taps ignored
//   Settings() (its button)    "Click", then "SettingsPopup"
// The creation step registers the screen (BaseScreen) before it subscribes; it lets go when destroyed.
// Sections: GameScreen
#pragma once

#include "services/economy/rewards.h"
#include "services/events/dispose.h"
#include "ui/screens/base_screen.h"

namespace Keelhart::UI::Screens {

class GameScreen final : public ::Core::UI::Screens::Base::BaseScreen {
    ENG_OBJECT(GameScreen, ::Core::UI::Screens::Base::BaseScreen)
public:
    void Settings();

    static void Bind(Engine::TypeBuilder<GameScreen>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OpenStartGame();
    void OpenLosePopup();
    void OpenWinPopup(Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward reward);

    EventSystem::Runtime::Core::Dispose::EventDisposal _disposable;
};

} // namespace Keelhart::UI::Screens
