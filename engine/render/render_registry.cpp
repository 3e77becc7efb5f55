/*
 * Tracks membership through two-way links: an entry holds its list and slot, the list holds the
 * entry, so whichever is destroyed first detaches the other.
 */
#include "engine/render/render_registry.h"

#include "engine/world.h"

namespace Engine {

ComponentList::~ComponentList()
{
    for (Member& member : members)
        if (member.entry != nullptr) member.entry->owner = nullptr;
}

size_t ComponentList::Count() const
{
    return members.size() - holes;
}

void ComponentList::Compact()
{
    // Compacting during a walk would shift members under its index and skip some, so holes stay
    // until no walk is running.
    if (holes == 0 || walking > 0) return;
    size_t out = 0;
    for (Member& member : members)
        if (member.component != nullptr) {
            // Leave clears by slot, so a moved entry needs its new one: in A, hole, C, C goes from
            // 2 to 1.
            member.entry->slot = out;
            members[out++] = member;
        }
    members.resize(out);
    holes = 0;
}

void ListEntry::Join(ComponentList& list, Component& component)
{
    if (owner == &list) return;
    Leave();
    if (list.holes > list.members.size() / 2) list.Compact(); // bounded without a reader
    owner = &list;
    slot = list.members.size();
    list.members.push_back({&component, this});
}

void ListEntry::Leave()
{
    if (owner == nullptr) return;
    owner->members[slot] = {nullptr, nullptr};
    ++owner->holes;
    owner = nullptr;
}

RenderRegistry& RenderRegistry::Of(World& world)
{
    if (auto* registry = world.GetSystem<RenderRegistry>()) return *registry;
    return world.AddSystem(std::make_unique<RenderRegistry>());
}

} // namespace Engine
