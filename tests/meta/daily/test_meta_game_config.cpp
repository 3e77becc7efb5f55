/*
 * Checks that a meta feature is on only when both its own flag and the master switch are set.
 */
#include "meta/core/meta_game_config.h"

#include "support/game_test.h"

using Core::Meta::MetaGameConfig;

namespace {
class MetaGameConfigTest : public GameTest {};
} // namespace

TEST_F(MetaGameConfigTest, EachMetaFeatureNeedsItsOwnAndTheMasterSwitch)
{
    const MetaGameConfig& shipped = *MetaGameConfig::Instance();
    EXPECT_TRUE(shipped.EnableQuests() && shipped.EnableStickyFactor() && shipped.EnableSkinsShop());

    for (bool master : {false, true})
        for (bool own : {false, true}) {
            MetaGameConfig config;
            config.EnableMetaGame = master;
            config._enableQuests = own;
            // Set opposite to its neighbours, so a getter that reads another feature's flag fails:
            // with master on and own false, only this feature is enabled.
            config._enableStickyFactor = !own;
            config._enableSkinsShop = own;
            EXPECT_EQ(config.EnableQuests(), master && own);
            EXPECT_EQ(config.EnableStickyFactor(), master && !own);
            EXPECT_EQ(config.EnableSkinsShop(), master && own);
        }
}
