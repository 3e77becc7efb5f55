/*
 * Plays sounds by key. SoundPlayer is the static front: it hands a key to the registered
 * SoundSystem, which draws an entry under that key and one of its clips, and has its factory make
 * a SoundFx to play it. One-shot sounds schedule their own destruction, while loops are held by
 * key until stopped. A SoundSystem must have run OnCreated with a library before it plays a key.
 * The on and off switches live in Prefs, and live sounds re-read theirs on UpdateSound.
 */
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
#include "services/sound/sound_system.h"

#include <stdexcept>

namespace Keelhart::Modules::Sound::Runtime::Configuration {

void SoundEntry::Bind(Engine::TypeBuilder<SoundEntry>& type)
{
    type.Field("Key", &SoundEntry::Key).Field("Volume", &SoundEntry::Volume).Field("Clips", &SoundEntry::Clips);
}

void SoundConfig::Bind(Engine::TypeBuilder<SoundConfig>& type)
{
    type.Field("_sounds", &SoundConfig::_sounds);
}

} // namespace Keelhart::Modules::Sound::Runtime::Configuration

namespace Keelhart::Modules::Sound::Runtime::Core {

using ::Keelhart::Modules::Extensions::StandardTypes::ListExtensions;
using Clip = std::shared_ptr<Engine::AudioClip>;

namespace Factory {

SoundFx* SoundFactory::Create(Engine::Template& soundTemplate)
{
    Engine::SceneObject* copy = soundTemplate.Instantiate();
    if (copy == nullptr) return nullptr;
    auto* sound = copy->GetComponent<SoundFx>();
    // Only the root is searched. The copy exists by now, so without a SoundFx it has to be
    // destroyed, or it would remain with nobody holding it.
    if (sound == nullptr) {
        Engine::Log::Error("The sound template '" + soundTemplate.GetName() + "' has no SoundFx on its root.");
        Engine::Destroy(copy);
    }
    return sound;
}

SoundFx* SoundPool::Create(Engine::Template&)
{
    throw std::logic_error("SoundPool.Create is not implemented.");
}

} // namespace Factory

// SoundFx

void SoundFx::OnCreated()
{
    // An AudioSource that is already assigned wins over the one found on this object. It must be
    // settled before UpdateSound, which dereferences it.
    if (!AudioSource) AudioSource = GetComponent<Engine::AudioSource>();
    UpdateSound();
    SoundPlayer::UpdateSound.Add(Engine::Delegate<>(this, &SoundFx::UpdateSound));
}

void SoundFx::OnDestroyed()
{
    // Must name the same object and method as the Add in OnCreated; an entry left behind would
    // call into a destroyed sound.
    SoundPlayer::UpdateSound.Remove(Engine::Delegate<>(this, &SoundFx::UpdateSound));
}

void SoundFx::UpdateSound()
{
    AudioSource->SetMute(!SoundPlayer::GetSoundEnabled());
}

void SoundFx::Play(const Clip& clip, float volume)
{
    if (!clip) return;
    AudioSource->SetClip(clip);
    AudioSource->SetVolume(volume);
    AudioSource->Play();
    AudioSource->SetLoop(false);
    ScheduleKill(*clip);
}

void SoundFx::Play(const Clip& clip)
{
    if (!clip) return;
    AudioSource->SetClip(clip);
    AudioSource->Play();
    ScheduleKill(*clip);
}

void SoundFx::PlayLoop(const Clip& clip, float volume)
{
    if (!clip) return;
    AudioSource->SetClip(clip);
    AudioSource->SetVolume(volume);
    // No kill is scheduled here, unlike in Play, because a loop has no end; the caller must keep
    // the sound in order to stop it.
    AudioSource->SetLoop(true);
    AudioSource->Play();
}

void SoundFx::ScheduleKill(const Engine::AudioClip& clip)
{
    Engine::Destroy(&GetSceneObject(), clip.GetLength() + KillDelay);
}

void SoundFx::KillSoundFx()
{
    Engine::Destroy(&GetSceneObject());
}

void SoundFx::Bind(Engine::TypeBuilder<SoundFx>& type)
{
    type.Field("AudioSource", &SoundFx::AudioSource);
}

// SoundSystem

void SoundSystem::OnCreated()
{
    Configuration::ISoundLibrary* library = _library.Value();
    if (library == nullptr) {
        Engine::Log::Error("SoundSystem on '" + GetName() + "' has no sound library; no sound will play.");
        return;
    }
    // Entries sharing a key become variants: two entries with the key step give PickEntry two to
    // draw from. The lists hold copies, and PickEntry returns pointers into them.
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
    // The index is used unchecked, so RandomRange must leave out its upper bound: 3 entries need
    // 0, 1 or 2.
    int index = ::Keelhart::Modules::Extensions::RandomRange(0, static_cast<int>(entries.size()));
    return &entries[static_cast<size_t>(index)];
}

SoundFx* SoundSystem::Play(const Clip& clip, float volume)
{
    // Tested before the factory runs: SoundFx::Play ignores a null clip without scheduling
    // destruction, so an object made for one would linger.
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
        // The caller may be waiting on endAction, so a missing key calls it at once. With sound
        // off, Play returns null and TrackEnd calls it without waiting a frame.
        if (endAction) endAction();
        return;
    }
    Clip clip = ListExtensions::RandomElement(entry->Clips);
    StartRoutine(TrackEnd(Engine::Ref<SoundFx>(Play(clip, entry->Volume)), std::move(endAction)));
}

// Both parameters are taken by value because the routine can go on after PlayFx has returned;
// references to the caller's objects would dangle.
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
    // A single clip is its own predecessor: filtering by the last name would leave no candidate
    // after its first play, so it goes through PlayFx.
    if (clips.size() < 2) {
        PlayFx(key);
        return;
    }
    std::string memoryKey = std::string(OldSoundNamePrefix) + key;
    std::string last = Engine::Prefs::GetString(memoryKey, "_");
    std::vector<Clip> fresh;
    // With clips a and b and a remembered, only b is left. Before anything is remembered, the
    // default _ lets both through. The memory belongs to the key, so entries under one key share
    // it.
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
    // Drops sounds that have been destroyed, so an entry found below can be dereferenced.
    std::erase_if(_playingClips, [](const auto& item) { return !item.second; });
    const Configuration::SoundEntry* entry = PickEntry(key);
    if (entry == nullptr || !entry->IsValid()) return;
    Clip clip = ListExtensions::RandomElement(entry->Clips);
    // Only the same clip, still playing, suppresses the request. With a playing, drawing a again
    // returns, but drawing b starts it alongside, and b takes the key's place in the map.
    if (auto it = _playingClips.find(key); it != _playingClips.end()) {
        SoundFx& playing = *it->second;
        if (playing.AudioSource && playing.AudioSource->GetClip() == clip && playing.AudioSource->IsPlaying()) return;
    }
    _playingClips[key] = Engine::Ref<SoundFx>(Play(clip, entry->Volume));
}

void SoundSystem::PlayLoopFx(const std::string& key)
{
    const Configuration::SoundEntry* entry = PickEntry(key);
    if (entry == nullptr || !entry->IsValid()) return;
    Clip clip = ListExtensions::RandomElement(entry->Clips);
    if (!SoundPlayer::GetSoundEnabled() || !clip) return;
    // One live loop per key; an entry whose sound has been destroyed does not count and is
    // replaced.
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

// SoundPlayer

bool SoundPlayer::GetSoundEnabled()
{
    // An unset preference reads as 1, so sound starts switched on; a stored value other than 1
    // means off.
    return Engine::Prefs::GetInt(SoundActiveKey, 1) == 1;
}

void SoundPlayer::SetSoundEnabled(bool value)
{
    // Stores the choice only. Sounds already playing follow when UpdateSound is raised, as
    // InvokeEvents does.
    Engine::Prefs::SetInt(SoundActiveKey, value ? 1 : 0);
}

bool SoundPlayer::GetMusicEnabled()
{
    return Engine::Prefs::GetInt(MusicActiveKey, 1) == 1;
}

void SoundPlayer::SetMusicEnabled(bool value)
{
    Engine::Prefs::SetInt(MusicActiveKey, value ? 1 : 0);
    // With no music object yet, the stored value is enough: BackgroundMusic reads it when created.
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
    // Registers the first active system found in the world. It does not fill that system's sound
    // table, which is the work of SoundSystem::OnCreated.
    Engine::World* world = Engine::World::CurrentOrNull();
    if (world == nullptr) return;
    for (const auto& object : world->GetAllObjects())
        if (object->IsActiveInHierarchy())
            if (auto* system = object->GetComponent<SoundSystem>(); system && system->IsActiveAndEnabled()) {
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

void SoundPlayer::PlayCoroSoundFX(const std::string& name, std::function<void()> onComplete)
{
    // The key is not tested here as in PlaySoundFx; an unknown one reaches PlayFx, which still
    // calls the callback. With no system it runs at once, so a waiting caller goes on.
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
    // These are static and outlast a scene, so a system and subscribers from an earlier world
    // would otherwise remain registered.
    _soundSystem = nullptr;
    UpdateSound.Clear();
    UpdateMusic.Clear();
}

} // namespace Keelhart::Modules::Sound::Runtime::Core

namespace Keelhart::Modules::Sound::Runtime::Background {

void BackgroundMusic::OnCreated()
{
    // Set whether or not music is on, so SetMusicEnabled can later reach a component that started
    // muted.
    instance = Engine::Ref<BackgroundMusic>(this);
    if (!Core::SoundPlayer::GetMusicEnabled())
        if (auto* source = GetComponent<Engine::AudioSource>()) source->SetMute(true);
}

} // namespace Keelhart::Modules::Sound::Runtime::Background

namespace Keelhart::Modules::Sound::Runtime::Utils {

void PlaySoundAction::Fire()
{
    // _clipName is looked up as a sound key, not as the name of a clip.
    Core::SoundPlayer::PlaySoundFx(_clipName);
}

void PlaySoundAction::Bind(Engine::TypeBuilder<PlaySoundAction>& type)
{
    type.Field("_clipName", &PlaySoundAction::_clipName);
}

} // namespace Keelhart::Modules::Sound::Runtime::Utils
