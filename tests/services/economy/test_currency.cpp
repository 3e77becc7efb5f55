/*
 * Tests currency assets in three forms: one kept in Prefs, one that also has a cap, and one that
 * lives in memory only. Each takes its first balance from StartCount or from the store, and
 * SetCount applies the limits of its form before it saves and reports the change. CountChanged
 * carries the difference, not the new balance, and the fixture collects those differences in
 * order. The last test reads the configuration that ships with the game.
 */
#include "engine/prefs/prefs.h"
#include "services/economy/currency.h"
#include "services/economy/currency_config.h"

#include <climits>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Meta::Runtime::Economic::Currencies;

namespace {

class CurrencyTest : public GameTest {
protected:
    // The fields are raw JSON put into the object as they stand, so callers pass their own quotes
    // and commas and at least one field.
    template <class C = Currency> C& Load(const std::string& name, const std::string& fields)
    {
        WriteAsset("Currencies/" + name,
                   "{\"$type\": \"" + TypeRegistry::Main().Find<C>()->GetFullName() + "\", " + fields + "}");
        C* currency = Resources::Load<C>("Currencies/" + name);
        EXPECT_NE(currency, nullptr);
        return *currency;
    }
    // Every CountChanged of `currency` lands in `changes`.
    void Record(Currency& currency)
    {
        currency.CountChanged.Add(CurrencyDifferentChange(this, &CurrencyTest::OnChanged));
    }
    void OnChanged(int different) { changes.push_back(different); }
    std::vector<int> changes;
};

} // namespace

TEST_F(CurrencyTest, StartsFromStartCountAndSavesUnderItsName)
{
    Currency& coins = Load("Coins", "\"StartCount\": 100");
    EXPECT_EQ(coins.PrefsKey(), "Currency.Coins");
    EXPECT_EQ(coins.Count(), 100);
    // Loading alone stores nothing; the key appears with the first SetCount.
    EXPECT_FALSE(Prefs::HasKey("Currency.Coins"));
    Record(coins);

    coins.SetCount(250);
    EXPECT_EQ(Prefs::GetInt("Currency.Coins", -1), 250);
    coins.SetCount(-5);
    EXPECT_EQ(coins.Count(), 0) << "never below 0";
    // The differences are taken after clamping: 100 to 250 is 150, and asking for -5 goes from 250
    // to 0, which is -250 and not -255.
    EXPECT_EQ(changes, (std::vector<int>{150, -250}));

    // A fresh asset reads the stored balance, not its StartCount.
    Prefs::SetInt("Currency.Coins", 42);
    // Without this the loaded asset, still holding 0, would stand in the way of reading the new
    // stored value.
    DestroyImmediate(&coins);
    Currency* reloaded = Resources::Load<Currency>("Currencies/Coins");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->Count(), 42);
}

TEST_F(CurrencyTest, ALimitedCurrencyStopsAtItsCap)
{
    auto& energy = Load<LimitedCurrency>("Energy", "\"StartCount\": 8, \"MaxCount\": 10");
    Record(energy);
    // Asks for 13 and gets 10, so the reported change is 2 and not 5; the next call goes from 10
    // to 0.
    energy.SetCount(energy.Count() + 5);
    EXPECT_EQ(energy.Count(), 10);
    energy.SetCount(-3);
    EXPECT_EQ(energy.Count(), 0);
    EXPECT_EQ(changes, (std::vector<int>{2, -10}));
}

TEST_F(CurrencyTest, ARuntimeCurrencyLivesInMemoryAndIsNotClamped)
{
    auto& tokens = Load<RuntimeCurrency>("Tokens", "\"StartCount\": 3");
    Record(tokens);
    tokens.SetCount(-2);
    EXPECT_EQ(tokens.Count(), -2);
    EXPECT_EQ(changes, (std::vector<int>{-5}));
    EXPECT_FALSE(Prefs::HasKey("Currency.Tokens"));
}

TEST_F(CurrencyTest, ChangesSaturateInsteadOfWrapping)
{
    auto& tokens = Load<RuntimeCurrency>("Tokens", "\"StartCount\": -2000000000");
    Record(tokens);
    tokens.SetCount(2000000000);
    // The true difference is 4000000000, which does not fit in an int, so it is reported as
    // INT_MAX.
    EXPECT_EQ(changes, (std::vector<int>{INT_MAX}));
}

TEST_F(CurrencyTest, TheShippedConfigurationListsTheCoins)
{
    const Ref<CurrencyConfig>& config = CurrencyConfig::Instance();
    ASSERT_TRUE(config);
    ASSERT_EQ(config->UsedInGame.size(), 1u);
    ASSERT_TRUE(config->UsedInGame[0]);
    EXPECT_EQ(config->UsedInGame[0]->PrefsKey(), "Currency.Coins");
    EXPECT_EQ(Errors(), 0);
}
