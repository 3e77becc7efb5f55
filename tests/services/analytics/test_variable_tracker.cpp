/*
 * Exercises per-key statistics that hold a current, highest, added and reduced value, either as
 * int or as float. Values enter through UpdateValue, AddValue, a tracked change event or a
 * CurrencyTracker component, and are read back through TryGetData, a TrackingVariable reference or
 * the JSON kept in Prefs under "Analytics." plus the key. VariableTracker is used through static
 * calls, so Reset plays the part of a process restart while the stored records stay. Tests that
 * need other switches write the config asset before their first tracker call.
 */
#include "engine/prefs/prefs.h"
#include "services/analytics/analytics_extensions.h"
#include "services/analytics/currency_tracker.h"
#include "services/analytics/tracking_variable.h"
#include "services/analytics/variable_tracker.h"
#include "services/economy/currency.h"

#include <climits>
#include <cmath>
#include <stdexcept>
#include <variant>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Core::Meta::Analytics;
using Keelhart::Meta::Runtime::Analytics::TrackingVariable;
using Keelhart::Meta::Runtime::Analytics::VariableTracker;
using Keelhart::Meta::Runtime::Economic::Currencies::Currency;

namespace {

class VariableTrackerTest : public GameTest {
protected:
    // Both flags are spliced in as JSON literals. Tests that skip this call expect tracking and
    // auto save to be on.
    void UseConfig(bool tracking, bool autoSave)
    {
        WriteAsset("Configs/AnalyticsConfig",
                   std::string(R"({"$type": "Core.Meta.Analytics.AnalyticsConfig", "EnableVariableTracking": )") +
                       (tracking ? "true" : "false") + ", \"_isAutoSave\": " + (autoSave ? "true" : "false") + "}");
    }
    // A missing key is a non-fatal failure, so the caller still gets a record to compare and its
    // own checks print as well.
    static VariableData Get(const std::string& key)
    {
        VariableData data;
        EXPECT_TRUE(VariableTracker::TryGetData(key, data)) << key;
        return data;
    }
    // Current, max, added and reduced of the record's own kind.
    static std::vector<double> Values(const VariableData& data)
    {
        // Widening int or float to double loses nothing, so INT_MIN and INT_MAX can be compared
        // exactly in the same vector type as the fractions.
        if (data.Type == TrackingVariableType::Int)
            return {double(data.CurrentIntValue), double(data.MaxIntValue), double(data.AddIntValue),
                    double(data.ReducedIntValue)};
        return {data.CurrentFloatValue, data.MaxFloatValue, data.AddFloatValue, data.ReducedFloatValue};
    }
};

} // namespace

TEST_F(VariableTrackerTest, UpdatesAndAdditionsKeepCurrentMaxAddedAndReduced)
{
    using Step = std::variant<int, float>;
    struct Case {
        const char* name;
        bool add; // AddValue instead of UpdateValue
        // The variant keeps each step an int or a float, and that type alone decides which kind of
        // record the tracker makes.
        std::vector<Step> steps;
        TrackingVariableType type;
        std::vector<double> currentMaxAddedReduced;
    };
    // Reduced is stored as a positive amount: Level Passed goes 0, 3, 1, so 3 was added and 2
    // reduced. Score shows saturation: INT_MAX plus 1 stays INT_MAX, adding INT_MIN gives -1, and
    // adding it again stops at INT_MIN. Swing does the same for differences, since a jump between
    // the two limits does not fit in an int and counts as INT_MAX. The fractions are exact in
    // binary, which lets plain equality work.
    const Case cases[] = {
        {"Level Passed", false, {3, 1}, TrackingVariableType::Int, {1, 3, 3, 2}},
        {"Enemy Kills", true, {1, 1, 1, 1, 1, -2}, TrackingVariableType::Int, {3, 5, 5, 2}},
        {"Distance", false, {2.5f, 1.0f}, TrackingVariableType::Float, {1.0f, 2.5f, 2.5f, 1.5f}},
        {"Fuel", true, {0.5f, 0.25f, -1.0f}, TrackingVariableType::Float, {-0.25f, 0.75f, 0.75f, 1.0f}},
        {"Score",
         true,
         {INT_MAX, 1, INT_MIN, INT_MIN},
         TrackingVariableType::Int,
         {INT_MIN, INT_MAX, INT_MAX, INT_MAX}},
        {"Swing", false, {INT_MAX, INT_MIN, INT_MAX}, TrackingVariableType::Int, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
    };
    for (const Case& c : cases) {
        // The generic lambda sees the value with its static type, so overload resolution picks the
        // int or the float version of the call.
        for (const Step& step : c.steps)
            std::visit(
                [&](auto value) {
                    if (c.add)
                        VariableTracker::AddValue(c.name, value);
                    else
                        VariableTracker::UpdateValue(c.name, value);
                },
                step);
        VariableData data = Get(c.name);
        EXPECT_EQ(data.Key, c.name);
        EXPECT_EQ(data.Type, c.type) << c.name;
        EXPECT_EQ(Values(data), c.currentMaxAddedReduced) << c.name;
    }
}

TEST_F(VariableTrackerTest, RecordsAreWrittenAsJsonAtOnceWithAutoSave)
{
    VariableTracker::AddValue("Enemy Kills", 2);
    // The whole string is compared, so the field order, the numeric Type and the unused float
    // fields written as 0.0 all belong to the stored format.
    EXPECT_EQ(
        Prefs::GetString("Analytics.Enemy Kills"),
        R"({"Key":"Enemy Kills","Type":0,"MaxIntValue":2,"CurrentIntValue":2,"AddIntValue":2,)"
        R"("ReducedIntValue":0,"MaxFloatValue":0.0,"CurrentFloatValue":0.0,"AddFloatValue":0.0,"ReducedFloatValue":0.0})");

    // A new process finds the record in the store and goes on from it.
    VariableTracker::Reset();
    // The stored 2 plus 1 gives 3 for current, max and added; a record started afresh would give
    // 1.
    VariableTracker::AddValue("Enemy Kills", 1);
    EXPECT_EQ(Values(Get("Enemy Kills")), (std::vector<double>{3, 3, 3, 0}));
}

TEST_F(VariableTrackerTest, WithoutAutoSaveNothingIsWrittenUntilSaveAllDirty)
{
    UseConfig(true, false);
    std::vector<std::string> announced;
    auto subscription = VariableTracker::DataChange.Subscribe(
        Delegate<const VariableData&>([&](const VariableData& d) { announced.push_back(d.Key); }));
    // Subscribers hear of each change straight away, in call order, although nothing has reached
    // the store yet.
    VariableTracker::UpdateValue("Level Passed", 4);
    VariableTracker::AddValue("Distance", 1.5f);
    EXPECT_FALSE(VariableTracker::IsAutoSave());
    EXPECT_FALSE(Prefs::HasKey("Analytics.Level Passed"));
    EXPECT_FALSE(Prefs::HasKey("Analytics.Distance"));
    EXPECT_EQ(announced, (std::vector<std::string>{"Level Passed", "Distance"}));

    VariableTracker::SaveAllDirty();
    EXPECT_TRUE(Prefs::HasKey("Analytics.Level Passed"));
    EXPECT_TRUE(Prefs::HasKey("Analytics.Distance"));
    // With the store wiped, a key could only come back if the second save still held the record as
    // dirty.
    Prefs::DeleteAll();
    VariableTracker::SaveAllDirty();
    EXPECT_FALSE(Prefs::HasKey("Analytics.Level Passed")) << "the dirty set was emptied";
}

TEST_F(VariableTrackerTest, TrackingFollowsTheChangeEventUntilItEnds)
{
    Event<int> changed;
    VariableTracker::StartTrack("Coins", 10, changed);
    // The event carries the new total, not a difference: going from 10 to 25 leaves 25 added, not
    // 35.
    changed.Invoke(25);
    EXPECT_EQ(Values(Get("Coins")), (std::vector<double>{25, 25, 25, 0}));

    try {
        // Caught by hand instead of with EXPECT_THROW because the message has to name the key.
        VariableTracker::StartTrack("Coins", 0, changed);
        FAIL() << "a second StartTrack must fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "key Coins already added");
    }
    // The refused call must not leave a second handler on the event, or each later change would be
    // recorded twice.
    EXPECT_EQ(changed.Count(), 1u);

    VariableTracker::EndTrack("Coins");
    changed.Invoke(5);
    EXPECT_EQ(Get("Coins").CurrentIntValue, 25) << "the statistic stays as it was";
    try {
        VariableTracker::EndTrack("Coins");
        FAIL() << "ending an ended tracking must fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "key Coins not found");
    }

    Event<float> distance;
    // EndTrack frees the key, so it can be tracked again, here by a float event although the
    // record held ints until now.
    VariableTracker::StartTrack("Coins", 1.5f, distance);
    distance.Invoke(4.0f);
    EXPECT_FLOAT_EQ(Get("Coins").CurrentFloatValue, 4.0f);
    VariableTracker::EndTrack("Coins");
    EXPECT_TRUE(distance.IsEmpty());
}

TEST_F(VariableTrackerTest, AChangeEventThatGoesBeforeItsTrackingLeavesNothingBehind)
{
    // The event's owner (a currency, a component) dies before EndTrack; run under asan too.
    auto owner = std::make_unique<Event<int>>();
    VariableTracker::StartTrack("Coins", 3, *owner);
    // The subscription has to travel with the moved event; destroying the emptied source must not
    // end it.
    auto moved = std::make_unique<Event<int>>(std::move(*owner));
    owner.reset();
    moved->Invoke(7);
    EXPECT_EQ(Get("Coins").CurrentIntValue, 7) << "tracking follows a moved event";
    moved.reset();
    // The event is already destroyed, so EndTrack has to drop the tracking without reaching into
    // it, and must still find the key instead of throwing.
    VariableTracker::EndTrack("Coins");
    EXPECT_EQ(Get("Coins").CurrentIntValue, 7);

    auto again = std::make_unique<Event<int>>();
    VariableTracker::StartTrack("Coins", 1, *again);
    again.reset();
    VariableTracker::Reset(); // drops the tracking of a dead event
    EXPECT_EQ(Errors(), 0);
}

TEST_F(VariableTrackerTest, SwitchedOffNothingChangesAndReferencesReadZero)
{
    UseConfig(false, true);
    Event<int> changed;
    VariableTracker::UpdateValue("Level Passed", 3);
    VariableTracker::AddValue("Enemy Kills", 1);
    VariableTracker::StartTrack("Coins", 5, changed);
    // With tracking on, this repeated start and the EndTrack of an unknown key below would both
    // throw. Switched off, they return quietly and no handler is attached.
    VariableTracker::StartTrack("Coins", 5, changed);
    VariableTracker::EndTrack("Missing");
    EXPECT_TRUE(changed.IsEmpty());
    EXPECT_TRUE(VariableTracker::Datas().empty());

    VariableData data;
    // Set to a non-zero value first, to show that a failed TryGetData resets its output and does
    // not leave old numbers in it.
    data.CurrentIntValue = 9;
    EXPECT_FALSE(VariableTracker::TryGetData("Level Passed", data));
    EXPECT_EQ(data, VariableData{});
    EXPECT_EQ(TrackingVariable{"Level Passed"}.GetData(), VariableData{});
    EXPECT_FALSE(Prefs::HasKey("Analytics.Level Passed"));
}

TEST_F(VariableTrackerTest, AReferenceCreatesItsStatisticOnFirstRead)
{
    // Unlike TryGetData, reading through a reference makes a zero record when the key has none.
    VariableData data = TrackingVariable{"Wins"}.GetData();
    EXPECT_EQ(data.Key, "Wins");
    EXPECT_EQ(data.CurrentIntValue, 0);
    EXPECT_TRUE(Prefs::HasKey("Analytics.Wins")) << "bound, marked dirty and saved";

    // The record lacks most fields and still loads; Type 1 marks it as float, so CurrentValue
    // reads the float field.
    Prefs::SetString("Analytics.Loaded", R"({"Key":"Loaded","Type":1,"CurrentFloatValue":2.5})");
    EXPECT_FLOAT_EQ(TrackingVariable{"Loaded"}.GetData().CurrentValue(), 2.5f);

    Prefs::SetString("Analytics.Broken", "{not json");
    // The two ways of reading differ on a damaged record: TryGetData reports failure, while the
    // reference replaces it with a new one.
    EXPECT_FALSE(VariableTracker::TryGetData("Broken", data));
    EXPECT_EQ(TrackingVariable{"Broken"}.GetData().Key, "Broken") << "a damaged record starts again at zero";
}

TEST_F(VariableTrackerTest, RecordAccessorsFollowTheType)
{
    VariableData data;
    // A new record is of int type, so the float setters convert: the fraction is cut towards zero
    // (7.9 to 7, -7.9 to -7), 1e20 stops at INT_MAX and NaN becomes 0.
    data.SetCurrentValue(7.9f);
    data.SetMaxValue(-7.9f);
    data.SetAddValue(1e20f);
    data.SetReducedValue(NAN);
    EXPECT_EQ(data.CurrentIntValue, 7);
    EXPECT_EQ(data.MaxIntValue, -7);
    EXPECT_EQ(data.AddIntValue, INT_MAX) << "clamped before the conversion";
    EXPECT_EQ(data.ReducedIntValue, 0);

    data.Type = TrackingVariableType::Float;
    data.SetCurrentValue(7.9f);
    EXPECT_FLOAT_EQ(data.GetValue(TrackingType::Current), 7.9f);
    // A Type outside the enum must throw in getters and setters alike, not fall back to one of the
    // two kinds.
    data.Type = static_cast<TrackingVariableType>(5);
    EXPECT_THROW(data.CurrentValue(), std::out_of_range);
    EXPECT_THROW(data.SetMaxValue(1.0f), std::out_of_range);
    try {
        VariableData{}.GetValue(static_cast<TrackingType>(4));
        FAIL() << "an undefined tracking type must fail";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("trackingType"), std::string::npos);
    }

    EXPECT_EQ(AnalyticsExtensions::GetMemberKey<VariableData>("Key"), "Core.Meta.Analytics.VariableData.Key");
}

TEST_F(VariableTrackerTest, ACurrencyTrackerRecordsEarnedAndSpent)
{
    WriteAsset("Currencies/Coins",
               R"({"$type": "Keelhart.Meta.Runtime.Economic.Currencies.Currency", "StartCount": 100})");
    Currency& coins = *Resources::Load<Currency>("Currencies/Coins");
    SceneObject& object = SceneObject::Create("Tracker");
    // Kept inactive while the fields are filled, so that the tracker already has its prefix and
    // currencies when it is switched on.
    object.SetActive(false);
    CurrencyTracker& tracker = object.AddComponent<CurrencyTracker>();
    tracker.KeyPrefix = "Currency ";
    tracker.Currencies.push_back({Ref<Currency>(&coins), false, {}});
    // The same currency is listed twice. The first entry takes its key from the asset name, the
    // second from its own text, and both get the prefix.
    tracker.Currencies.push_back({Ref<Currency>(&coins), true, "Gold"});
    object.SetActive(true);
    Step();

    // The starting 100 counts as added, so 100 plus 30 gives 130; the drop from 130 to 90 gives 40
    // reduced.
    coins.SetCount(130);
    coins.SetCount(90);
    for (const char* key : {"Currency Coins", "Currency Gold"})
        EXPECT_EQ(Values(Get(key)), (std::vector<double>{90, 130, 130, 40})) << key;

    // Disabling the component ends its tracking, so the jump to 500 must not show up in the
    // statistic.
    tracker.SetEnabled(false);
    coins.SetCount(500);
    EXPECT_EQ(Get("Currency Coins").CurrentIntValue, 90);
    EXPECT_EQ(Errors(), 0);
}
