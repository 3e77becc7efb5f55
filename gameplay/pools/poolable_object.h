// poolable_object.h: the base of pooled towers, bullets and enemies.
//
// - The provider that hands the object out sets both callbacks; the object calls them to go back
//   (RequestReturnToPool) or to be put under its pool's parent again (RequestResetParent).
// - Going back clears ReturnToPool, so a second return request does nothing; IsInPlay tells.
// - GetHandOuts counts the times the object was handed out, so a holder can tell that an object it
//   kept went back and came out again for someone else.
#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace Keelhart::Tidewall::Runtime::Pools {

class PoolableObject : public ::Engine::Behaviour {
    ENG_OBJECT(PoolableObject, ::Engine::Behaviour)
public:
    ::Engine::Delegate<PoolableObject&> ReturnToPool;
    ::Engine::Delegate<PoolableObject&> ResetParent;

    /// Calls ReturnToPool when set; nothing once the object is back in its pool.
    void RequestReturnToPool()
    {
        // Call a copy: going back clears the callback while it runs.
        if (auto callback = ReturnToPool) callback(*this);
    }
    bool IsInPlay() const { return static_cast<bool>(ReturnToPool); }
    unsigned GetHandOuts() const { return _handOuts; }
    /// Called by the provider as it hands the object out.
    void CountHandOut() { ++_handOuts; }

    /// Calls ResetParent when set.
    void RequestResetParent()
    {
        if (auto callback = ResetParent) callback(*this);
    }

private:
    unsigned _handOuts = 0;
};

} // namespace Keelhart::Tidewall::Runtime::Pools
