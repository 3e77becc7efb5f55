/*
 * Plays a sound when the action fires, passing the bound _clipName to SoundPlayer as a key.
 * SoundPlayer drops a key it finds invalid and does nothing without a sound system, so Fire makes
 * no check itself.
 */
#include "services/sound/play_sound_action.h"

#include "core/extensions/collections.h"
#include "engine/log.h"
#include "engine/prefs/prefs.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"
#include "services/sound/background_music.h"
#include "services/sound/sound_factory.h"
#include "services/sound/sound_fx.h"
#include "services/sound/sound_library.h"
#include "services/sound/sound_player.h"
#include "services/sound/sound_system.h"

#include <stdexcept>

namespace Keelhart::Modules::Sound::Runtime::Utils {

void PlaySoundAction::Fire()
{
    Core::SoundPlayer::PlaySoundFx(_clipName);
}

void PlaySoundAction::Bind(Engine::TypeBuilder<PlaySoundAction>& type)
{
    type.Field("_clipName", &PlaySoundAction::_clipName);
}

} // namespace Keelhart::Modules::Sound::Runtime::Utils
