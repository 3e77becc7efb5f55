// background_music.h: the component on the music's audio source in the scene.
//
// The last one created is Instance; it starts muted while music is switched off, and
// SoundPlayer::SetMusicEnabled mutes or unmutes it.
#pragma once

#include "engine/component.h"

namespace Keelhart::Modules::Sound::Runtime::Background {

class BackgroundMusic final : public Engine::Behaviour {
    ENG_OBJECT(BackgroundMusic, Engine::Behaviour)
public:
    /// The last one created (absent once destroyed).
    static const Engine::Ref<BackgroundMusic>& Instance() { return instance; }

protected:
    void OnCreated() override;

private:
    static inline Engine::Ref<BackgroundMusic> instance;
};

} // namespace Keelhart::Modules::Sound::Runtime::Background
