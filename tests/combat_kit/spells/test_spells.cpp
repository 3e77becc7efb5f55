/*
 * Reads spell records and the spell config from JSON and checks the values, start spells and
 * recipe expansion that come out. The static helpers build JSON text: recipe entries go into
 * Crafted, its spells go into WriteConfig, and that stores the asset which
 * SpellsConfig::Instance() then answers from. A test with its own config therefore writes it
 * before asking for the instance. The last test writes none and checks the shipped config.
 */
#include "combat_kit/spells/spells_config.h"
#include "engine/serialization/serializer.h"

#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Cobaltine::Weapons;

namespace {

class SpellsTest : public GameTest {
protected:
    /// A spell record read from JSON the way authored assets are.
    static SpellData Spell(const std::string& json)
    {
        // EXPECT is used because ASSERT returns without a value and would not compile here. After
        // a failed read the test therefore goes on with whatever the record holds.
        SpellData spell;
        EXPECT_TRUE(Serializer::FromJson(Json::parse(json), spell, "test spell"));
        return spell;
    }

    /// SpellsConfig with `spells` (JSON list bodies) and the start spells given.
    void WriteConfig(const std::string& startSpells, const std::string& spells)
    {
        // Both arguments are spliced in between the brackets, so several entries need their own
        // commas and an empty string gives an empty list.
        WriteAsset("Configs/SpellsConfig", R"({"$type": "Cobaltine.Weapons.SpellsConfig", "_startSpells": [)" +
                                               startSpells + R"(], "_spells": [)" + spells + "]}");
    }

    static std::string Crafted(const std::string& name, const std::string& recipes)
    {
        return R"({"name": ")" + name +
               R"(", "_spellData": {"$type": "Cobaltine.Weapons.SimpleSpellData", "_craft": [)" + recipes + "]}}";
    }
    static std::string ViaPickup(const char* element)
    {
        return std::string(R"({"_mode": {"$type": "Cobaltine.Weapons.CraftViaPickup", "PickupType": ")") + element +
               R"("}})";
    }
    // The index is a position in the config's _spells list, so reordering the Crafted calls in a
    // test changes what its recipes mean.
    static std::string ViaSpell(int index)
    {
        return R"({"_mode": {"$type": "Cobaltine.Weapons.CraftViaSpell", "SpellIndex": )" + std::to_string(index) +
               "}}";
    }
};

} // namespace

TEST_F(SpellsTest, StatsKeepTheirDefaultsAndReadMillisecondsAsSeconds)
{
    StatBase defaults;
    // The circular distance and the box are separate stats with separate defaults: 10 for the
    // float, while the box is zero.
    EXPECT_EQ(defaults.ScaleMultiplay(), 1.0f);
    EXPECT_EQ(defaults.CircularDistance(), 10.0f);
    EXPECT_EQ(defaults.CubicDistanceOffset(), Vector2(0.0f, 2.5f));
    EXPECT_EQ(defaults.Distance(), Vector2(0.0f, 0.0f));

    SpellData steam = Spell(R"({"name": "Steam", "_mainType": "Fire", "_isActivateSpell": true,
      "_spellData": {"$type": "Cobaltine.Weapons.SteamData", "_disposeTime": 2.5,
        "_stats": {"_damage": 4, "_shotDelayInMiliSecond": 250, "_distance": 3, "_cubicDistance": [2, 6],
                   "_punchForce": 7, "_lifetimeInMilisecond": 1500}}})");
    // The $type in the JSON picks the concrete class, which the cast confirms. The assert ends the
    // test before a null pointer is used.
    auto* data = dynamic_cast<SteamData*>(steam.Data());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(steam.MainType(), PickupType::Fire);
    EXPECT_TRUE(steam.IsActivateSpell());
    EXPECT_FALSE(steam.IsInfinityAmmo());
    EXPECT_FLOAT_EQ(data->Stats().ShotDelay(), 0.25f);
    EXPECT_FLOAT_EQ(data->Stats().Lifetime(), 1.5f);
    EXPECT_EQ(data->Stats().Damage(), 4);
    EXPECT_EQ(data->Stats().PunchForce(), 7.0f);
    EXPECT_EQ(data->Stats().CircularDistance(), 3.0f);        // the float
    EXPECT_EQ(data->Stats().Distance(), Vector2(2.0f, 6.0f)); // the box
    EXPECT_EQ(data->DisposeTime(), 2.5f);
    EXPECT_EQ(data->WeaponBaseTemplate(), nullptr);

    SpellData strike = Spell(R"({"_spellData": {"$type": "Cobaltine.Weapons.LightingAirStrikeData",
      "_shotLifetimeInMiliseconds": 750, "_shotsCount": 3}})");
    auto* airStrike = dynamic_cast<LightingAirStrikeData*>(strike.Data());
    ASSERT_NE(airStrike, nullptr);
    EXPECT_FLOAT_EQ(airStrike->ShotLifetime(), 0.75f);
    EXPECT_EQ(airStrike->ShotsCount(), 3);
    EXPECT_EQ(airStrike->Stats().ScaleMultiplay(), 1.0f);

    SpellData impulse = Spell(R"({"_spellData": {"$type": "Cobaltine.Weapons.CirculImpulsData",
      "_sizeMultiplyOverLifetime": {"keys": [[0, 1], [1, 3]]}}})");
    auto* circle = dynamic_cast<CirculImpulsData*>(impulse.Data());
    ASSERT_NE(circle, nullptr);
    // The curve rises from 1 at time 0 to 3 at time 1, so halfway it gives 2.
    EXPECT_FLOAT_EQ(circle->SizeMultiplyOverLifetime().Evaluate(0.5f), 2.0f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SpellsTest, TheFirstStartSpellOfAnElementWinsAndAMissingOneIsAnError)
{
    WriteConfig(R"({"name": "Splash", "_mainType": "Water"}, {"name": "Spark", "_mainType": "Lighting"},
                   {"name": "Wave", "_mainType": "Water"})",
                "");
    const SpellsConfig& config = *SpellsConfig::Instance();
    // Splash and Wave are both Water; the one listed earlier is returned.
    EXPECT_EQ(config.GetStartSpell(PickupType::Water).Name(), "Splash");
    EXPECT_EQ(config.GetStartSpell(PickupType::Lighting).Name(), "Spark");
    try {
        config.GetStartSpell(PickupType::Fire);
        FAIL() << "expected no fire start spell";
    } catch (const std::runtime_error& error) {
        // The whole message is compared byte by byte, so this literal and the thrown text must
        // stay in the same encoding.
        EXPECT_EQ(std::string(error.what()), "базовый спелл для пикапа Fire");
    }
}

TEST_F(SpellsTest, RecipesExpandToTheirBasicElements)
{
    // 0 Water, 1 Fire, 2 Steam = Water + Fire, 3 Storm = Steam + Steam, 4 Loop = itself + Fire.
    WriteConfig("", Crafted("Water", ViaPickup("Water")) + ", " + Crafted("Fire", ViaPickup("Fire")) + ", " +
                        Crafted("Steam", ViaSpell(0) + ", " + ViaSpell(1)) + ", " +
                        Crafted("Storm", ViaSpell(2) + ", " + ViaSpell(2)) + ", " +
                        Crafted("Loop", ViaSpell(4) + ", " + ViaPickup("Fire")));
    struct Case {
        int spell;
        std::vector<PickupType> elements;
    };
    using enum PickupType;
    // Repeats and order are kept: Storm expands Steam twice, giving Water, Fire, Water, Fire.
    // Loop's first recipe opens Loop once more, where the self reference yields nothing and the
    // pickup yields Fire; its second recipe adds the other Fire.
    const Case cases[] = {
        {2, {Water, Fire}}, {3, {Water, Fire, Water, Fire}}, {4, {Fire, Fire}}, // the inner Loop adds nothing more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("spell " + std::to_string(c.spell));
        std::vector<PickupType> elements;
        for (const SpellCraft& recipe : SpellsConfig::Instance()->Spells()[size_t(c.spell)].Data()->Craft())
            for (PickupType element : recipe.GetBasicElements())
                elements.push_back(element);
        EXPECT_EQ(elements, c.elements);
    }
    // Only Loop is circular, and its cycle is reported a single time. Storm reaching Steam twice
    // is no cycle.
    EXPECT_EQ(log.Count(LogLevel::Warning, "leads back"), 1);

    // A recipe with no mode set expands to nothing and does not throw.
    EXPECT_TRUE(SpellCraft().GetBasicElements().empty());
    SpellCraft outside;
    outside.SetMode(std::make_shared<CraftViaSpell>());
    // The config holds spells 0 to 4, so 9 lies past the end and must throw.
    static_cast<CraftViaSpell*>(outside.Mode())->SpellIndex = 9;
    EXPECT_THROW(outside.GetBasicElements(), std::out_of_range);
}

TEST_F(SpellsTest, TheShippedArsenalHasAStartSpellPerElement)
{
    const SpellsConfig& config = *SpellsConfig::Instance();
    for (PickupType element : {PickupType::Water, PickupType::Fire, PickupType::Lighting})
        EXPECT_EQ(config.GetStartSpell(element).MainType(), element);
    EXPECT_EQ(Errors() + log.Count(LogLevel::Warning), 0);
}
