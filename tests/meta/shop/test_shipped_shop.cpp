/*
 * Buys from the shop assets that ship with the game and checks the resulting coin balance and save
 * keys, so a change to an authored price, reward or unlock condition shows up here. Balances carry
 * over from one purchase to the next within a test.
 */
#include "engine/resources/resources.h"
#include "gameplay/game_loop/player_stats.h"
#include "meta/daily/sticky_factor_config.h"
#include "meta/daily/sticky_factor_popup.h"
#include "meta/shop/shop_item.h"
#include "services/analytics/variable_tracker.h"
#include "services/economy/currency.h"
#include "services/save/save_manager.h"

#include "support/game_test.h"

using namespace Engine;
using Keelhart::Meta::Runtime::Shop::Items::ShopItem;
using Keelhart::Modules::Saving::Runtime::SaveManager;

namespace {

class ShippedShopTest : public GameTest {
protected:
    static ShopItem& Item(const std::string& name)
    {
        ShopItem* item = Resources::Load<ShopItem>("Shop/" + name);
        // Throwing names the missing asset in the test report instead of returning a reference
        // through a null pointer.
        if (item == nullptr) throw std::runtime_error("missing Shop/" + name);
        return *item;
    }
    static int Coins() { return SaveManager::Load("Currency.Coins", 0); }
    static void SetCoins(int count) { SaveManager::Save("Currency.Coins", count); }
};

} // namespace

TEST_F(ShippedShopTest, TheDailyRewardPaysAWeekOfDaysInALoop)
{
    using Core::UI::StickyFactor::StickyFactorPopup;
    ShopItem& daily = *Keelhart::Modules::Meta::Runtime::StickyFactor::StickyFactorConfig::Instance()->Rewards;
    // The chain has one step more than there are products, because a looped chain never sells step
    // 0 while it has further steps.
    EXPECT_EQ(daily.Products.size() + 1, daily.Upgrades.size()) << "a row per day of the cycle";
    EXPECT_TRUE(daily.IsLoopedUpgrades);
    ASSERT_TRUE(StickyFactorPopup::CanShow());
    // Read through the currency, which knows its start balance; `Coins()` would give 0 with
    // nothing saved.
    int start = Resources::Load<Keelhart::Meta::Runtime::Economic::Currencies::Currency>("Currencies/Coins")->Count();
    SceneObject::Create("Daily").AddComponent<StickyFactorPopup>().CollectButton();
    EXPECT_EQ(Coins(), start + 50) << "the first day pays 50 on top of the start balance";
    EXPECT_FALSE(StickyFactorPopup::CanShow());
}

TEST_F(ShippedShopTest, TheShopItemsSellAsAuthored)
{
    ShopItem& damage = Item("TowerDamage");
    SetCoins(99);
    EXPECT_FALSE(damage.CanBuy());
    SetCoins(100);
    EXPECT_TRUE(damage.TryBuy());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(SaveManager::Load("shop.TowerDamage.Upgrades", 0), 1);

    ShopItem& chests = Item("CoinChests");
    SetCoins(100);
    EXPECT_TRUE(chests.TryBuy());
    // The 100 coins are spent and 150 come back, a net gain of 50.
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(SaveManager::Load("shop.CoinChests.m", 0), 1);

    ShopItem& veteran = Item("VeteranBonus");
    Core::Player::PlayerStats::SetWinsCount(4);
    EXPECT_FALSE(veteran.TryBuy()) << "locked";
    EXPECT_FALSE(veteran.TryUnlock());
    // Four wins alone left the item locked; raising this variable to 3 opens it. The purchase then
    // adds 500 to the 150 coins.
    Keelhart::Meta::Runtime::Analytics::VariableTracker::UpdateValue("Level Passed", 3);
    EXPECT_TRUE(veteran.TryUnlock());
    EXPECT_TRUE(veteran.TryBuy());
    EXPECT_EQ(Coins(), 650);
    EXPECT_EQ(Errors(), 0);
}
