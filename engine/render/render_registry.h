// render_registry.h: the enabled renderers and lights of a world, as the render system reads them.
//
// - A renderer or light joins its list when it is enabled and leaves when it is disabled, and in
//   any case when it is freed: a list never holds a freed component.
// - Lists keep enabling order. Leaving leaves a hole that the next walk closes, so joining and
//   leaving cost O(1) and a walk costs the number of members, not the number of objects.
// - The registry is installed in the world by the first member that joins.
// Sections: ComponentList, ListEntry, RenderRegistry
#pragma once

#include "engine/engine_system.h"

#include <cstddef>
#include <vector>

namespace Engine {

class Component;
class Light;
class ListEntry;
class Renderer;
class World;

class ComponentList {
public:
    ComponentList() = default;
    ~ComponentList();
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    /// Calls `visit(T&)` for each member in enabling order. Members may leave during the walk.
    template <class T, class Visit> void ForEach(Visit visit)
    {
        Compact();
        ++walking;
        for (size_t i = 0, n = members.size(); i < n; ++i)
            if (Component* member = members[i].component) visit(static_cast<T&>(*member));
        --walking;
    }
    size_t Count() const;

private:
    friend class ListEntry;
    struct Member {
        Component* component;
        ListEntry* entry;
    };
    void Compact();

    std::vector<Member> members;
    size_t holes = 0;
    int walking = 0;
};

/// A component's place in one list; leaves on destruction.
class ListEntry {
public:
    ListEntry() = default;
    ~ListEntry() { Leave(); }
    ListEntry(const ListEntry&) = delete;
    ListEntry& operator=(const ListEntry&) = delete;

    void Join(ComponentList& list, Component& component);
    void Leave();
    bool IsListed() const { return owner != nullptr; }

private:
    friend class ComponentList;
    ComponentList* owner = nullptr;
    size_t slot = 0;
};

struct RenderRegistry final : EngineSystem {
    ComponentList renderers; // Renderer
    ComponentList lights;    // Light

    static RenderRegistry& Of(World& world);
};

} // namespace Engine
