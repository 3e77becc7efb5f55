// daily_test.h: the daily reward over a reward item written by the test, on a test clock.
#pragma once

#include "engine/date_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "meta/daily/sticky_factor_popup.h"
#include "services/economy/currency.h"
#include "services/save/save_manager.h"
#include "ui/screens/base_screen.h"

#include <string>

#include "support/game_test.h"

class DailyTest : public GameTest {
protected:
    static constexpr int64_t Day = 86400 * Engine::TicksPerSecond;

    void SetUp() override
    {
        GameTest::SetUp();
        Engine::DateTime::SetClockForTests([this] { return now; });
        // The coins start from nothing, so a balance is the sum of what was collected.
        WriteAsset("Currencies/Coins", R"({"$type": "Keelhart.Meta.Runtime.Economic.Currencies.Currency"})");
    }

    /// Configs/StickyFactorConfig over "Shop/TestDaily": a chain of `steps` steps (step k pays 10 × k
    /// coins for `price` coins) and a row product per day after the first step.
    void WriteRewards(int steps, bool looped, int price = 0, uint32_t seconds = 86400)
    {
        std::string upgrades, products;
        for (int k = 0; k < steps; ++k) {
            upgrades +=
                std::string(k ? "," : "") +
                R"({"_reward": {"$type": "Keelhart.Meta.Runtime.Upgrades.CurrencyUpgradeReward", "Currency": {"$asset": "Currencies/Coins"}, "Count": )" +
                std::to_string(10 * k) +
                R"(}, "_price": {"$type": "Keelhart.Meta.Runtime.Economic.Prices.DifferentTypes.CurrencyPrice", "Currency": {"$asset": "Currencies/Coins"}, "Count": )" +
                std::to_string(price) + "}}";
            if (k > 0)
                products += std::string(k > 1 ? "," : "") +
                            R"({"_price": {"$type": "Keelhart.Meta.Runtime.Economic.Prices.DifferentTypes.Free"}})";
        }
        WriteAsset(
            "Shop/TestDaily",
            R"({"$type": "Keelhart.Meta.Runtime.Shop.Items.ShopItem", "IsUpgradable": true, "IsLoopedUpgrades": )" +
                std::string(looped ? "true" : "false") + R"(, "Upgrades": [)" + upgrades + R"(], "Products": [)" +
                products + "]}");
        WriteAsset(
            "Configs/StickyFactorConfig",
            R"({"$type": "Keelhart.Modules.Meta.Runtime.StickyFactor.StickyFactorConfig", "DelayBetweenNextRewardInSeconds": )" +
                std::to_string(seconds) + R"(, "Rewards": {"$asset": "Shop/TestDaily"}})");
    }
    static int Coins() { return Keelhart::Modules::Saving::Runtime::SaveManager::Load("Currency.Coins", 0); }
    static int Count()
    {
        return Keelhart::Modules::Saving::Runtime::SaveManager::Load(
            Core::UI::StickyFactor::StickyFactorPopup::PREFS_LAST_EARN_COUNT_KEY, -1);
    }
    Core::UI::StickyFactor::StickyFactorPopup& MakePopup()
    {
        return Engine::SceneObject::Create("Daily").AddComponent<Core::UI::StickyFactor::StickyFactorPopup>();
    }

    /// The shipped popup template opened by a screen on a canvas, as the game opens it.
    Core::UI::StickyFactor::StickyFactorPopup& OpenPopup()
    {
        Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
        canvas.AddComponent<Engine::CanvasScaler>();
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject& popups = Engine::SceneObject::Create("Popups");
        popups.GetTransform().SetParent(&canvas.GetTransform());
        auto& rect = popups.AddComponent<Engine::RectTransform>();
        auto& screen = canvas.AddComponent<Core::UI::Screens::Base::BaseScreen>();
        screen.popupsParentToScale = &rect;
        return *screen.OpenPopup<Core::UI::StickyFactor::StickyFactorPopup>();
    }

    int64_t now = Engine::DateTime(2026, 12, 29, 10, 0, 0).Ticks();
};
