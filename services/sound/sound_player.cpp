/*
 * Forwards static calls to one registered ISoundSystem and keeps the sound and music switches in
 * the preference store. A SoundSystem registers itself during its creation, and a later
 * registration replaces the earlier one. Changing the sound switch only writes the preference: new
 * plays read it directly, but sound objects already alive change their mute state when
 * InvokeEvents is called.
 */
#include "services/sound/sound_player.h"

#include "core/extensions/collections.h"
#include "engine/log.h"
#include "engine/prefs/prefs.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"
#include "services/sound/background_music.h"
#include "services/sound/play_sound_action.h"
#include "services/sound/sound_factory.h"
#include "services/sound/sound_fx.h"
#include "services/sound/sound_library.h"
#include "services/sound/sound_system.h"

#include <stdexcept>

namespace Keelhart::Modules::Sound::Runtime::Core {

// SoundPlayer

bool SoundPlayer::GetSoundEnabled()
{
    // A missing preference reads as 1, so sound starts switched on; a stored value other than 1,
    // even 2, counts as off.
    return Engine::Prefs::GetInt(SoundActiveKey, 1) == 1;
}

void SoundPlayer::SetSoundEnabled(bool value)
{
    Engine::Prefs::SetInt(SoundActiveKey, value ? 1 : 0);
}

bool SoundPlayer::GetMusicEnabled()
{
    return Engine::Prefs::GetInt(MusicActiveKey, 1) == 1;
}

void SoundPlayer::SetMusicEnabled(bool value)
{
    Engine::Prefs::SetInt(MusicActiveKey, value ? 1 : 0);
    // Music is muted or unmuted here at once, without waiting for InvokeEvents; when there is no
    // music instance, only the preference changes.
    if (Background::BackgroundMusic* music = Background::BackgroundMusic::Instance().Get())
        if (auto* source = music->GetComponent<Engine::AudioSource>()) source->SetMute(!value);
}

void SoundPlayer::InvokeEvents()
{
    UpdateMusic.Invoke();
    UpdateSound.Invoke();
}

void SoundPlayer::Initialize()
{
    Engine::World* world = Engine::World::CurrentOrNull();
    if (world == nullptr) return;
    for (const auto& object : world->GetAllObjects())
        if (object->IsActiveInHierarchy())
            if (auto* system = object->GetComponent<SoundSystem>(); system && system->IsActiveAndEnabled()) {
                // The search stops at the first match in the world's object order; inactive
                // objects and disabled systems are passed over.
                Initialize(*system);
                return;
            }
}

void SoundPlayer::Initialize(SoundSystem& system)
{
    _soundSystem = &system;
}

void SoundPlayer::PlaySoundFx(const std::string& soundName)
{
    if (!IsValidKey(soundName)) return;
    if (ISoundSystem* system = _soundSystem.Value()) system->PlayFx(soundName);
}

void SoundPlayer::PlayLoopFX(const std::string& soundName)
{
    if (!IsValidKey(soundName)) return;
    if (ISoundSystem* system = _soundSystem.Value()) system->PlayLoopFx(soundName);
}

void SoundPlayer::StopLoopFX(const std::string& soundName)
{
    if (!IsValidKey(soundName)) return;
    if (ISoundSystem* system = _soundSystem.Value()) system->StopLoop(soundName);
}

const Configuration::SoundEntry* SoundPlayer::GetContainer(const std::string& name)
{
    ISoundSystem* system = _soundSystem.Value();
    return system ? system->GetRandomSound(name) : nullptr;
}

// There is no key check here, unlike in PlaySoundFx: an empty key goes on to the system, which
// finds no valid entry for it and runs the callback at once.
void SoundPlayer::PlayCoroSoundFX(const std::string& name, std::function<void()> onComplete)
{
    if (ISoundSystem* system = _soundSystem.Value())
        system->PlayFx(name, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void SoundPlayer::PlayNotRepeatSoundFx(const std::string& soundName)
{
    if (ISoundSystem* system = _soundSystem.Value()) system->PlayNonRepeatingFx(soundName);
}

void SoundPlayer::PlayNotPlaying(const std::string& soundName)
{
    if (ISoundSystem* system = _soundSystem.Value()) system->PlayUnplayedFx(soundName);
}

void SoundPlayer::Reset()
{
    _soundSystem = nullptr;
    // Sound objects still alive lose their subscription too, and because they subscribe only in
    // OnCreated, they no longer follow the switch afterwards.
    UpdateSound.Clear();
    UpdateMusic.Clear();
}

} // namespace Keelhart::Modules::Sound::Runtime::Core
