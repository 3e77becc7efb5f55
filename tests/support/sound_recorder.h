// sound_recorder.h: the game's sound system over the shipped sound library, and the sounds it played.
//
//   SoundRecorder sounds(world);  ... SoundPlayer::PlaySoundFx("Win"); ... sounds.Played() == "Win"
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/world.h"
#include "services/sound/sound_fx.h"
#include "services/sound/sound_library.h"
#include "services/sound/sound_system.h"

#include <map>
#include <set>
#include <string>

class SoundRecorder {
public:
    explicit SoundRecorder(Engine::World& owner) : world(owner)
    {
        namespace Sound = Keelhart::Modules::Sound::Runtime;
        Engine::WorldBatch batch(world);
        auto& system = Engine::SceneObject::Create("Sound System").AddComponent<Sound::Core::SoundSystem>();
        system._template = Engine::Resources::Load<Engine::Template>("Templates/SoundFx");
        system._library = Engine::Resources::Load<Sound::Configuration::SoundConfig>("Configs/SoundConfig");
    }

    /// The clip names of the sounds started since the last call, space-separated, oldest first.
    std::string Played()
    {
        std::map<int64_t, std::string> started; // instance ids grow with creation
        for (const auto& object : world.GetAllObjects())
            if (auto* sound = object->GetComponent<Keelhart::Modules::Sound::Runtime::Core::SoundFx>())
                if (seen.insert(sound->GetInstanceId()).second && sound->AudioSource && sound->AudioSource->GetClip())
                    started[sound->GetInstanceId()] = sound->AudioSource->GetClip()->GetName();
        std::string names;
        for (const auto& [id, name] : started)
            names += (names.empty() ? "" : " ") + name;
        return names;
    }

private:
    Engine::World& world;
    std::set<int64_t> seen;
};
