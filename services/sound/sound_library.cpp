/*
 * Ties the names used in sound assets to the fields of SoundEntry and SoundConfig, which gives
 * SoundSystem the list it reads through GetAllSound when it is created.
 */
#include "services/sound/sound_library.h"

#include "core/extensions/collections.h"
#include "engine/log.h"
#include "engine/prefs/prefs.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"
#include "services/sound/background_music.h"
#include "services/sound/play_sound_action.h"
#include "services/sound/sound_factory.h"
#include "services/sound/sound_fx.h"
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
    // The string is the key written in the asset data, so it has to stay as it is even if the
    // member is renamed.
    type.Field("_sounds", &SoundConfig::_sounds);
}

} // namespace Keelhart::Modules::Sound::Runtime::Configuration
