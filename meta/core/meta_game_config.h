// meta_game_config.h: the meta-game's feature switches (Configs/MetaGameConfig).
//
// Each feature is on when both the master switch and its own switch are on. The quests updater
// reads EnableQuests at start-up.
#pragma once

#include "core/configuration/object_config.h"

namespace Core::Meta {

class MetaGameConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<MetaGameConfig> {
    ENG_OBJECT(MetaGameConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<MetaGameConfig>)
public:
    /// The master switch.
    bool EnableMetaGame = true;

    bool EnableQuests() const { return EnableMetaGame && _enableQuests; }
    bool EnableStickyFactor() const { return EnableMetaGame && _enableStickyFactor; }
    bool EnableSkinsShop() const { return EnableMetaGame && _enableSkinsShop; }

    static void Bind(::Engine::TypeBuilder<MetaGameConfig>& type);

    bool _enableQuests = true;
    bool _enableStickyFactor = true;
    bool _enableSkinsShop = true;
};

} // namespace Core::Meta
