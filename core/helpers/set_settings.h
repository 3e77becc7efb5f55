// set_settings.h: a marker attribute for parameter-setter tools; nothing applies it.
#pragma once

#include "engine/types/type_registry.h"

namespace Keelhart::Modules::Utils::ParametersSetter::Attributes {

class SetSettings final : public ::Engine::TypeAttribute {};

} // namespace Keelhart::Modules::Utils::ParametersSetter::Attributes
