/*
 * Shows the build version and keeps the sound and music switches in step with the saved settings.
 * Opening reads from the save into the switches; a player's change goes the other way, from switch
 * to save to sound module. Both directions share the same two keys, and the quiet setter keeps the
 * first from triggering the second.
 */
#include "ui/popups/game/settings_popup.h"

#include "engine/application.h"
#include "engine/scene_object.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "services/save/save_manager.h"
#include "services/sound/sound_player.h"

#include <string>

namespace Core::UI::Popups {

namespace {
using Keelhart::Modules::Saving::Runtime::SaveManager;
using Keelhart::Modules::Sound::Runtime::Core::SoundPlayer;

// The saved state sets the switch quietly: showing the settings is no change of them.
void Show(Engine::Toggle* toggle, std::string_view key)
{
    // Only 1 shows as on: a missing key loads the default 1 and shows on, a saved 0 shows off.
    if (toggle != nullptr) toggle->SetIsOnWithoutNotify(SaveManager::Load<int>(std::string(key), 1) == 1);
}
} // namespace

void SettingsPopup::OnStart()
{
    UpdateSound();
    UpdateMusic();
}

void SettingsPopup::UpdateVersions()
{
    // The prefix is a string_view and is turned into a std::string so that the version can be
    // appended. Version 1.2 reads "Build version: 1.2". Both labels must be assigned, as neither
    // is tested.
    _buildVersionText->SetText(std::string(BuildVersionPrefix) + Engine::Application::Version());
    _bundleVersionText->GetSceneObject().SetActive(false);
}

void SettingsPopup::UpdateSound()
{
    Show(_soundToggle.Get(), SoundStateKey);
}

void SettingsPopup::UpdateMusic()
{
    Show(_musicToggle.Get(), MusicStateKey);
}

void SettingsPopup::SetSound(bool)
{
    // The click is requested before the new state is applied below.
    SoundPlayer::PlaySoundFx("Click");
    bool on = _soundToggle && _soundToggle->IsOn();
    SaveManager::Save<int>(std::string(SoundStateKey), on ? 1 : 0);
    SoundPlayer::SetSoundEnabled(on);
    SoundPlayer::InvokeEvents(); // sounds already playing follow the switch
}

void SettingsPopup::SetMusic(bool)
{
    SoundPlayer::PlaySoundFx("Click");
    bool on = _musicToggle && _musicToggle->IsOn();
    SaveManager::Save<int>(std::string(MusicStateKey), on ? 1 : 0);
    SoundPlayer::SetMusicEnabled(on);
    // Comes after SetMusicEnabled, so that whatever reacts to it finds the new state.
    SoundPlayer::InvokeEvents();
}

void SettingsPopup::Bind(Engine::TypeBuilder<SettingsPopup>& type)
{
    type.Field("_soundToggle", &SettingsPopup::_soundToggle)
        .Field("_musicToggle", &SettingsPopup::_musicToggle)
        .Field("_scoreText", &SettingsPopup::_scoreText)
        .Field("_buildVersionText", &SettingsPopup::_buildVersionText)
        .Field("_bundleVersionText", &SettingsPopup::_bundleVersionText)
        .Method("UpdateSound", &SettingsPopup::UpdateSound)
        .Method("UpdateMusic", &SettingsPopup::UpdateMusic)
        .Method("SetSound", &SettingsPopup::SetSound)
        .Method("SetMusic", &SettingsPopup::SetMusic)
        .Method("UpdateScore", &SettingsPopup::UpdateScore);
}

} // namespace Core::UI::Popups
