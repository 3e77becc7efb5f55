// null_back_end.h: a render back end that draws nothing, for fixtures that add a render system.
#pragma once

#include "engine/platform/render_back_end.h"

namespace TestRender {

/// A fixture's first base: it outlives the fixture's world, whose render system releases its
/// uploads into it.
struct NullBackEnd {
    Engine::Platform::NullRenderer backEnd;
};

} // namespace TestRender
