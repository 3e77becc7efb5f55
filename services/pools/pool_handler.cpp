/*
 * Holds the non-template parts of the pool registry: the throws its templates share and the reset
 * that empties both static maps.
 */
#include "services/pools/pool_handler.h"

#include "services/pools/component_storage.h"
#include "services/pools/pool_in_game.h"

namespace Keelhart::Modules::Pooling::Runtime {

namespace Detail {

void ThrowKeyNotFound(const std::string& key)
{
    throw std::out_of_range("The given key '" + key + "' was not present in the dictionary.");
}

void ThrowDuplicateKey(const std::string& key)
{
    throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
}

void ThrowWrongPoolType(const std::string& key)
{
    throw std::invalid_argument("The pool of '" + key + "' holds another component type.");
}

} // namespace Detail

void PoolHandler::Reset()
{
    // inGame points at pools that the other map owns, so the pointers go before the pools they
    // refer to.
    inGame.clear();
    pools.clear();
}

} // namespace Keelhart::Modules::Pooling::Runtime
