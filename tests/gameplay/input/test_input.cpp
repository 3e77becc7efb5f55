/*
 * Feeds simulated pointer and key events to the input providers and readers and checks the values
 * they compute and the commands they run. Providers turn input into a Value that tests read frame
 * by frame, while readers call command objects, which the tests mostly replace with recorders
 * sharing one list. Pointer input counts only while a run is started, so the pointer tests raise
 * StartGame first. Queued events take effect in a following Step, which makes the placing of the
 * Step calls part of each scenario.
 */
#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/game_loop/game_logic.h"
#include "gameplay/game_loop/game_state_handler.h"
#include "gameplay/input/commands.h"
#include "gameplay/input/input_config.h"
#include "gameplay/input/input_providers.h"
#include "gameplay/input/input_readers.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

#include <memory>
#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Core::Input;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Core::Runtime::Game::GameLogic;
using Keelhart::Core::Runtime::Game::GameStateHandler;

namespace {

/// Appends its name to a shared record when executed; rotations also note their angle.
struct Recorder : Commands::RotateCommand {
    // The angle of 0 only satisfies the base class. Deriving from RotateCommand lets one type fill
    // the rotate slots as well as the pause, start and stop slots.
    Recorder(std::vector<std::string>& into, std::string label)
        : RotateCommand(0.0f), record(into), name(std::move(label))
    {
    }
    void Execute() override { record.push_back(name); }
    // Both overloads push just the name, so the expected lists hold one entry per call, whichever
    // overload a reader uses.
    void Execute(float) override { record.push_back(name); }
    // A reference to the test's own vector, which must outlive the recorder.
    std::vector<std::string>& record;
    std::string name;
};

// Provides a state handler and a GameLogic without the level loop around them. That is enough to
// start and end runs through global events and to observe IsPaused.
class InputTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        WorldBatch batch(world);
        SceneObject& game = SceneObject::Create("Game");
        states = &game.AddComponent<GameStateHandler>();
        GameLogic& logic = game.AddComponent<GameLogic>();
        logic.States = states;
        logic.SetEnabled(false); // the loop's own start is not wanted here; its pause handler is
    }

    void Press(Vector2 at) { EnsureInput(world).Push({InputEvent::Kind::PointerDown, at, 0}); }
    void Move(Vector2 to) { EnsureInput(world).Push({InputEvent::Kind::PointerMove, to, 0}); }
    void Release(Vector2 at) { EnsureInput(world).Push({InputEvent::Kind::PointerUp, at, 0}); }
    // Press and release fall into separate frames, so the input code sees the finger down for one
    // frame. One tap therefore advances time by two frames.
    void Tap(Vector2 at)
    {
        Press(at);
        Step();
        Release(at);
        Step();
    }
    static void StartRun() { EventManager::Invoke(GameStatesEM::StartGame); }
    static void EndRun() { EventManager::Invoke(GameStatesEM::EndGame); }

    GameStateHandler* states = nullptr;
};

} // namespace

// With a sensitivity of 1 and a tap duration of 0.1 s, the value climbs by 1 per 1/60 s frame,
// reaches 6 or 7 depending on rounding, and then drops to 0. Presses outside a run leave it at 0.
TEST_F(InputTest, ATapAddsTheSensitivityEachFrameForItsDurationThenClears)
{
    auto& tap = SceneObject::Create("Tap").AddComponent<Providers::TapInputProvider>();
    Step();
    Tap({100, 100});
    Step(10);
    EXPECT_EQ(tap.Value, 0.0f) << "no run started: the press is ignored";

    StartRun();
    Press({100, 100});
    std::vector<float> values;
    for (int i = 0; i < 10; ++i) {
        Step();
        values.push_back(tap.Value);
    }
    // 1/60 s frames: the value grows on each frame below 0.1 s, then returns to 0.
    std::vector<float> expected{1, 2, 3, 4, 5, 6, 0, 0, 0, 0};
    if (values[6] != 0.0f) expected = {1, 2, 3, 4, 5, 6, 7, 0, 0, 0}; // 6 × 1/60 may fall a bit short of 0.1
    EXPECT_EQ(values, expected);

    EndRun();
    // The finger from the earlier press is still down, so it is lifted first; otherwise the next
    // Tap would not begin with a fresh press.
    Release({100, 100});
    Step();
    Tap({100, 100});
    EXPECT_EQ(tap.Value, 0.0f) << "after the run ends the press is ignored";
    EXPECT_EQ(Errors(), 0);
}

// Half a second is long enough to count as a hold, after which each frame adds 1 × 2 = 2 until the
// release resets the value. Two frames are too short for a hold, so that press acts as a tap,
// whose value runs out within the next 0.3 s.
TEST_F(InputTest, AHoldGrowsEveryFrameUntilTheReleaseAndAShortPressOnlyTaps)
{
    auto& hold = SceneObject::Create("Hold").AddComponent<Providers::HoldInputProvider>();
    hold._holdSensetivityMultiplier = 2.0f;
    StartRun();
    Press({10, 10});
    StepSeconds(0.5);
    EXPECT_TRUE(hold.IsHeld());
    float before = hold.Value;
    Step();
    EXPECT_FLOAT_EQ(hold.Value, before + 2.0f) << "Sensetivity 1 × the hold multiplier per frame";
    Release({10, 10});
    Step();
    EXPECT_EQ(hold.Value, 0.0f);
    EXPECT_FALSE(hold.IsHeld());

    Press({10, 10});
    Step(2);
    Release({10, 10});
    Step();
    EXPECT_FALSE(hold.IsHeld());
    EXPECT_GT(hold.Value, 0.0f) << "a short press taps again on its release";
    StepSeconds(0.3);
    EXPECT_EQ(hold.Value, 0.0f);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(InputTest, ADoubleTapTogglesThePauseOnce)
{
    auto& reader = SceneObject::Create("Touch").AddComponent<Readers::TouchInputReader>();
    reader.PauseResumeCommand = std::make_shared<Commands::PauseResumeCommand>();
    StepSeconds(1.0);
    Tap({50, 50});
    StepSeconds(0.1);
    Tap({50, 50});
    EXPECT_FALSE(states->IsPaused) << "no run started: taps are ignored";

    StartRun();
    // Puts distance between the ignored taps above and the next one, so they can't form a pair.
    StepSeconds(1.0);
    Tap({50, 50});
    EXPECT_FALSE(states->IsPaused);
    StepSeconds(0.3);
    Tap({50, 50});
    EXPECT_FALSE(states->IsPaused) << "0.3 s apart is two taps";
    // The previous gap was too long to pair, so the second tap opens a new pair and this third one
    // completes it.
    StepSeconds(0.1);
    Tap({50, 50});
    EXPECT_TRUE(states->IsPaused) << "the second of two taps 0.15 s apart pauses";
    EXPECT_EQ(reader.LastPosition, (Vector2{50, 50}));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(InputTest, AStillFingerTogglesThePauseOncePerPressAndASwipeRotates)
{
    WriteAsset("Configs/InputConfig",
               R"({"$type": "Core.Input.InputConfig", "Sensetivity": 1, "Type": "LeftRigthSwipe"})");
    std::vector<std::string> record;
    auto& reader = SceneObject::Create("Swipe").AddComponent<Readers::SwipeInputReader>();
    reader.PauseResumeCommand = std::make_shared<Recorder>(record, "pause");
    reader.RotateLeftCommand = std::make_shared<Recorder>(record, "left");
    reader.RotateRightCommand = std::make_shared<Recorder>(record, "right");
    reader.StopRotateCommand = std::make_shared<Recorder>(record, "stop");
    StartRun();
    StepSeconds(1.0);

    // Thirty still frames must give a single pause and not one per frame; the stop comes from the
    // release.
    Press({300, 300});
    Step(30);
    Release({300, 300});
    Step();
    EXPECT_EQ(record, (std::vector<std::string>{"pause", "stop"})) << "held still for 30 frames";

    record.clear();
    StepSeconds(1.0);
    Press({300, 300});
    Step();
    // The steps from x = 300 are +20, +20, +5 and -20, which give left, left, nothing and right.
    // Movement is measured from the previous position and not from the press: the last point is
    // still 25 px right of the start, yet it rotates right. The leading pause comes from the still
    // frame before the moves.
    for (float x : {320.0f, 340.0f, 345.0f, 325.0f}) {
        Move({x, 302});
        Step();
    }
    Release({325, 302});
    Step();
    EXPECT_EQ(record, (std::vector<std::string>{"pause", "left", "left", "right", "stop"}))
        << "moves of 20 px rotate, 5 px do not";
    EXPECT_EQ(Errors(), 0);
}

// Down and up are stepped separately, so the expected lists also show that releasing an arrow key
// runs no stop command. DownArrow and A leave the record empty.
TEST_F(InputTest, EachKeyRunsTheCommandOfItsPlaceAndQuickLandHasNone)
{
    std::vector<std::string> record;
    auto& reader = SceneObject::Create("Keys").AddComponent<Readers::KeyInputReader>();
    reader.StartGameCommand = std::make_shared<Recorder>(record, "start");
    reader.PauseResumeCommand = std::make_shared<Recorder>(record, "pause");
    reader.RotateLeftCommand = std::make_shared<Recorder>(record, "left");
    reader.RotateRightCommand = std::make_shared<Recorder>(record, "right");
    reader.StopRotateCommand = std::make_shared<Recorder>(record, "stop");
    Step();
    struct Case {
        KeyCode key;
        std::vector<std::string> expected;
    };
    const Case cases[] = {{KeyCode::Return, {"start"}},     {KeyCode::Space, {"pause"}}, {KeyCode::LeftArrow, {"left"}},
                          {KeyCode::RightArrow, {"right"}}, {KeyCode::DownArrow, {}},    {KeyCode::A, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KeyCodeName(c.key)));
        record.clear();
        EnsureInput(world).Push({InputEvent::Kind::KeyDown, {0, 0}, 0, 0, c.key});
        Step();
        EnsureInput(world).Push({InputEvent::Kind::KeyUp, {0, 0}, 0, 0, c.key});
        Step();
        EXPECT_EQ(record, c.expected);
    }

    auto& bare = SceneObject::Create("Bare keys").AddComponent<Readers::KeyInputReader>();
    Step();
    EnsureInput(world).Push({InputEvent::Kind::KeyDown, {0, 0}, 0, 0, KeyCode::Space});
    Step();
    EXPECT_EQ(bare.PauseResumeCommand, nullptr);
    EXPECT_EQ(Errors(), 0) << "a reader without commands does nothing";
}

TEST_F(InputTest, TheJoystickReadsTheOffsetOverItsRadiusAndTheProviderNormalisesIt)
{
    SceneObject& stickObject = SceneObject::Create("Stick");
    stickObject.AddComponent<RectTransform>().SetSizeDelta({200, 200});
    stickObject.GetTransform().SetPosition({500, 500, 0});
    auto& stick = stickObject.AddComponent<Engine::Joystick>();
    auto& provider = SceneObject::Create("Provider").AddComponent<Core::Input::Joystick::JoystickInputProvider>();
    provider._joystick = &stick;
    provider._directions = {1.0f, -1.0f};

    struct Case {
        Vector2 pointer, stick;
    };
    // A 200 px wide stick centred on (500, 500) has a radius of 100. (550, 550) gives 50 / 100 =
    // 0.5 on both axes, while (900, 500) lies four radii out and is limited to 1.
    const Case cases[] = {
        {{600, 500}, {1, 0}}, {{550, 550}, {0.5f, 0.5f}}, {{900, 500}, {1, 0}}, {{500, 400}, {0, -1}}};
    PointerEventData data;
    for (const Case& c : cases) {
        data.position = c.pointer;
        stick.OnDrag(data);
        EXPECT_NEAR(stick.GetHorizontal(), c.stick.x, 1e-4f);
        EXPECT_NEAR(stick.GetVertical(), c.stick.y, 1e-4f);
    }

    StartRun();
    data.position = {550, 550};
    // The stick receives its event by a direct call, while the provider learns of the press from
    // the input queue, so both are needed. The offset (0.5, 0.5) is scaled to length 1, about
    // (0.7071, 0.7071), and _directions then flips the second axis.
    stick.OnPointerDown(data);
    Press({550, 550});
    Step();
    EXPECT_NEAR(provider.Value.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(provider.Value.y, -0.7071f, 1e-3f) << "the vertical axis is turned by _directions";
    stick.OnPointerUp(data);
    EXPECT_EQ(stick.GetDirection(), (Vector2{0, 0}));
    Release({550, 550});
    Step();
    EXPECT_EQ(provider.Value, (Vector2{0, 0}));
    EXPECT_FALSE(provider.IsPointerDown);
    EXPECT_EQ(Errors(), 0);
}
