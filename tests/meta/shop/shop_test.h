// shop_test.h: shop items built in code, whose steps and products write what they sell to a journal.
#pragma once

#include "meta/shop/shop_item.h"
#include "meta/shop/upgrades.h"
#include "services/economy/prices.h"

#include <string>
#include <vector>

#include "support/game_test.h"

/// The shared journal of the scripted prices and rewards: "pay <n>", "take <n>".
inline std::vector<std::string>& ShopJournal()
{
    static std::vector<std::string> journal;
    return journal;
}

class JournalPrice : public Keelhart::Meta::Runtime::Economic::Prices::Interfaces::IPrice {
public:
    JournalPrice(int number, bool* affordable) : id(number), canBuy(affordable) {}
    bool IsCanBuy() override { return canBuy == nullptr || *canBuy; }
    void Buy() override { ShopJournal().push_back("pay " + std::to_string(id)); }

private:
    int id;
    bool* canBuy;
};

class NumberedUpgrade : public Keelhart::Meta::Runtime::Upgrades::UpgradeReward {
public:
    explicit NumberedUpgrade(int number) : id(number) {}
    void TakeReward() override { ShopJournal().push_back("take " + std::to_string(id)); }
    int id;
};

class OtherUpgrade : public Keelhart::Meta::Runtime::Upgrades::UpgradeReward {};

class JournalReward : public Keelhart::Meta::Runtime::Economic::Rewards::Interfaces::IReward {
public:
    explicit JournalReward(int number) : id(number) {}
    void TakeReward() override { ShopJournal().push_back("take " + std::to_string(id)); }
    int id;
};

class ShopTest : public GameTest {
protected:
    using ShopItem = Keelhart::Meta::Runtime::Shop::Items::ShopItem;

    void SetUp() override
    {
        GameTest::SetUp();
        ShopJournal().clear();
    }

    ShopItem& MakeItem(const std::string& name = "Armor")
    {
        auto& item = static_cast<ShopItem&>(world.AdoptAsset(std::make_unique<ShopItem>()));
        item.SetName(name);
        return item;
    }
    /// A chain of `length` steps; step i costs "pay i" and grants NumberedUpgrade(i).
    ShopItem& MakeChain(int length, bool looped)
    {
        ShopItem& item = MakeItem();
        item.IsUpgradable = true;
        item.IsLoopedUpgrades = looped;
        item.Upgrades.resize(static_cast<size_t>(length));
        for (int i = 0; i < length; ++i) {
            item.Upgrades[static_cast<size_t>(i)].SetPrice(std::make_unique<JournalPrice>(i, &affordable));
            item.Upgrades[static_cast<size_t>(i)].SetReward(std::make_unique<NumberedUpgrade>(i));
        }
        return item;
    }
    /// A multiply item of `count` products; product i costs "pay 10 + i" and grants "take 10 + i".
    ShopItem& MakeMultiply(int count, bool infinite)
    {
        ShopItem& item = MakeItem();
        item.IsMultiply = true;
        item.IsInfinityBuy = infinite;
        item.Products.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            item.Products[static_cast<size_t>(i)].SetPrice(std::make_unique<JournalPrice>(10 + i, &affordable));
            item.Products[static_cast<size_t>(i)].SetReward(std::make_unique<JournalReward>(10 + i));
        }
        return item;
    }
    /// The number of the step or product a product sells (its reward's id); -1 for none.
    static int IdOf(Keelhart::Meta::Runtime::Economic::Products::Interfaces::IProduct* product)
    {
        if (product == nullptr) return -1;
        if (auto* upgrade = dynamic_cast<NumberedUpgrade*>(product->Reward())) return upgrade->id;
        if (auto* reward = dynamic_cast<JournalReward*>(product->Reward())) return reward->id;
        return -2;
    }
    static std::vector<std::string> TakeJournal()
    {
        std::vector<std::string> taken = std::move(ShopJournal());
        ShopJournal().clear();
        return taken;
    }

    bool affordable = true;
};
