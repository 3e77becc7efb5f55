/*
 * Keeps one lazily built pool per effect template and moves copies between it and the scene. Play
 * finds or builds the entry, takes a copy, wires its return callback and restarts it at the
 * requested place. ReturnOf undoes this, reached through that callback or from Reset. The template
 * pointer stored in each copy is the key that leads it back to its pool.
 */
#include "gameplay/pools/effect_pool.h"

#include "engine/log.h"
#include "engine/world.h"
#include "gameplay/towers/visual/visuals.h"

#include <vector>

namespace Keelhart::Tidewall::Runtime::Pools {

using ::Keelhart::Modules::Pooling::Runtime::ObjectPool;

EffectPool& EffectPool::Of(::Engine::World& world)
{
    if (EffectPool* found = world.GetSystem<EffectPool>()) return *found;
    EffectPool& pool = world.AddSystem(std::make_unique<EffectPool>());
    pool._world = &world;
    return pool;
}

EffectPool* EffectPool::Find(::Engine::World& world)
{
    return world.GetSystem<EffectPool>();
}

EffectPool::Entry* EffectPool::EntryFor(const ::Engine::Ref<::Engine::Template>& effect)
{
    if (!_parent) { // first use, or the old parent went with its scene (and its copies with it)
        _entries.clear();
        _parent = ::Engine::Ref<::Engine::Transform>(::Engine::SceneObject::Create("Effect Pool").GetTransform());
    }
    auto found = _entries.find(effect.Get());
    if (found != _entries.end()) return &found->second;

    ::Engine::SceneObject* prototype = effect->GetPrototype();
    Effect* component = prototype ? prototype->GetComponent<Effect>() : nullptr;
    // Null tells Play that the template cannot be pooled; no entry is stored, so the check runs
    // again on the next call.
    if (component == nullptr) return nullptr;
    Entry entry{effect, std::make_unique<ObjectPool<Effect>>()};
    entry.pool->Initialize(_parent.Get(), 0, component);
    // An unordered_map leaves its elements in place when it grows, so this pointer survives later
    // insertions, but not the clear above.
    return &_entries.emplace(effect.Get(), std::move(entry)).first->second;
}

EffectPool::Effect* EffectPool::Play(const ::Engine::Ref<::Engine::Template>& effect, ::Engine::Vector3 position)
{
    if (!effect) return nullptr;
    Entry* entry = EntryFor(effect);
    if (entry == nullptr) { // not a pooled effect: a one-off copy that ends itself
        // This copy belongs to no entry, so Reset and CountInPlay do not see it.
        if (::Engine::SceneObject* copy = effect->Instantiate(position, ::Engine::Quat::Identity)) {
            copy->SetActive(true);
            return copy->GetComponent<Effect>();
        }
        return nullptr;
    }
    Effect& copy = entry->pool->Get();
    copy.SetSource(effect.Get());
    copy.CountHandOut();
    // Set on each hand-out because ReturnOf clears it.
    copy.ReturnToPool = ::Engine::Delegate<PoolableObject&>(this, &EffectPool::ReturnOf);
    ::Engine::SceneObject& object = copy.GetSceneObject();
    // A new copy woke where the template stands: off and on again, it starts at the new place.
    object.SetActive(false);
    copy.GetTransform().SetPositionAndRotation(position, ::Engine::Quat::Identity);
    object.SetActive(true);
    return &copy;
}

void EffectPool::ReturnOf(PoolableObject& obj)
{
    auto& copy = static_cast<Effect&>(obj);
    // Cleared first, so a return request made during the steps below does nothing.
    copy.ReturnToPool = {};
    auto found = _entries.find(copy.GetSource());
    // The entry is gone if the pools were cleared since the hand-out; the copy is then only
    // hidden.
    if (found != _entries.end()) found->second.pool->Return(copy);
    copy.GetSceneObject().SetActive(false);
}

void EffectPool::Reset()
{
    for (auto& [key, entry] : _entries) {
        // Returning a copy changes the in-game collection, so walk a snapshot of it.
        std::vector<::Engine::Ref<Effect>> inPlay;
        for (Effect* copy : entry.pool->GetInGame())
            inPlay.emplace_back(copy);
        for (const auto& copy : inPlay)
            if (copy) ReturnOf(*copy);
        entry.pool->DropDestroyed();
    }
}

int EffectPool::CountInPlay(const ::Engine::Ref<::Engine::Template>& effect)
{
    // An effect that was never pooled counts as 0, and asking does not create its pool.
    auto found = _entries.find(effect.Get());
    return found == _entries.end() ? 0 : static_cast<int>(found->second.pool->GetInGame().size());
}

} // namespace Keelhart::Tidewall::Runtime::Pools
