/*
 * Checks how number displays turn a value into label text, frame by frame, and when they say they
 * are done. The fixture puts a label and a digital counter on one object and counts the finish
 * reports; tests set a value, step the world by hand and compare the text after each frame. The
 * rule behind most timing checks is that a count takes its first step inside the call, one more
 * per frame, and reports on the frame after it arrives. The last tests cover the direct view, the
 * short-lived falling texts and counters built from template data.
 */
#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "ui/counters/digital_counter.h"
#include "ui/counters/direct_counter_view.h"
#include "ui/counters/falling_counter.h"
#include "ui/counters/falling_text.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Core::UI::Counters;

namespace {

// The members are built in declaration order, before SetUp runs: the object first, then the label,
// then the counter, so the label is already there when the counter is added. Keep that order,
// since the tests rely on the counter finding its target without being given one.
class CountersTest : public GameTest {
protected:
    SceneObject& object = SceneObject::Create("Coins");
    TextLabel& label = object.AddComponent<TextLabel>();
    DigitalCounter& counter = object.AddComponent<DigitalCounter>();
    int finished = 0;

    void SetUp() override
    {
        GameTest::SetUp();
        counter.OnUpdateFinished.Add([this] { ++finished; });
    }

    /// The text after each of `frames` frames.
    std::vector<std::string> Texts(int frames)
    {
        // Each entry is read after its frame, so the text written inside UpdateValue itself is not
        // in the list; read the label before calling this to check it.
        std::vector<std::string> texts;
        for (int i = 0; i < frames; ++i) {
            Step();
            texts.push_back(label.GetText());
        }
        return texts;
    }
};

} // namespace

TEST_F(CountersTest, ADigitalCounterRollsOneStepPerFrameAndReportsTheFrameAfterArriving)
{
    EXPECT_EQ(counter._target.Get(), &label) << "the first label of the object is taken as the target";
    counter.UpdateValue(10);
    EXPECT_EQ(label.GetText(), "000001") << "the first step runs inside the call";
    // Nine frames are enough for ten steps because the call already showed 1.
    EXPECT_EQ(Texts(9), (std::vector<std::string>{"000002", "000003", "000004", "000005", "000006", "000007", "000008",
                                                  "000009", "000010"}));
    // Arriving and reporting are separate: 10 is on the label here, but the report comes with the
    // next frame, and only once.
    EXPECT_EQ(finished, 0);
    Step();
    EXPECT_EQ(finished, 1);
    Step(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CountersTest, SetValueFormats)
{
    struct Case {
        int value;
        const char* format;
        bool trim;
        const char* expected;
    };
    // Trimming drops leading zeros, so 0 becomes empty text, but a negative number keeps its
    // padding. A number longer than the pattern is written in full, as with seven digits in a
    // six-zero format. INT_MIN is listed because its magnitude does not fit in an int.
    const Case cases[] = {
        {0, "000000", false, "<000000>"},
        {120, "000000", false, "<000120>"},
        {0, "000000", true, "<>"},
        {120, "000000", true, "<120>"},
        {1020304, "000000", false, "<1020304>"},
        {-5, "000000", false, "<-000005>"},
        {-5, "000000", true, "<-000005>"},
        {INT_MIN, "000000", false, "<-2147483648>"},
        {INT_MAX, "000000", true, "<2147483647>"},
        {7, "0", false, "<7>"},
    };
    // The brackets make an empty number visible: a trimmed 0 reads "<>".
    counter.SetPrefix("<");
    counter.SetPostfix(">");
    for (const Case& c : cases) {
        counter._format = c.format;
        counter._trimZeros = c.trim;
        counter.SetValue(c.value);
        EXPECT_EQ(label.GetText(), c.expected) << c.value << " " << c.format << (c.trim ? " trimmed" : "");
    }
    // Runs with the settings the last case left behind: format "0", no trimming.
    EXPECT_EQ(counter.PrepareValue(-12), "<-12>");
}

TEST_F(CountersTest, StepsStopAtTheTargetWithoutPassingOrWrapping)
{
    struct Case {
        int from, to, step;
        std::vector<std::string> shown; // inside the call, then one per frame
    };
    // The rows near the int limits would overflow with a plain addition: INT_MAX - 3 plus 5 must
    // land on INT_MAX. From -2 to INT_MAX even the distance is too big for an int; the first step
    // gives 2147483645 and the second covers the remaining 2. A step of 0 still moves by one, so
    // the count ends.
    const std::vector<Case> cases = {
        {0, 12, 5, {"5", "10", "12"}},
        {12, 0, 5, {"7", "2", "0"}},
        {INT_MAX - 3, INT_MAX, 5, {"2147483647"}},
        {INT_MIN + 3, INT_MIN, 5, {"-2147483648"}},
        {-2, INT_MAX, INT_MAX, {"2147483645", "2147483647"}},
        {0, 2, 0, {"1", "2"}},
    };
    counter._format = "0";
    for (const Case& c : cases) {
        counter.UpdateValueInstantly(c.from);
        counter._step = c.step;
        // Cleared after the start value is set, so that only reports of the count below are
        // checked.
        finished = 0;
        counter.UpdateValue(c.to);
        std::vector<std::string> shown{label.GetText()};
        // Starts at 1 because the first text was read right after the call. For a row with a
        // single text no frame runs here, and the report still waits for the next one.
        for (size_t i = 1; i < c.shown.size(); ++i) {
            Step();
            shown.push_back(label.GetText());
        }
        EXPECT_EQ(shown, c.shown) << c.from << " to " << c.to << " by " << c.step;
        EXPECT_EQ(finished, 0);
        Step();
        EXPECT_EQ(finished, 1) << c.from << " to " << c.to << " by " << c.step;
        EXPECT_EQ(counter.GetCurrentValue(), c.to);
    }
}

// With nothing to count, the report comes inside the call, not a frame later, and the label is not
// rewritten.
TEST_F(CountersTest, AValueAlreadyShownReportsAtOnceAndLeavesTheText)
{
    counter.UpdateValueInstantly(5);
    label.SetText("untouched");
    counter.UpdateValue(5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label.GetText(), "untouched");
}

TEST_F(CountersTest, ASecondValueAddsARoutineAndEachReports)
{
    counter._format = "0";
    counter.UpdateValue(10);
    counter.UpdateValue(20);
    // Both routines move the same value: the first call shows 1, the second 2, and from then on
    // each frame adds two.
    EXPECT_EQ(label.GetText(), "2");
    EXPECT_EQ(Texts(3), (std::vector<std::string>{"4", "6", "8"}));
    // From 8, two steps a frame reach 20 in six frames; a single routine would need twelve, more
    // than are run here.
    Step(10);
    EXPECT_EQ(label.GetText(), "20");
    EXPECT_EQ(finished, 2);
}

TEST_F(CountersTest, AnInstantValueDuringACountEndsItWithOneReport)
{
    counter.UpdateValue(100);
    Step(2);
    // The count stands at 3 here. The running routine is not cut off in the call: on the next
    // frame it finds its target reached, reports once and leaves 50 alone.
    counter.UpdateValueInstantly(50);
    EXPECT_EQ(label.GetText(), "000050");
    EXPECT_EQ(finished, 0);
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label.GetText(), "000050");
}

// Deactivating the object ends the routine and activating it again does not resume it, so the text
// stays at the first step. Code that waits for the finish report would get none in this case.
TEST_F(CountersTest, ACountStoppedWithItsObjectNeverReports)
{
    counter.UpdateValue(3);
    object.SetActive(false);
    object.SetActive(true);
    Step(5);
    EXPECT_EQ(label.GetText(), "000001");
    EXPECT_EQ(finished, 0);
}

TEST_F(CountersTest, ADirectViewWritesPlainDecimalWithoutPrefixOrPostfix)
{
    auto& view = SceneObject::Create("Direct").AddComponent<DirectCounterView>();
    // The label sits on another object, so the view has to be given it by hand.
    view._target = &label;
    view.SetPrefix("x");
    view.SetPostfix("y");
    view.UpdateValue(-42);
    EXPECT_EQ(label.GetText(), "-42");
}

TEST_F(CountersTest, FallingTextsSpawnNearThePointAndGoAfterTheirDuration)
{
    auto& point = SceneObject::Create("Point");
    point.GetTransform().SetPosition({10, 0, 5});
    auto& falling = SceneObject::Create("Falling").AddComponent<FallingCounter>();
    falling._spawn.Template = Resources::Load<Template>("Templates/FallingText");
    falling._spawn.spawnPoint = &point.GetTransform();
    falling._optional.color = Color(1, 0.8f, 0, 1);
    falling.SetPrefix("+");
    ASSERT_TRUE(falling._spawn.Template);

    falling.UpdateValue(5);
    falling.UpdateValue(7);
    std::vector<SceneObject*> texts;
    for (const auto& candidate : world.GetAllObjects())
        if (candidate->GetComponent<FallingText>() && candidate->IsActiveInHierarchy())
            texts.push_back(candidate.get());
    ASSERT_EQ(texts.size(), 2u);
    // The spawn offset is random, but the fixture seeds the stream the same way for each test, so
    // this comparison does not vary between runs.
    EXPECT_NE(texts[0]->GetTransform().GetPosition(), texts[1]->GetTransform().GetPosition());
    std::vector<std::string> shown;
    for (SceneObject* text : texts) {
        Vector3 offset = text->GetTransform().GetPosition() - Vector3(10, 0, 5);
        EXPECT_TRUE(offset.x >= -1.5f && offset.x <= 1.5f && offset.y >= 0 && offset.y <= 0.5f && offset.z >= -1.5f &&
                    offset.z <= 1.5f);
        // The texts are root objects: they start near the point but are not attached to it.
        EXPECT_EQ(text->ParentObject(), nullptr);
        auto* component = text->GetComponent<FallingText>();
        shown.push_back(component->_text->GetText());
        EXPECT_EQ(component->_text->GetColor(), Color(1, 0.8f, 0, 1));
        EXPECT_TRUE(component->_animator->GetCurrentStateInfo().IsName("text_fade"));
    }
    // Sorted so that the check does not depend on the order in which the world lists its objects.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"+5", "+7"}));

    // The raw pointers in the list dangle once the texts are destroyed; the Ref turns false
    // instead and can still be asked.
    Ref<SceneObject> first(texts[0]);
    StepSeconds(0.65, 0.05f);
    EXPECT_TRUE(first);
    StepSeconds(0.1, 0.05f);
    EXPECT_FALSE(first);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CountersTest, CountersComeFromTemplateData)
{
    // The references to ids 2 and 3 come before the children that declare them, so loading has to
    // resolve them across the whole tree. Each range has equal ends, which takes the randomness
    // out of the spawn offset.
    WriteAsset("Templates/Hud", R"({"$type": "Engine.Template", "root": {"name": "Hud", "components": [
        {"$type": "Core.UI.Counters.DigitalCounter", "Prefix": "x", "_target": {"$ref": 2}, "_format": "0",
         "_step": 3},
        {"$type": "Core.UI.Counters.FallingCounter", "Postfix": " m", "_duration": 0.2,
         "_spawn": {"template": {"$asset": "Templates/FallingText"}, "spawnPoint": {"$ref": 3},
                    "ranges": {"x": {"min": 1, "max": 1}, "y": {"min": 0, "max": 0}, "z": {"min": 0, "max": 0}}},
         "_optional": {"color": [0, 1, 0, 1]}}],
      "children": [
        {"name": "Label", "components": [{"$type": "Engine.TextLabel", "$id": 2}]},
        {"name": "Point", "transform": {"$id": 3, "position": [0, 2, 0]}}]}})");
    SceneObject* hud = Resources::Load<Template>("Templates/Hud")->Instantiate();
    ASSERT_NE(hud, nullptr);
    auto* digital = hud->GetComponent<DigitalCounter>();
    digital->UpdateValue(7);
    // One step of 3 from 0 has run inside the call; 7 is not reached yet.
    EXPECT_EQ(hud->ChildAt(0).GetComponent<TextLabel>()->GetText(), "x3");

    hud->GetComponent<FallingCounter>()->UpdateValue(16);
    SceneObject* text = SceneObject::Find("FallingText");
    ASSERT_NE(text, nullptr);
    // The point at (0, 2, 0) plus the fixed offset (1, 0, 0).
    EXPECT_EQ(text->GetTransform().GetPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(text->GetComponent<FallingText>()->_text->GetText(), "16 m");
    EXPECT_EQ(text->GetComponent<FallingText>()->_text->GetColor(), Color(0, 1, 0, 1));
    Ref<SceneObject> spawned(text);
    // Five frames of 0.05 s go past the 0.2 s duration set in the template.
    StepSeconds(0.25, 0.05f);
    EXPECT_FALSE(spawned);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}
