/*
 * Turns a sound template into a live SoundFx by copying the template and looking the component up
 * on the copy; SoundSystem calls it through its _factory and takes a null result as nothing to
 * play.
 */
#include "services/sound/sound_factory.h"

#include "core/extensions/collections.h"
#include "engine/log.h"
#include "engine/prefs/prefs.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"
#include "services/sound/background_music.h"
#include "services/sound/play_sound_action.h"
#include "services/sound/sound_fx.h"
#include "services/sound/sound_library.h"
#include "services/sound/sound_player.h"
#include "services/sound/sound_system.h"

#include <stdexcept>

namespace Keelhart::Modules::Sound::Runtime::Core {

namespace Factory {

SoundFx* SoundFactory::Create(Engine::Template& soundTemplate)
{
    Engine::SceneObject* copy = soundTemplate.Instantiate();
    if (copy == nullptr) return nullptr;
    auto* sound = copy->GetComponent<SoundFx>();
    if (sound == nullptr) {
        Engine::Log::Error("The sound template '" + soundTemplate.GetName() + "' has no SoundFx on its root.");
        // The copy already exists at this point, so it is destroyed before null is returned;
        // otherwise each failed call would leave one more object behind.
        Engine::Destroy(copy);
    }
    return sound;
}

SoundFx* SoundPool::Create(Engine::Template&)
{
    throw std::logic_error("SoundPool.Create is not implemented.");
}

} // namespace Factory

} // namespace Keelhart::Modules::Sound::Runtime::Core
