/*
 * Implements the small popups for losing, pausing, the bonus level and the chest. Their buttons
 * mostly raise a game event and then close the popup. Where a second press would repeat the event,
 * IsClosed is tested first, and the lose popup's timer goes through the same method as its button.
 */
#include "ui/popups/game/simple_popups.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"
#include "services/sound/sound_player.h"

namespace Core::UI::Popups {

namespace {
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Modules::Sound::Runtime::Core::SoundPlayer;
} // namespace

void LosePopup::OnStart()
{
    // The handle is kept so that a button press can cancel the pending restart.
    if (_needExitTime) exitRoutine = StartRoutine(RestartAfterTime());
}

void LosePopup::RestartLevel()
{
    // A second press while the popup hides would prepare the run twice.
    if (IsClosed()) return;
    // Ends the countdown when the player is quicker. With _exitTime at 2, a press after 1.5
    // seconds restarts at once and the timer does not fire half a second later.
    exitRoutine.Stop();
    EventManager::Invoke(MainEnumEvent::Restart);
    Close();
}

Engine::Routine LosePopup::RestartAfterTime()
{
    // Real time, so the countdown does not depend on the game's time scale.
    co_await Engine::WaitRealSeconds(_exitTime);
    RestartLevel();
}

void LosePopup::Bind(Engine::TypeBuilder<LosePopup>& type)
{
    type.Field("_needExitTime", &LosePopup::_needExitTime)
        .Field("_exitTime", &LosePopup::_exitTime)
        .Method("RestartLevel", &LosePopup::RestartLevel);
}

void PausePopup::OnStart()
{
    SoundPlayer::PlaySoundFx("Click");
}

void PausePopup::Resume()
{
    // The pause event is a toggle: a second resume would pause the game again.
    if (IsClosed()) return;
    SoundPlayer::PlaySoundFx("Click");
    EventManager::Invoke(MainEnumEvent::Pause);
    Close();
}

void PausePopup::Home()
{
    // Restart must go out once per popup, so a press during the closing is dropped.
    if (IsClosed()) return;
    SoundPlayer::PlaySoundFx("Click");
    EventManager::Invoke(MainEnumEvent::Restart);
    Close();
}

void PausePopup::Bind(Engine::TypeBuilder<PausePopup>& type)
{
    type.Field("_coinsCountText", &PausePopup::_coinsCountText)
        .Method("Resume", &PausePopup::Resume)
        .Method("Home", &PausePopup::Home);
}

void BonusLevelPopup::SetSpecialLevel()
{
    Engine::Log::Info("This ADS Invoke");
    Close();
}

void BonusLevelPopup::NoThanks()
{
    // Calling an empty std::function throws, so a popup that was never given a callback just
    // closes. SetSpecialLevel leaves the callback uncalled.
    if (_endClickAction) _endClickAction();
    Close();
}

void BonusLevelPopup::Bind(Engine::TypeBuilder<BonusLevelPopup>& type)
{
    type.Method("SetSpecialLevel", &BonusLevelPopup::SetSpecialLevel).Method("NoThanks", &BonusLevelPopup::NoThanks);
}

void ChestPopup::ADSAddKey()
{
    Engine::Log::Info("Invoke ADS");
}

void ChestPopup::Bind(Engine::TypeBuilder<ChestPopup>& type)
{
    type.Field("_keyCountText", &ChestPopup::_keyCountText)
        .Field("_coinsCountText", &ChestPopup::_coinsCountText)
        .Field("_addKeysCountText", &ChestPopup::_addKeysCountText)
        .Field("_nextButton", &ChestPopup::_nextButton)
        .Field("_adsButton", &ChestPopup::_adsButton)
        .Field("startKeysCount", &ChestPopup::startKeysCount)
        .Method("UpdateCOunter", &ChestPopup::UpdateCOunter)
        .Method("HandleChest", &ChestPopup::HandleChest)
        .Method("ADSAddKey", &ChestPopup::ADSAddKey);
}

} // namespace Core::UI::Popups
