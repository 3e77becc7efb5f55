/*
 * Registers the master switch and the three feature switches separately; the getters combine them
 * each time they are called.
 */
#include "meta/core/meta_game_config.h"

namespace Core::Meta {

void MetaGameConfig::Bind(::Engine::TypeBuilder<MetaGameConfig>& type)
{
    type.Field("EnableMetaGame", &MetaGameConfig::EnableMetaGame);
    type.Field("_enableQuests", &MetaGameConfig::_enableQuests);
    type.Field("_enableStickyFactor", &MetaGameConfig::_enableStickyFactor);
    type.Field("_enableSkinsShop", &MetaGameConfig::_enableSkinsShop);
}

} // namespace Core::Meta
