/*
 * Checks the path from input events to what game code can query in a frame. Events come from a
 * ScriptedInput, which plays text lines at given frames or times, or are pushed straight into the
 * InputSystem; a Step then makes them visible. PointerWatch samples the pointer from inside a
 * component, as a game would, while other tests query Input between steps. The last test follows
 * taps further, to a button on a canvas.
 */
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

// What a game component sees of the pointer in each frame.
class PointerWatch : public Behaviour {
    ENG_OBJECT(PointerWatch, Behaviour)
public:
    // The flags down and up mark the frame of a change, while held covers the frames between them.
    struct Sample {
        int64_t frame;
        bool down, held, up;
        Vector2 position;
        int touches;
        TouchPhase phase;
        Vector2 touchDelta;
    };
    std::vector<Sample> samples;

    // Returns null for a frame that wasn't sampled. The pointer leads into the vector, so it holds
    // only until more samples are added.
    const Sample* At(int64_t frame) const
    {
        for (const Sample& s : samples)
            if (s.frame == frame) return &s;
        return nullptr;
    }

protected:
    void OnFrame() override
    {
        Vector3 mouse = Input::GetMousePosition();
        // Touch 0 is read even in a frame without touches, so touches tells whether phase and
        // touchDelta belong to a real one.
        const Touch& touch = Input::GetTouch(0);
        samples.push_back({Time::FrameCount(), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                           Input::GetMouseButtonUp(0), Vector2(mouse.x, mouse.y), Input::GetTouchCount(), touch.phase,
                           touch.deltaPosition});
    }
};

class InputTest : public EngineTest {
protected:
    // Created with the fixture, before a test takes its first step, so the samples start with the
    // first frame of the test.
    PointerWatch& watch = SceneObject::Create("watch").AddComponent<PointerWatch>();

    void Play(const std::string& script)
    {
        auto source = std::make_unique<ScriptedInput>();
        std::string error;
        // A failed ASSERT leaves just this helper, not the calling test, which then goes on
        // without the new source.
        ASSERT_TRUE(source->Parse(script, error)) << error;
        Input::SetSource(std::move(source));
    }
};

} // namespace

TEST_F(InputTest, ScriptedDragIsVisibleToInputFrameByFrame)
{
    // Four frames cover 400 pixels, so the pointer moves 100 per frame: x is 100 on frame 3, 200
    // on frame 4 and 500 on frame 7, where the button is released.
    Play("# drag a tower\n@3 drag 100 200 500 200 4\n");
    Step(10);

    const auto* pressed = watch.At(3);
    ASSERT_NE(pressed, nullptr);
    EXPECT_TRUE(pressed->down);
    EXPECT_TRUE(pressed->held);
    EXPECT_EQ(pressed->position, Vector2(100, 200));
    EXPECT_EQ(pressed->touches, 1); // the mouse is the first touch
    EXPECT_EQ(pressed->phase, TouchPhase::Began);

    const auto* moving = watch.At(4);
    EXPECT_FALSE(moving->down);
    EXPECT_TRUE(moving->held);
    EXPECT_EQ(moving->position, Vector2(200, 200));
    EXPECT_EQ(moving->phase, TouchPhase::Moved);
    EXPECT_EQ(moving->touchDelta, Vector2(100, 0));

    // On the release frame up is set and held is already false, but the touch is still listed so
    // that its Ended phase can be seen. It's gone one frame later.
    const auto* released = watch.At(7);
    EXPECT_TRUE(released->up);
    EXPECT_FALSE(released->held);
    EXPECT_EQ(released->position, Vector2(500, 200));
    EXPECT_EQ(released->phase, TouchPhase::Ended);

    EXPECT_EQ(watch.At(8)->touches, 0);
    EXPECT_FALSE(watch.At(8)->up);
    EXPECT_FALSE(watch.At(2)->held);
    // The cast is valid because Play installed a ScriptedInput as the source.
    auto* source = static_cast<ScriptedInput*>(Input::Get().GetSource());
    EXPECT_TRUE(source->IsFinished());
}

TEST_F(InputTest, TapsHoldsAndKeysLatchForOneFrameAndFeedNamedButtons)
{
    // A bare number after @ is a frame, and one with an s is a time in seconds. Lines for the same
    // frame all take effect in it.
    Play("@2 tap 10 20\n"
         "@0.1s hold 30 40 0.1s\n"
         "@5 key Space\n"
         "@5 keydown RightArrow\n"
         "@7 keyup RightArrow\n");
    std::vector<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        // Steps of 0.02 s turn the script's 0.1 s into exactly five frames.
        Step(1, 0.02f);
        int64_t frame = Time::FrameCount();
        // Entries of one frame are added in the order of these checks, which is why the expected
        // list has fire before jump before the axis on frame 5.
        if (Input::GetButtonDown("Fire 1")) seen.push_back(std::to_string(frame) + " fire down");
        if (Input::GetButtonUp("Fire 1")) seen.push_back(std::to_string(frame) + " fire up");
        if (Input::GetButtonDown("Jump")) seen.push_back(std::to_string(frame) + " jump down");
        if (Input::GetKeyUp(KeyCode::Space)) seen.push_back(std::to_string(frame) + " space up");
        // The cast drops fractions, so an axis that rose gradually would print "right 0". The
        // expected 1 on frame 5 says that it's at full value at once.
        if (Input::GetAxis("Horizontal") != 0.0f)
            seen.push_back(std::to_string(frame) + " right " +
                           std::to_string(static_cast<int>(Input::GetAxis("Horizontal"))));
    }
    // The hold starts on the first frame at 0.1 s (frame 5) and ends 0.1 s later (frame 10).
    std::vector<std::string> expected = {"2 fire down", "3 fire up",  "5 fire down", "5 jump down",
                                         "5 right 1",   "6 space up", "6 right 1",   "10 fire up"};
    EXPECT_EQ(seen, expected);
}

TEST_F(InputTest, BadScriptLinesAreReportedWithTheirNumber)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // A frame must be a whole number, so 1.5 without an s is no time. Number parsers may accept
    // nan and inf, but a position or a time must be finite; 1e39 is finite as a double but exceeds
    // the largest float, about 3.4e38. 1e300 is far too large for a frame number.
    const Case cases[] = {
        {"@1 tap 1 2\n12 tap 1 2", "line 2: expected a time"},
        {"@1 wave 1 2", "line 1: unknown action 'wave'"},
        {"@1 key Hyperspace", "line 1: unknown key 'Hyperspace'"},
        {"@1 drag 1 2 3", "line 1: bad arguments for 'drag'"},
        {"@1.5 tap 1 2", "line 1: expected a time"},
        {"@1 hold 1 2", "line 1: bad arguments for 'hold'"},
        {"@1 tap nan 2", "line 1: bad arguments for 'tap': expected a finite number, found 'nan'"},
        {"@1 drag 0 0 inf 0 5", "found 'inf'"},
        {"@1 down 1e39 0", "found '1e39'"},
        {"@infs tap 1 2", "line 1: expected a time"},
        {"@1e300 tap 1 2", "line 1: expected a time"},
    };
    for (const Case& c : cases) {
        ScriptedInput script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    ScriptedInput fine;
    std::string error;
    EXPECT_TRUE(fine.Parse("# nothing but a comment\n\n  @4 down 1 2 1  # right button\n@5 up 1 2 1\n", error))
        << error;
    // Comments and blank lines don't count, so two of the four lines remain; the indentation and
    // the comment behind the first action do no harm.
    EXPECT_EQ(fine.GetLineCount(), 2);
}

TEST_F(InputTest, RealTouchDrivesTheMouseAndUnknownButtonsAreLoggedOnce)
{
    InputSystem& input = Input::Get();
    // The 7 is the finger's id, which is separate from the index 0 under which the touch is
    // queried.
    input.Push({InputEvent::Kind::TouchDown, {50, 60}, 0, 7, KeyCode::None});
    Step(1);
    EXPECT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetMousePosition(), Vector3(50, 60, 0));
    input.Push({InputEvent::Kind::TouchMove, {55, 60}, 0, 7, KeyCode::None});
    Step(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(Input::GetMouseButton(0));
    // No event was pushed for this step, so a finger that is still down turns from Moved to
    // Stationary.
    Step(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    input.Push({InputEvent::Kind::TouchCancel, {55, 60}, 0, 7, KeyCode::None});
    Step(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // A cancelled touch still has to release the mouse button, or the game would see it held for
    // good.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // The button that is set up is "Fire 1" with a space, so this name is unknown. It's asked for
    // through two different calls, yet the error may appear once.
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_FALSE(Input::GetButtonDown("Fire1"));
    EXPECT_EQ(log.Count(LogLevel::Error, "'Fire1' is not set up"), 1);
}

TEST_F(InputTest, ScriptedTapsPressUiButtonsOnlyWhenTheyDriveTheUiPointer)
{
    // A full-screen canvas (1080 x 1920) with a button in its middle, 400 x 200 canvas units.
    SceneObject& canvasObject = SceneObject::Create("Canvas");
    canvasObject.AddComponent<CanvasScaler>();
    canvasObject.AddComponent<Canvas>();
    SceneObject& buttonObject = SceneObject::Create("Button");
    buttonObject.AddComponent<RectTransform>().SetSizeDelta({400, 200});
    buttonObject.GetTransform().SetParent(&canvasObject.GetTransform(), false);
    buttonObject.AddComponent<Image>();
    int clicks = 0;
    buttonObject.AddComponent<Button>().onClick.Add(Delegate<>([&] { ++clicks; }));

    for (bool drives : {false, true}) {
        SCOPED_TRACE(drives);
        // The same button serves both rounds, so the count from the first must not carry over.
        clicks = 0;
        EnsureInput(world).SetDrivesUiPointer(drives);
        // Script frames are absolute, and the second round starts after the first has used up ten,
        // so the taps are placed relative to the current frame.
        int64_t next = Time::FrameCount() + 1;
        // On the button, beside it, then on it again.
        Play("@" + std::to_string(next) + " tap 540 960\n@" + std::to_string(next + 3) + " tap 100 200\n@" +
             std::to_string(next + 6) + " tap 600 1000\n");
        // The last tap begins on the seventh of these frames, which leaves it time to be released.
        Step(10);
        // The button covers x from 340 to 740 and y from 860 to 1060, so the first and third taps
        // hit it and the one at 100, 200 misses. With the UI pointer not driven by scripts, none
        // of them may click.
        EXPECT_EQ(clicks, drives ? 2 : 0);
    }
}
