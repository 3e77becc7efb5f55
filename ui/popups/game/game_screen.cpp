/*
 * Opens the game scene's popups in answer to events and the settings button. Creation subscribes
 * one handler per popup event and ties each subscription to _disposable; destruction releases them
 * together, so the events cannot reach a dead screen.
 */
#include "ui/popups/game/game_screen.h"

#include "engine/types/type_registry.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"
#include "services/sound/sound_player.h"
#include "ui/popups/game/settings_popup.h"
#include "ui/popups/game/simple_popups.h"
#include "ui/popups/game/win_popup.h"

namespace Keelhart::UI::Screens {

namespace {
using ::Core::UI::Popups::LosePopup;
using ::Core::UI::Popups::SettingsPopup;
using ::Core::UI::Popups::WinPopup;
using EventSystem::Runtime::Core::Managers::EventManager;
using Meta::Runtime::Economic::Rewards::DifferentTypes::CurrencyReward;
using Popups::DifferentPopups::StartGamePopup;
} // namespace

void GameScreen::OnCreated()
{
    BaseScreen::OnCreated();
    EventManager::Add(PopupsEnum::OpenStartGame, Engine::Delegate<>(this, &GameScreen::OpenStartGame))
        .AddTo(_disposable);
    EventManager::Add(PopupsEnum::OpenLosePopup, Engine::Delegate<>(this, &GameScreen::OpenLosePopup))
        .AddTo(_disposable);
    EventManager::Add<CurrencyReward>(PopupsEnum::OpenWinPopup,
                                      Engine::Delegate<CurrencyReward>(this, &GameScreen::OpenWinPopup))
        .AddTo(_disposable);
}

void GameScreen::OnDestroyed()
{
    // Subscriptions go before the base teardown, the reverse of the order in OnCreated.
    _disposable.Dispose();
    BaseScreen::OnDestroyed();
}

void GameScreen::Settings()
{
    Modules::Sound::Runtime::Core::SoundPlayer::PlaySoundFx("Click");
    OpenPopup<SettingsPopup>("SettingsPopup", nullptr, nullptr, false, false);
}

void GameScreen::OpenStartGame()
{
    // The third argument is the close callback. The run starts from there, not from this handler,
    // so opening the popup alone starts nothing.
    OpenPopup<StartGamePopup>(
        "StartGamePopup", [](StartGamePopup*) {}, [] { EventManager::Invoke(GameStatesEM::StartGame); }, false, false);
}

void GameScreen::OpenLosePopup()
{
    // The fourth argument is true here and for WinPopup; StartGamePopup, which a background tap
    // may close, passes false.
    OpenPopup<LosePopup>("LosePopup", nullptr, nullptr, true, false);
}

void GameScreen::OpenWinPopup(CurrencyReward reward)
{
    // The reward is captured by value, so the callback keeps its own copy after this handler has
    // returned.
    OpenPopup<WinPopup>(
        "WinPopup", [reward](WinPopup* popup) { popup->Initialize(reward); }, nullptr, true, false);
}

void GameScreen::Bind(Engine::TypeBuilder<GameScreen>& type)
{
    type.Method("Settings", &GameScreen::Settings);
}

} // namespace Keelhart::UI::Screens
