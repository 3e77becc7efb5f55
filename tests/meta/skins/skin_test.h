// skin_test.h: GameTest with two visual variants, `count` skins with a look for each, and a
// SkinsConfig over them.
#pragma once

#include "meta/skins/skins_manager.h"
#include "services/economy/currency.h"
#include "services/visuals/visual_manager.h"

#include <string>

#include "support/game_test.h"

// Tests work on JSON assets written here and loaded through the normal resource calls, so parsing
// and references between assets are covered too. A test that needs other skins calls WriteSkins
// again, before the code under test reads the configuration.
class SkinTest : public GameTest {
protected:
    using SkinData = Keelhart::Meta::Runtime::Skins::Configuration::SkinData;
    using SkinsManager = Core::Meta::Skins::SkinsManager;
    using SkinsConfig = Keelhart::Modules::Meta::Runtime::Skins::Configuration::SkinsConfig;
    using VisualData = Keelhart::Modules::Visual::Runtime::VisualData;

    void SetUp() override
    {
        GameTest::SetUp();
        for (const char* visual : {"Day", "Night"})
            WriteAsset(std::string("TestSkins/Visuals/") + visual,
                       R"({"$type": "Keelhart.Modules.Visual.Runtime.VisualData"})");
        // Day is the visual selected from the start, so a skin index resolves to its Day look
        // until a test selects Night.
        WriteAsset("Configs/VisualConfig", R"({"$type": "Keelhart.Modules.Visual.Runtime.VisualConfig",
            "_allVisualVatiantsInGame": [{"$asset": "TestSkins/Visuals/Day"}, {"$asset": "TestSkins/Visuals/Night"}],
            "_selectedFromStart": {"$asset": "TestSkins/Visuals/Day"}})");
        WriteAsset("TestSkins/Gold", R"({"$type": "Keelhart.Meta.Runtime.Economic.Currencies.Currency"})");
        // The default is four skins with index 0 as the start skin.
        WriteSkins(4, 0);
    }

    /// Skins "Skin<i>Day" and "Skin<i>Night" for i below `count`, costing 100 × i gold; entry
    /// `nightless` (if any) has no night look.
    void WriteSkins(int count, int startIndex, int nightless = -1)
    {
        if (auto* loaded = SkinsConfig::Instance().Get()) Engine::DestroyImmediate(loaded); // read the new file
        std::string entries;
        for (int i = 0; i < count; ++i) {
            std::string pairs;
            for (const char* visual : {"Day", "Night"}) {
                // The entry is kept with just its Day pair, so the indexes of the entries after it
                // do not shift.
                if (i == nightless && std::string(visual) == "Night") continue;
                const std::string name = Skin(i, visual);
                // Both looks of a skin carry the same price: skin 0 costs 0 and skin 6 costs 600
                // in either visual.
                WriteAsset("TestSkins/" + name, R"({"$type": "Keelhart.Meta.Runtime.Skins.Configuration.SkinData",
                    "Icon": {"texture": "Icons/)" + name +
                                                    R"("}, "ShopDefaultPrice": {"$type":
                    "Keelhart.Meta.Runtime.Economic.Prices.DifferentTypes.CurrencyPrice",
                    "Currency": {"$asset": "TestSkins/Gold"}, "Count": )" +
                                                    std::to_string(100 * i) + "}}");
                // The separator is added before every pair but the first, which keeps the JSON
                // list valid. The entries below are joined the same way.
                pairs += std::string(pairs.empty() ? "" : ", ") + R"({"Visual": {"$asset": "TestSkins/Visuals/)" +
                         visual + R"("}, "Skin": {"$asset": "TestSkins/)" + name + R"("}})";
            }
            entries += std::string(entries.empty() ? "" : ", ") + R"({"SkinVariantsByVisual": [)" + pairs + "]}";
        }
        // Written after the skin files it refers to. Look files from an earlier call with a larger
        // count may remain, but the configuration lists just the entries built in this call.
        WriteAsset(
            "Configs/SkinsConfig",
            R"({"$type": "Keelhart.Modules.Meta.Runtime.Skins.Configuration.SkinsConfig", "UnlockFromStartIndex": )" +
                std::to_string(startIndex) + R"(, "UnlockedSkinsByGameProgress": [)" + entries + "]}");
    }

    // Builds the shared name of file and asset, for example "Skin2Night" for index 2 and "Night".
    static std::string Skin(int index, const std::string& visual) { return "Skin" + std::to_string(index) + visual; }
    static SkinData* Look(int index, const std::string& visual)
    {
        return Engine::Resources::Load<SkinData>("TestSkins/" + Skin(index, visual));
    }
    static VisualData* Visual(const std::string& name)
    {
        return Engine::Resources::Load<VisualData>("TestSkins/Visuals/" + name);
    }
    // The result is dereferenced directly, so SetUp must have written the asset before this is
    // called.
    static Keelhart::Meta::Runtime::Economic::Currencies::Currency& Gold()
    {
        return *Engine::Resources::Load<Keelhart::Meta::Runtime::Economic::Currencies::Currency>("TestSkins/Gold");
    }
    // A missing look becomes the text "null", so lists with gaps can be compared as plain strings.
    static std::string NameOf(const Engine::Object* object) { return object ? object->GetName() : "null"; }
};
