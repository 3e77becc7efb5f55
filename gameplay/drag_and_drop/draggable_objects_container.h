// draggable_objects_container.h: the shared list of transforms the player may drag (the towers on
// the grid). The run adds each placed tower and clears the list when it ends.
#pragma once

#include "engine/resources/data_asset.h"
#include "engine/transform.h"

#include <algorithm>
#include <vector>

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Keelhart::Tidewall::Runtime::DragAndDrop {

class DraggableObjectsContainer final : public ::Engine::DataAsset {
    ENG_OBJECT(DraggableObjectsContainer, ::Engine::DataAsset)
public:
    std::vector<::Engine::Ref<::Engine::Transform>> Targets;

    void AddTarget(::Engine::Transform& target) { Targets.emplace_back(&target); }
    void RemoveTarget(::Engine::Transform& target)
    {
        auto found = std::find(Targets.begin(), Targets.end(), ::Engine::Ref<::Engine::Transform>(&target));
        if (found != Targets.end()) Targets.erase(found);
    }
    void Clear() { Targets.clear(); }
    bool Contains(const ::Engine::Transform& target) const
    {
        return std::any_of(Targets.begin(), Targets.end(), [&](const auto& t) { return t.Get() == &target; });
    }

    static void Bind(::Engine::TypeBuilder<DraggableObjectsContainer>&) {}
};

/// Declared for designers; nothing uses it.
struct PlacingInfo {
    ::Engine::Ref<::Engine::SceneObject> Item;
    ::Engine::Ref<::Engine::Transform> Parent;
    static void Bind(::Engine::TypeBuilder<PlacingInfo>& type);
};

} // namespace Keelhart::Tidewall::Runtime::DragAndDrop
