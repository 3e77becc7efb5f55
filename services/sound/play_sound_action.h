// play_sound_action.h: the sound module's action: plays its key through the sound player.
#pragma once

#include "services/triggers/action_base.h"

#include <string>

namespace Keelhart::Modules::Sound::Runtime::Utils {

class PlaySoundAction final : public ::Utils::Triggers::Actions::ActionBase {
    ENG_OBJECT(PlaySoundAction, ::Utils::Triggers::Actions::ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<PlaySoundAction>& type);

    std::string _clipName;
};

} // namespace Keelhart::Modules::Sound::Runtime::Utils
