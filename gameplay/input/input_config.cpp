/*
 * Registers the sensitivity and control type by name with the type registry.
 */
#include "gameplay/input/input_config.h"

namespace Core::Input {

void InputConfig::Bind(::Engine::TypeBuilder<InputConfig>& type)
{
    type.Field("Sensetivity", &InputConfig::Sensetivity);
    type.Field("Type", &InputConfig::Type);
}

} // namespace Core::Input
