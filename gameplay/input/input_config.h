// input_config.h: how the player controls the game (Configs/InputConfig). The control type picks
// the tutorial's prompt; the sensitivity scales the input providers' values.
#pragma once

#include "core/configuration/object_config.h"
#include "engine/types/enum_table.h"

namespace Core::Input {

ENG_ENUM(ControlType, int, Taps = 0, LeftRigthSwipe = 1, UpDownSwipe = 2, SwipeTorsion = 3)

class InputConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<InputConfig> {
    ENG_OBJECT(InputConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<InputConfig>)
public:
    /// Designer-set; no default of its own.
    float Sensetivity = 0.0f;
    ControlType Type = ControlType::Taps;

    static void Bind(::Engine::TypeBuilder<InputConfig>& type);
};

} // namespace Core::Input
