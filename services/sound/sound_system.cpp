/*
 * Plays sounds by key from a map built once out of the library. A play call picks a random entry
 * of the key and then a clip of that entry; one-shot sounds go through Play, which has the factory
 * copy the template, while loops create their object directly. Sound objects can be destroyed
 * while still listed in _playingClips or _fxLoop, so those maps hold Engine::Ref values that are
 * tested for a live object. Without a library the map stays empty and no key resolves.
 */
#include "services/sound/sound_system.h"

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
#include "services/sound/sound_player.h"

#include <stdexcept>

namespace Keelhart::Modules::Sound::Runtime::Core {

using ::Keelhart::Modules::Extensions::StandardTypes::ListExtensions;
using Clip = std::shared_ptr<Engine::AudioClip>;

// SoundSystem

void SoundSystem::OnCreated()
{
    Configuration::ISoundLibrary* library = _library.Value();
    if (library == nullptr) {
        Engine::Log::Error("SoundSystem on '" + GetName() + "' has no sound library; no sound will play.");
        // Returning here also skips the registration, so SoundPlayer keeps the system it had
        // before, if there was one.
        return;
    }
    // Entries are copied into the map, so later changes to the library's list do not reach it; two
    // entries with the key "Click" end up in one list of two.
    for (const Configuration::SoundEntry& entry : library->GetAllSound())
        _nameToSoundList[entry.Key].push_back(entry);
    SoundPlayer::Initialize(*this);
    _isInitialized = true;
}

const Configuration::SoundEntry* SoundSystem::PickEntry(const std::string& key) const
{
    if (!_isInitialized) return nullptr;
    auto it = _nameToSoundList.find(key);
    if (it == _nameToSoundList.end() || it->second.empty()) return nullptr;
    const std::vector<Configuration::SoundEntry>& entries = it->second;
    // Relies on the upper bound being exclusive: with 3 entries the index has to be 0, 1 or 2.
    int index = ::Keelhart::Modules::Extensions::RandomRange(0, static_cast<int>(entries.size()));
    return &entries[static_cast<size_t>(index)];
}

SoundFx* SoundSystem::Play(const Clip& clip, float volume)
{
    // The switch is tested before the factory is used, so no object is created while sound is off.
    if (!_isInitialized || !SoundPlayer::GetSoundEnabled() || !clip) return nullptr;
    SoundFx* sound = _factory ? _factory->Create(*_template) : nullptr;
    if (sound != nullptr) sound->Play(clip, volume);
    return sound;
}

void SoundSystem::PlayFx(const std::string& key)
{
    const Configuration::SoundEntry* entry = PickEntry(key);
    if (entry == nullptr || !entry->IsValid()) return;
    Play(ListExtensions::RandomElement(entry->Clips), entry->Volume);
}

void SoundSystem::PlayFx(const std::string& key, std::function<void()> endAction)
{
    const Configuration::SoundEntry* entry = PickEntry(key);
    if (entry == nullptr || !entry->IsValid()) {
        if (endAction) endAction();
        return;
    }
    Clip clip = ListExtensions::RandomElement(entry->Clips);
    // Play gives null when sound is off or the clip is missing; the reference is then empty, and
    // TrackEnd reaches endAction without waiting for a frame.
    StartRoutine(TrackEnd(Engine::Ref<SoundFx>(Play(clip, entry->Volume)), std::move(endAction)));
}

// Both arguments are taken by value because the coroutine goes on after PlayFx has returned;
// references to the caller's locals would dangle by the next frame.
Engine::Routine SoundSystem::TrackEnd(Engine::Ref<SoundFx> sound, std::function<void()> endAction)
{
    // A sound object that is gone (or was never made) no longer plays.
    auto playing = [&sound] { return sound && sound->AudioSource && sound->AudioSource->IsPlaying(); };
    while (playing())
        co_await Engine::NextFrame();
    if (endAction) endAction();
}

void SoundSystem::PlayNonRepeatingFx(const std::string& key)
{
    const Configuration::SoundEntry* entry = PickEntry(key);
    if (entry == nullptr) return;
    std::vector<Clip> clips;
    for (const Clip& clip : entry->Clips)
        if (clip) clips.push_back(clip);
    if (clips.empty()) return;
    // With a single usable clip, leaving out the last one played would leave nothing to choose, so
    // the repeat is allowed and no name is stored.
    if (clips.size() < 2) {
        PlayFx(key);
        return;
    }
    std::string memoryKey = std::string(OldSoundNamePrefix) + key;
    std::string last = Engine::Prefs::GetString(memoryKey, "_");
    std::vector<Clip> fresh;
    // Names are compared because a name is what the preference store can hold. With clips "A", "B"
    // and "C" and "B" remembered, the draw is between "A" and "C".
    for (const Clip& clip : clips)
        if (clip->GetName() != last) fresh.push_back(clip);
    Clip chosen = ListExtensions::RandomElement(fresh);
    if (!chosen) return;
    // Remembered before the enabled check, so the order advances while sound is off too.
    Engine::Prefs::SetString(memoryKey, chosen->GetName());
    Play(chosen, entry->Volume);
}

void SoundSystem::PlayUnplayedFx(const std::string& key)
{
    if (!_isInitialized) return;
    // Entries whose sound object is gone are dropped first, which keeps the map from collecting
    // dead references and lets the code below dereference a found entry without testing it.
    std::erase_if(_playingClips, [](const auto& item) { return !item.second; });
    const Configuration::SoundEntry* entry = PickEntry(key);
    if (entry == nullptr || !entry->IsValid()) return;
    Clip clip = ListExtensions::RandomElement(entry->Clips);
    if (auto it = _playingClips.find(key); it != _playingClips.end()) {
        SoundFx& playing = *it->second;
        // Only the same clip blocks the play. If "A" is playing for the key, drawing "A" again
        // returns here, while drawing "B" starts it alongside and makes it the sound tracked for
        // the key.
        if (playing.AudioSource && playing.AudioSource->GetClip() == clip && playing.AudioSource->IsPlaying()) return;
    }
    _playingClips[key] = Engine::Ref<SoundFx>(Play(clip, entry->Volume));
}

void SoundSystem::PlayLoopFx(const std::string& key)
{
    const Configuration::SoundEntry* entry = PickEntry(key);
    if (entry == nullptr || !entry->IsValid()) return;
    Clip clip = ListExtensions::RandomElement(entry->Clips);
    // Repeats tests that Play makes, since a loop cannot go through Play: that would schedule the
    // object's destruction after one clip length.
    if (!SoundPlayer::GetSoundEnabled() || !clip) return;
    // A reference to a destroyed object tests false, so a loop that ended without StopLoop can be
    // started again.
    if (auto it = _fxLoop.find(key); it != _fxLoop.end() && it->second) return;
    SoundFx* sound = _factory ? _factory->Create(*_template) : nullptr;
    if (sound == nullptr) return;
    sound->PlayLoop(clip, entry->Volume);
    _fxLoop[key] = Engine::Ref<SoundFx>(sound);
}

void SoundSystem::StopLoop(const std::string& key)
{
    auto it = _fxLoop.find(key);
    if (it == _fxLoop.end()) return;
    // The object may already be gone; the entry is erased either way.
    if (SoundFx* sound = it->second.Get()) sound->StopLoop();
    _fxLoop.erase(it);
}

const Configuration::SoundEntry* SoundSystem::GetRandomSound(const std::string& soundName)
{
    return PickEntry(soundName);
}

void SoundSystem::Bind(Engine::TypeBuilder<SoundSystem>& type)
{
    type.Field("_template", &SoundSystem::_template)
        .Field("_library", &SoundSystem::_library)
        .Field("_factory", &SoundSystem::_factory);
}

} // namespace Keelhart::Modules::Sound::Runtime::Core
