// ragdoll_visual.h: designer data naming the visual objects of a ragdoll; no behaviour of its own.
#pragma once

#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/types/enum_table.h"

#include <vector>

namespace Misc {

ENG_ENUM(RagdollVisualType, int, Visual1 = 0, Visual2 = 1)

struct RagdollVisualContainer {
    RagdollVisualType VisualType = RagdollVisualType::Visual1;
    ::Engine::Ref<::Engine::SceneObject> VisualObject;
};

struct RagdollVisual {
    bool needSetVisual = true;
    std::vector<RagdollVisualContainer> visualContainers{{RagdollVisualType::Visual1, {}},
                                                         {RagdollVisualType::Visual2, {}}};
};

class RagdollVisuals final : public ::Engine::Behaviour {
    ENG_OBJECT(RagdollVisuals, ::Engine::Behaviour)
};

} // namespace Misc
