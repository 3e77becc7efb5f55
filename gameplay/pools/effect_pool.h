// effect_pool.h: the world's pools of short effects (muzzle flashes, hit sparks, explosions), one
// object pool per effect template, so a shot or a hit allocates nothing once the pools are warm.
//
//   EffectPool::Of(GetWorld()).Play(hitSparks, position);   // a finished copy again, or a new one
//
// - Play hands out a free copy of the template (or makes one), places it and shows it; showing it
//   restarts it (see EffectVisual). A template whose root has no EffectVisual is instantiated as
//   it is and left to itself.
// - A finished EffectVisual goes back to its pool (inactive, under the "Effect Pool" object).
// - Reset returns every copy in play; PoolsHandler calls it with its own pools (results popup,
//   level rebuilt).
// - The copies live under one scene object; when it goes with its scene the pools start empty.
// Sections: EffectPool
#pragma once

#include "engine/engine_system.h"
#include "engine/math.h"
#include "engine/resources/template.h"
#include "services/pools/object_pool.h"

#include <memory>
#include <unordered_map>

namespace Engine {
class World;
}

namespace Keelhart::Tidewall::Runtime::Towers::Visual {
class EffectVisual;
}

namespace Keelhart::Tidewall::Runtime::Pools {

class PoolableObject;

class EffectPool final : public ::Engine::EngineSystem {
public:
    using Effect = Towers::Visual::EffectVisual;

    /// The world's effect pool, made on first use.
    static EffectPool& Of(::Engine::World& world);
    /// The world's effect pool if one was made; null otherwise.
    static EffectPool* Find(::Engine::World& world);

    /// Shows a copy of `effect` at `position`; the copy's EffectVisual (null without one).
    Effect* Play(const ::Engine::Ref<::Engine::Template>& effect, ::Engine::Vector3 position);
    /// Returns every copy in play.
    void Reset();
    /// Copies in play of `effect`.
    int CountInPlay(const ::Engine::Ref<::Engine::Template>& effect);

private:
    struct Entry {
        ::Engine::Ref<::Engine::Template> effect;
        std::unique_ptr<::Keelhart::Modules::Pooling::Runtime::ObjectPool<Effect>> pool;
    };

    Entry* EntryFor(const ::Engine::Ref<::Engine::Template>& effect);
    void ReturnOf(PoolableObject& obj);

    ::Engine::World* _world = nullptr;
    ::Engine::Ref<::Engine::Transform> _parent;
    std::unordered_map<const ::Engine::Template*, Entry> _entries;
};

} // namespace Keelhart::Tidewall::Runtime::Pools
