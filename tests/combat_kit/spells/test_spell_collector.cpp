/*
 * Checks how a SpellCollector turns collected elements into a held weapon, passes firing on to it,
 * replaces it when it runs out and handles activated spells. The fixture writes a five-spell
 * config and a player template, then subscribes to the collector's events and appends each one to
 * a single string. A test can therefore compare a whole sequence, including its order, in one
 * expectation. Events() empties that string as it returns it, so an expectation covers only what
 * happened since the previous call. Recipes refer to other spells by position in _spells, which
 * makes the order of that list part of the test data.
 */
#include "combat_kit/spells/spell_collector.h"

#include <optional>
#include <string>
#include <vector>

#include "support/spell_kit_test.h"

using namespace Engine;
using namespace Cobaltine::Weapons;
using Core::Damagables::Damageable;

namespace {

/// A weapon that only counts what the collector asks of it.
class TestWeapon final : public WeaponBase {
    ENG_OBJECT(TestWeapon, WeaponBase)
public:
    // Elements handed over as synergies, in the order in which they arrived.
    std::vector<PickupType> synergies;
    int starts = 0;
    int ends = 0;
    int endUses = 0;

    // Gives null when the attached spell data is not a SimpleSpellData, and SetStartBulletCount
    // turns that into 0 bullets. With the fixture's spells the start count is 3, or 1 for Bomb.
    const StatBase* BaseStats() const override
    {
        const auto* data = SpellDataAs<SimpleSpellData>("SimpleSpellData");
        return data != nullptr ? &data->Stats() : nullptr;
    }
    int SetStartBulletCount() const override { return BaseStats() != nullptr ? BaseStats()->BulletCount() : 0; }
    void AddSynergySpell(PickupType type) override { synergies.push_back(type); }
    void OnEndUse() override { ++endUses; }

protected:
    // The hooks only count, so the tests bring about running out of bullets themselves by calling
    // SetBulletCount.
    void OnStartShot() override { ++starts; }
    void OnEndShot() override { ++ends; }
};

// Gives each test a new player with one collector and an event log. The subscribed handlers
// capture the fixture, so they are valid only as long as it lives.
class SpellCollectorTest : public SpellKitTest {
protected:
    void SetUp() override
    {
        SpellKitTest::SetUp();
        // Templates name the weapon class by this string, so it has to be registered before one of
        // them is loaded.
        TypeRegistry::Main().Register<TestWeapon>("Tests.TestWeapon");
        WriteAsset("Templates/TestGun", WeaponTemplate("Tests.TestWeapon"));
        // Spells: 0 Flame (Fire), 1 Splash (Water), 2 Steam (Flame + Splash), 3 Geyser (Steam + Water),
        // 4 Bomb (Fire, activated).
        WriteAsset("Configs/SpellsConfig", R"({"$type": "Cobaltine.Weapons.SpellsConfig",
            "_startSpells": [)" + Simple("Flame", "Fire", Pickup("Fire")) +
                                               ", " + Simple("Splash", "Water", Pickup("Water")) + R"(],
            "_spells": [)" + Simple("Flame", "Fire", Pickup("Fire")) +
                                               ", " + Simple("Splash", "Water", Pickup("Water")) + ", " +
                                               Simple("Steam", "Water", Via(0) + ", " + Via(1)) + ", " +
                                               Simple("Geyser", "Water", Via(2) + ", " + Pickup("Water")) + ", " +
                                               Bomb() + "]}");
        // The collector is wired by id: 2 is the Damageable on the same object and 4 is the
        // transform of the child "hand", under which held weapons are placed.
        WriteAsset("Templates/Player", R"({"$type": "Engine.Template", "root": {"name": "player",
            "components": [{"$type": "Core.Damagables.Damageable", "$id": 2, "_team": "Player", "_maxHp": 10},
                           {"$type": "Cobaltine.Weapons.SpellCollector", "damageable": {"$ref": 2},
                            "_weaponParent": {"$ref": 4}}],
            "children": [{"name": "hand", "transform": {"$id": 4}}]}})");
        collector = Resources::Load<Template>("Templates/Player")->Instantiate()->GetComponent<SpellCollector>();
        ASSERT_NE(collector, nullptr);
        // The handlers are added after the player exists, so events raised while it is
        // instantiated are not in the log.
        collector->OnTakePickup.Add([this](PickupType type) { Note("take " + EnumName(type)); });
        collector->OnRemovePickup.Add([this](PickupType type) { Note("drop " + EnumName(type)); });
        collector->OnWeaponChange.Add([this](WeaponBase* weapon) { Note("weapon " + SpellOf(weapon)); });
        collector->OnSetActiveSpell.Add([this](WeaponBase* weapon) { Note("active " + SpellOf(weapon)); });
        collector->OnShot.Add([this](bool on) { Note(on ? "firing" : "stopped"); });
        // Logged as "bullets" because a changed bullet count is enough to raise it: the run-out
        // test calls SetBulletCount(2) and gets this entry without a shot.
        collector->OnWeaponShot.Add([this] { Note("bullets"); });
    }

    // One entry of a _craft list that asks for a collected element. It carries no comma, so
    // callers that need several entries join them with ", ".
    static std::string Pickup(const char* element)
    {
        return std::string(R"({"_mode": {"$type": "Cobaltine.Weapons.CraftViaPickup", "PickupType": ")") + element +
               R"("}})";
    }
    // A recipe entry that asks for another spell, given by its index in _spells. Steam uses Via(0)
    // and Via(1), that is Flame and Splash, so inserting a spell before them would change its
    // recipe.
    static std::string Via(int index)
    {
        return R"({"_mode": {"$type": "Cobaltine.Weapons.CraftViaSpell", "SpellIndex": )" + std::to_string(index) +
               "}}";
    }
    // `recipes` is pasted between the brackets of _craft and has to be one or more comma-separated
    // entries. The weapon gets 3 bullets, so a test can lower the count once without emptying it.
    static std::string Simple(const char* name, const char* element, const std::string& recipes)
    {
        return std::string(R"({"name": ")") + name + R"(", "_mainType": ")" + element +
               R"(", "_spellData": {"$type": "Cobaltine.Weapons.SimpleSpellData",
                 "_weaponBaseTemplate": {"$asset": "Templates/TestGun"}, "_stats": {"_bulletCount": 3},
                 "_craft": [)" +
               recipes + "]}}";
    }
    // Needs one Fire, exactly like Flame, and comes last in _spells. That overlap lets the tests
    // tell a search that takes the last match from one that takes the first.
    static std::string Bomb()
    {
        return R"({"name": "Bomb", "_mainType": "Fire", "_isActivateSpell": true, "_spellData": {
            "$type": "Cobaltine.Weapons.SimpleSpellData", "_weaponBaseTemplate": {"$asset": "Templates/TestGun"},
            "_stats": {"_bulletCount": 1}, "_craft": [)" +
               Pickup("Fire") + "]}}";
    }

    // A null weapon becomes the word "null", so the log also shows when a weapon was taken away.
    static std::string SpellOf(WeaponBase* weapon)
    {
        return weapon != nullptr ? weapon->AttachedSpell().Name() : "null";
    }
    void Note(const std::string& what) { events += (events.empty() ? "" : ", ") + what; }
    // Returns the log and leaves it empty. A bare call to Events() is used to throw away entries
    // from the preparation of a test.
    std::string Events() { return std::exchange(events, {}); }
    // The result is null both when nothing is held and when the held weapon is of another class.
    TestWeapon* Held() const { return dynamic_cast<TestWeapon*>(collector->SelectedWeaponBase()); }
    // Returns a reference into the config's own list, not a copy. An unknown name throws, which
    // fails the test at the lookup.
    const SpellData& SpellNamed(const std::string& name) const
    {
        for (const SpellData& spell : SpellsConfig::Instance()->Spells())
            if (spell.Name() == name) return spell;
        throw std::logic_error("no spell " + name);
    }

    SpellCollector* collector = nullptr;
    std::string events;
};

} // namespace

TEST_F(SpellCollectorTest, TheFirstElementDecidesTheHeldWeaponAndLaterOnesBecomeSynergies)
{
    collector->TakePickup(PickupType::Fire);
    // Bomb can be made from one Fire too, yet it is Flame that ends up in the hand.
    EXPECT_EQ(Events(), "take Fire, weapon Flame");
    TestWeapon* first = Held();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform().GetParent()->GetName(), "hand");
    EXPECT_EQ(first->AttachedDamageable(), collector->damageable.Get());
    EXPECT_EQ(first->BulletCount(), 3) << "started";
    // In these tests LocalTear is the number of elements beyond the first: 0 after one pickup, 1
    // after two, and 0 again once the collection is empty.
    EXPECT_EQ(collector->LocalTear(), 0);

    collector->TakePickup(PickupType::Water);
    EXPECT_EQ(Events(), "take Water, weapon Flame");
    TestWeapon* second = Held();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "rebuilt";
    // The old weapon can still be read here because its destruction is only queued and no step has
    // run since.
    EXPECT_EQ(first->endUses, 1);
    EXPECT_TRUE(first->GetSceneObject().IsDestroyQueued());
    // Flame's recipe has one entry, which accounts for the first element. Of {Fire, Water} that
    // leaves Water to be passed to the new weapon.
    EXPECT_EQ(second->synergies, std::vector<PickupType>{PickupType::Water}) << "1 recipe < 2 elements";
    EXPECT_EQ(collector->LocalTear(), 1);
    EXPECT_TRUE(collector->IsDefaultSpell());
}

TEST_F(SpellCollectorTest, WithAutoChangeOffPickupsAreOnlyCollected)
{
    // With the flag off the pickups still raise their events and are still stored, but no weapon
    // is built and no weapon event appears.
    collector->SetIsAutoChangeWeapon(false);
    collector->TakePickup(PickupType::Fire);
    collector->TakePickup(PickupType::Water);
    EXPECT_EQ(Events(), "take Fire, take Water");
    EXPECT_EQ(collector->SelectedWeaponBase(), nullptr);
    EXPECT_EQ(collector->Spells().size(), 2u);
}

TEST_F(SpellCollectorTest, FiringStartsAndStopsOnceAndSurvivesAWeaponChange)
{
    collector->StartUse();
    EXPECT_EQ(Events(), "") << "nothing to fire yet";
    collector->TakePickup(PickupType::Fire);
    Events();
    // "firing" is announced by this call, so the earlier StartUse without a weapon left no firing
    // state behind. The repeated call adds neither a second event nor a second start.
    collector->StartUse();
    collector->StartUse();
    EXPECT_EQ(Events(), "firing");
    EXPECT_EQ(Held()->starts, 1);
    collector->TakePickup(PickupType::Water);
    // The order matters to listeners: firing is announced before the weapon change, so by the time
    // OnWeaponChange arrives the collector is already firing again.
    EXPECT_EQ(Events(), "take Water, firing, weapon Flame") << "the new weapon fires at once";
    EXPECT_TRUE(Held()->IsShot());
    collector->EndUse();
    collector->EndUse();
    EXPECT_EQ(Events(), "stopped");
    EXPECT_FALSE(Held()->IsShot());
}

TEST_F(SpellCollectorTest, AWeaponThatRunsOutIsAnnouncedUnlessANewOneFollows)
{
    struct Case {
        const char* name;
        std::vector<PickupType> pickups; // collected before; none: a start spell set directly
        bool autoChange;
        const char* events;    // after the count reaches 0 while firing
        const char* heldAfter; // spell of the held weapon afterwards, "" for none
    };
    using enum PickupType;
    // When Flame runs out with {Fire, Water} collected, Fire is dropped and Splash is built from
    // the remaining Water, so neither "stopped" nor "weapon null" may appear. With auto change off
    // Water stays collected, but nothing is built from it and the end is announced. The case
    // without elements has no "drop" entry, because a start spell set directly adds nothing to the
    // collection.
    const Case cases[] = {
        {"one element: removed loudly", {Fire}, true, "stopped, drop Fire, weapon null, bullets", ""},
        {"two elements: rebuilt from the next, silently",
         {Fire, Water},
         true,
         "drop Fire, bullets, firing, weapon Splash",
         "Splash"},
        {"no element: still announced", {}, true, "stopped, weapon null, bullets", ""},
        {"two elements, auto change off: announced",
         {Fire, Water},
         false,
         "stopped, drop Fire, weapon null, bullets",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case ends with Water collected and the collector still firing. Both have to
        // be cleared, or the next case would start with an extra element and its StartUse would
        // change nothing.
        collector->RemoveAllSpells();
        collector->EndUse();
        for (PickupType type : c.pickups)
            collector->TakePickup(type);
        if (c.pickups.empty()) collector->SetStartSpell(PickupType::Fire);
        // The flag is set only after the pickups. Were it off earlier, they would build no weapon
        // and Held() would be null below.
        collector->SetIsAutoChangeWeapon(c.autoChange);
        collector->StartUse();
        Events();
        // Going from 3 to 2 is an ordinary change and is merely reported. The drop to 0 further
        // down is what makes the collector give up the weapon.
        Held()->SetBulletCount(2);
        EXPECT_EQ(Events(), "bullets");
        Held()->SetBulletCount(0);
        EXPECT_EQ(Events(), c.events);
        EXPECT_EQ(collector->SelectedWeaponBase() ? collector->SelectedWeaponBase()->AttachedSpell().Name() : "",
                  c.heldAfter);
        // The next case needs auto change on for its pickups. If it is on already, this may
        // rebuild the held weapon, which the clearing at the top of the loop removes again.
        collector->SetIsAutoChangeWeapon(true);
        Step();
    }
}

TEST_F(SpellCollectorTest, AnActivatedSpellNeedsAHeldWeaponAndEndsWithItsLastBullet)
{
    collector->SelectSpell(SpellNamed("Bomb"));
    // The refusal is a logged error, not an exception, and it is found by part of its text, so
    // rewording that message breaks this line.
    EXPECT_EQ(log.Count(LogLevel::Error, "needs a held weapon"), 1);
    EXPECT_EQ(collector->ActivatedSpell(), nullptr);

    collector->TakePickup(PickupType::Fire);
    TestWeapon* held = Held();
    Events();
    collector->SelectSpell(SpellNamed("Bomb"));
    EXPECT_EQ(Events(), "weapon Flame, active Bomb") << "the held weapon is rebuilt from its start spell first";
    EXPECT_NE(Held(), held);
    auto* bomb = dynamic_cast<TestWeapon*>(collector->ActivatedSpell());
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->BulletCount(), 1);
    collector->InvokeActivatedSpell();
    EXPECT_EQ(bomb->starts, 1);

    // No "bullets" entry is expected: the count of the activated weapon is not reported through
    // OnWeaponShot, which here speaks for the held weapon only.
    bomb->SetBulletCount(0);
    EXPECT_EQ(Events(), "active null");
    EXPECT_EQ(collector->ActivatedSpell(), nullptr);
    EXPECT_TRUE(bomb->GetSceneObject().IsDestroyQueued());
    EXPECT_NE(collector->SelectedWeaponBase(), nullptr) << "the held weapon stays";
}

TEST_F(SpellCollectorTest, TurningAutoChangeOnWhileOnReselectsOnlyWhenThereIsSomethingToReselect)
{
    // Auto change is on from the beginning, so this call sets it to the value it already has.
    collector->SetIsAutoChangeWeapon(true);
    EXPECT_EQ(Events(), "") << "nothing collected: nothing happens";
    EXPECT_EQ(collector->SelectedWeaponBase(), nullptr);
    EXPECT_EQ(Errors(), 0);

    collector->TakePickup(PickupType::Water);
    TestWeapon* held = Held();
    Events();
    // The same call with one element collected does have an effect: the weapon is built anew,
    // although spell and flag are unchanged.
    collector->SetIsAutoChangeWeapon(true);
    EXPECT_EQ(Events(), "weapon Splash");
    EXPECT_NE(Held(), held);
    collector->SetIsAutoChangeWeapon(false);
    collector->SetIsAutoChangeWeapon(true); // off → on: no re-selection
    EXPECT_EQ(Events(), "");
}

TEST_F(SpellCollectorTest, RemovingEverythingDropsEachElementAndTheWeapon)
{
    collector->TakePickup(PickupType::Fire);
    collector->TakePickup(PickupType::Water);
    collector->StartUse();
    Events();
    collector->RemoveAllSpells();
    // Elements are dropped in the order they were collected, and only then does firing stop and
    // the weapon go.
    EXPECT_EQ(Events(), "drop Fire, drop Water, stopped, weapon null");
    EXPECT_TRUE(collector->Spells().empty());
    EXPECT_EQ(collector->LocalTear(), 0);
    collector->RemoveSpell(false);
    EXPECT_EQ(Events(), "") << "nothing left to remove";
}

TEST_F(SpellCollectorTest, FindUsingSpellPicksTheLastSpellTheCollectionCanMake)
{
    // Taken by reference because the loop below compares addresses: the returned pointer has to
    // point into this very list at the reported index.
    const std::vector<SpellData>& spells = SpellsConfig::Instance()->Spells();
    struct Case {
        std::vector<PickupType> collected;
        const char* found; // "" for none
    };
    using enum PickupType;
    // The order of the elements does not matter here: {Water, Fire} allows Splash at index 1 and
    // Bomb at index 4, and the later one wins. A second Water adds nothing, since Geyser also
    // needs Steam.
    const Case cases[] = {
        {{Fire}, "Bomb"},    // Flame and Bomb qualify; the last wins
        {{Water}, "Splash"}, // Steam and Geyser need a crafted spell in use
        {{Water, Fire}, "Bomb"}, {{Water, Water}, "Splash"}, {{Lighting}, ""}, {{}, ""},
    };
    for (const Case& c : cases) {
        // Declared anew for each case, so an index left from an earlier match cannot satisfy the
        // check for a case that finds nothing.
        std::optional<int> index;
        const SpellData* spell = collector->FindUsingSpell(nullptr, c.collected, spells, index);
        EXPECT_EQ(spell ? spell->Name() : "", c.found);
        EXPECT_EQ(index.has_value(), spell != nullptr);
        if (spell) {
            EXPECT_EQ(&spells[size_t(*index)], spell);
        }
    }
    // Preset to a value so the test can see that SimpleFindUsingSpell clears it. With the same
    // {Water, Fire} that gave Bomb above, this search goes by the first element and gives Splash.
    std::optional<int> index = 7;
    EXPECT_EQ(collector->SimpleFindUsingSpell({Water, Fire}, index)->Name(), "Splash");
    EXPECT_FALSE(index.has_value());
    EXPECT_EQ(collector->SimpleFindUsingSpell({}, index), nullptr);
}
