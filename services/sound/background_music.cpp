/*
 * Makes the newest music component the shared instance and mutes its audio source when the music
 * preference is off. SoundPlayer::SetMusicEnabled reaches the source through that instance, so
 * later switches change the state set here at creation.
 */
#include "services/sound/background_music.h"

#include "core/extensions/collections.h"
#include "engine/log.h"
#include "engine/prefs/prefs.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"
#include "services/sound/play_sound_action.h"
#include "services/sound/sound_factory.h"
#include "services/sound/sound_fx.h"
#include "services/sound/sound_library.h"
#include "services/sound/sound_player.h"
#include "services/sound/sound_system.h"

#include <stdexcept>

namespace Keelhart::Modules::Sound::Runtime::Background {

void BackgroundMusic::OnCreated()
{
    instance = Engine::Ref<BackgroundMusic>(this);
    if (!Core::SoundPlayer::GetMusicEnabled())
        if (auto* source = GetComponent<Engine::AudioSource>()) source->SetMute(true);
}

} // namespace Keelhart::Modules::Sound::Runtime::Background
