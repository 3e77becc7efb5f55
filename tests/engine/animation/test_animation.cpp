/*
 * Exercises animation from single curves up to whole players: curve evaluation and JSON round
 * trips, state machines driven by parameters, events and cross-fades, the legacy clip player, and
 * the loading and caching of asset files. The state machine tests parse the Button controller
 * below, put it on one object, change its parameters, step time by fixed amounts and read the
 * result from the Transform or the state info. Their expected numbers follow from the step and
 * clip lengths, so changing either moves them. Bad input is expected to give a false or null
 * result with a message, not an exception.
 */
#include "engine/animation/animator.h"
#include "engine/animation/legacy_animation.h"
#include "engine/serialization/serializer.h"
#include "engine/ui/graphic.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/engine_test.h"
#include "support/temp_folder.h"

using namespace Engine;
using nlohmann::json;

namespace {

class AnimationTest : public EngineTest {
protected:
    // Declared before transform, which is initialised from it; members are built in the order of
    // declaration.
    SceneObject& object = SceneObject::Create("animated");
    Transform& transform = object.GetTransform();

    // A parse failure is recorded with the parser's message, but the test runs on with a null
    // controller, because EXPECT_TRUE does not leave the function.
    std::shared_ptr<AnimatorController> Controller(const char* text)
    {
        std::string error;
        auto controller = AnimatorController::FromJson(json::parse(text), &error);
        EXPECT_TRUE(controller) << error;
        return controller;
    }

    Animator& MakeAnimator(const char* text)
    {
        auto& animator = object.AddComponent<Animator>();
        animator.SetController(Controller(text));
        return animator;
    }
};

// Idle grows the object's x scale to 2 over a second; Pressed squeezes y; Click moves between them.
constexpr const char* Button = R"({
  "parameters": [{"name": "Click", "type": "Trigger"}, {"name": "Enabled", "type": "Bool", "default": true},
                 {"name": "Speed", "type": "Float", "default": 1}, {"name": "Level", "type": "Int"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "speedParameter": "Speed",
       "clip": {"name": "idle", "loop": true, "length": 1,
                "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1], [1, 2]]}]},
       "transitions": [{"to": "Pressed", "conditions": [{"parameter": "Click", "mode": "If"},
                                                        {"parameter": "Enabled", "mode": "If"}]},
                       {"to": "Max", "conditions": [{"parameter": "Level", "mode": "Greater", "threshold": 2}]}]},
      {"name": "Pressed",
       "clip": {"name": "pressed", "length": 0.5,
                "curves": [{"path": "", "property": "localScale.y", "keys": [[0, 1], [0.5, 0.5]]}],
                "events": [{"time": 0.5, "function": "OnCompleted"}]},
       "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Max"}
    ],
    "anyStateTransitions": [{"to": "Idle", "conditions": [{"parameter": "Enabled", "mode": "IfNot"}]}]
  }]
})";

// Keeps event names in order of arrival, so a test can check both that an event came and how
// often.
class Router : public Behaviour, public AnimationEventReceiver {
    ENG_OBJECT(Router, Behaviour)
public:
    std::vector<std::string> calls;
    void OnAnimationEvent(const AnimationEvent& event) override { calls.push_back(event.function); }
};

// Throws an int, which has no what() to print, so the log can only say "unknown exception" for it.
class Failing : public Behaviour, public AnimationEventReceiver {
    ENG_OBJECT(Failing, Behaviour)
public:
    void OnAnimationEvent(const AnimationEvent&) override { throw 42; }
};

} // namespace

TEST_F(AnimationTest, CurvesInterpolateAndWrap)
{
    AnimationCurve line;
    ASSERT_TRUE(AnimationCurve::FromJson(json::parse(R"([[0, 0], [1, 10], [2, 0]])"), line));
    // A quarter of the way from 0 to 10 is 2.5: keys given as bare [time, value] pairs are joined
    // by straight lines.
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 5.0f);
    // Before its first key the curve holds that key's value.
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.GetEndTime(), 2.0f);
    line.postWrap = CurveWrap::Loop;
    // The curve is 2 long, so with Loop 2.5 wraps to 0.5, which reads 5.
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 5.0f);
    line.postWrap = CurveWrap::PingPong;
    // PingPong runs backwards between 2 and 4, so 3.5 maps to 4 - 3.5 = 0.5, again 5.
    EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 5.0f);
    // With flat ends the ease is 3t² - 2t³, and at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0.0f);

    // Each text is valid JSON but not a valid curve: a wrong shape, a key without a value, an
    // unknown wrap mode or tangent word, or a number too large for a float, such as -1e39 against
    // a limit near 3.4e38.
    for (const char* bad : {R"({"keys": 3})", R"([[0]])", R"({"keys": [], "postWrap": "Bounce"})", "7",
                            R"([[0, 1e300]])", R"([[0, "x"]])", R"([{"time": 0, "value": 1, "inTangent": "steep"}])",
                            R"([{"time": 0, "value": 1, "outTangent": -1e39}])"}) {
        AnimationCurve curve;
        std::string error;
        EXPECT_FALSE(AnimationCurve::FromJson(json::parse(bad), curve, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(AnimationTest, CurvesAreFieldsOfAuthoredData)
{
    AnimationCurve curve;
    ASSERT_TRUE(Serializer::FromJson(Json::parse(R"({"keys": [[0, 1], [2, 3]], "postWrap": "Loop"})"), curve));
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
    AnimationCurve copy;
    ASSERT_TRUE(Serializer::FromJson(Serializer::ToJson(curve), copy));
    EXPECT_EQ(copy.postWrap, CurveWrap::Loop);
    ASSERT_EQ(copy.GetLength(), 2);
    // Sampled past the last key, so the wrap mode has to survive the round trip too: 2.5 loops to
    // 0.5, which reads 1.5.
    EXPECT_FLOAT_EQ(copy.Evaluate(2.5f), curve.Evaluate(2.5f));
    // The authored pairs had no tangents; this one is the slope between the keys, (3 - 1) / (2 -
    // 0) = 1.
    EXPECT_FLOAT_EQ(copy.GetKeys()[0].outTangent, 1.0f);

    // A stepped key (infinite tangent) is written as null and read back stepped.
    AnimationCurve stepped({{0, 1, 0, INFINITY}, {1, 5, INFINITY, 0}});
    Json written = Serializer::ToJson(stepped);
    // JSON has no number for infinity, hence the null.
    EXPECT_TRUE(written["keys"][0]["outTangent"].is_null()) << written.dump();
    AnimationCurve steppedCopy;
    ASSERT_TRUE(Serializer::FromJson(written, steppedCopy));
    // A stepped key holds its value up to the next one, so 0.5 still reads 1, where a straight
    // line would give 3.
    EXPECT_FLOAT_EQ(steppedCopy.Evaluate(0.5f), 1.0f);

    LogCapture quiet;
    // The last argument names the source of the data and becomes the prefix of the logged message.
    EXPECT_FALSE(Serializer::FromJson(Json::parse(R"({"keys": [[0, 1e300]]})"), copy, "Configs/Shadow"));
    EXPECT_TRUE(quiet.Contains("Configs/Shadow: a curve key's value 1e+300 is out of range"));
    EXPECT_FALSE(Serializer::FromJson(Json::parse(R"({"keys": 3})"), copy, "Configs/Shadow"));
    EXPECT_EQ(copy.GetLength(), 2); // a bad curve leaves the field as it was
}

TEST_F(AnimationTest, ATriggerMovesToItsStateAndIsConsumed)
{
    Animator& animator = MakeAnimator(Button);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Idle"));
    Step(1, 0.25f);
    // Idle takes x from 1 to 2 in one second, so 0.25 s gives 1.25.
    EXPECT_FLOAT_EQ(transform.GetLocalScale().x, 1.25f);
    animator.SetTrigger("Click");
    Step(1, 0.25f);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Pressed"));
    // A state answers to its short name and to its name with the layer in front.
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Base Layer.Pressed"));
    Step(1, 0.25f);
    // Halfway through its 0.5 s clip, Pressed has y halfway from 1 to 0.5. Only this step counts:
    // the one that switched states added no time to the new state.
    EXPECT_FLOAT_EQ(transform.GetLocalScale().y, 0.75f);
    // This step brings Pressed to 0.5 s, normalised time 1, which is its exit time, so the return
    // to Idle happens in the same frame.
    Step(1, 0.25f);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Idle")) << "back on exit time, the trigger was used up";
    // A full second in Idle without another move to Pressed shows that Click did not stay set.
    Step(4, 0.25f);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(AnimationTest, ConditionsOnBoolsFloatsAndInts)
{
    Animator& animator = MakeAnimator(Button);
    animator.SetBool("Enabled", false);
    animator.SetTrigger(Animator::StringToHash("Click"));
    Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Idle")) << "both conditions must hold";
    animator.SetInteger("Level", 2);
    Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Idle"));
    animator.SetBool("Enabled", true);
    // Level 3 opens the way to Max, and Click, still set because its transition was not taken,
    // opens the way to Pressed. Pressed comes first in Idle's list, so it wins.
    animator.SetInteger("Level", 3);
    Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Pressed")) << "the first transition that holds wins";
    animator.Play("Max");
    Step();
    // Max has no transitions of its own, so only the any-state one, which needs Enabled to be
    // false, can lead back to Idle.
    animator.SetBool("Enabled", false);
    Step();
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Idle")) << "any-state transition";

    // Level and Enabled are put back first, or the transitions they open would disturb the timing
    // check below.
    animator.SetInteger("Level", 0);
    animator.SetBool("Enabled", true);
    animator.Play("Idle", 0, 0.0f);
    animator.SetFloat("Speed", 2.0f);
    Step(1, 0.25f);
    // Idle takes its speed from the Speed parameter: 0.25 s at speed 2 covers half of the
    // one-second clip.
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-4f);
    animator.SetFloat("Missing", 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Parameter 'Missing' does not exist."), 1);
    // Speed exists, but as a Float. The lookup matches type as well as name, so this ends in the
    // same warning as a missing parameter.
    animator.SetBool("Speed", true);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Parameter 'Speed' does not exist."), 1) << "wrong type";
}

TEST_F(AnimationTest, PlayJumpsAndEventsReachReceivers)
{
    Animator& animator = MakeAnimator(Button);
    auto& router = object.AddComponent<Router>();
    std::vector<std::string> heard;
    animator.eventFired += [&](const AnimationEvent& e) { heard.push_back(e.function); };
    // The last argument is normalised time: 0.5 of a 0.5 s clip starts it at 0.25 s. The state
    // info shows this at once, before a step.
    animator.Play("Pressed", 0, 0.5f);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
    // 0.25 + 0.2 = 0.45 s is still short of the event at 0.5 s; the next 0.1 s passes it.
    Step(1, 0.2f);
    EXPECT_TRUE(router.calls.empty());
    Step(1, 0.1f);
    EXPECT_EQ(router.calls, (std::vector<std::string>{"OnCompleted"}));
    EXPECT_EQ(heard, router.calls);
    animator.Play("Nowhere");
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Nowhere' could not be found"), 1);

    animator.Play("Pressed", 0, 0.0f);
    animator.speed = 0.0f;
    // At normal speed these ten steps would carry the clip past its event, so a second call would
    // show up in the router.
    Step(10, 0.1f);
    EXPECT_TRUE(router.calls.size() == 1u) << "speed 0 holds the time";
    animator.speed = 1.0f;
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Idle")) << "re-enabling restarts at the default state";
}

TEST_F(AnimationTest, ThrowingEventHandlersAreLoggedByNameAndTheAnimatorGoesOn)
{
    Animator& animator = MakeAnimator(Button);
    // Added ahead of the router, so the throw comes before the receiver that must still be served.
    object.AddComponent<Failing>();
    auto& router = object.AddComponent<Router>();
    animator.eventFired += [](const AnimationEvent&) { throw std::runtime_error("listener broke"); };
    // 0.9 of 0.5 s is 0.45 s, so a single step of 0.1 s crosses the event.
    animator.Play("Pressed", 0, 0.9f);
    Step(1, 0.1f);
    EXPECT_EQ(router.calls, (std::vector<std::string>{"OnCompleted"})) << "later receivers still hear it";
    // The listener and the receiver are caught separately, each with its own log line, so one
    // failure does not hide the other.
    EXPECT_EQ(log.Count(LogLevel::Error, "Animator.eventFired: listener broke"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Failing.OnAnimationEvent OnCompleted: unknown exception"), 1);
}

TEST_F(AnimationTest, CrossFadesBlendAndUnscaledAnimatorsRunWhileFrozen)
{
    Animator& animator = MakeAnimator(Button);
    animator.updateMode = AnimatorUpdateMode::UnscaledTime;
    Time::SetTimeScale(0.0f);
    // The step is 0.5 - 1/6 = 0.3333 s, which puts Idle's x at 1.3333. With the time scale at 0,
    // only an animator on unscaled time gets that far.
    Step(1, 0.5f - 1.0f / 6.0f);
    EXPECT_NEAR(transform.GetLocalScale().x, 1.333333f, 1e-4f);
    animator.CrossFade("Pressed", 0.2f);
    EXPECT_TRUE(animator.IsInTransition());
    Step(1, 0.1f);
    EXPECT_TRUE(animator.GetNextStateInfo().IsName("Pressed"));
    // Halfway: x keeps Idle's curve (Pressed has none); y is halfway to Pressed's value.
    EXPECT_NEAR(transform.GetLocalScale().y, 0.9f, 1e-4f);
    Step(1, 0.1f);
    // The second 0.1 s completes the 0.2 s fade. Until then Pressed is reported as the next state,
    // and only now as the current one.
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Pressed"));
}

TEST_F(AnimationTest, TheTextFadeAssetLoads)
{
    auto controller = AnimatorController::Load("Animators/FallingText");
    ASSERT_TRUE(controller);
    // The clip drives two components: the object's position and this label's alpha, which end at y
    // 1.5 and a 0.
    auto& label = object.AddComponent<TextLabel>();
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    animator.Play("text_fade", 0, 0.0f);
    Step(1, 0.35f - 1e-3f);
    StepSeconds(0.36, 0.1f);
    EXPECT_NEAR(transform.GetLocalPosition().y, 1.5f, 1e-4f);
    EXPECT_NEAR(label.GetColor().a, 0.0f, 1e-4f);
    EXPECT_FALSE(AnimatorController::Load("Animators/Nope"));
}

TEST_F(AnimationTest, LegacyAnimationPlaysAndQueues)
{
    auto& player = object.AddComponent<LegacyAnimation>();
    // Switched off before a clip is added, so that playback starts with the explicit Play below.
    player.playAutomatically = false;
    auto up = std::make_shared<AnimationClip>("up");
    up->length = 1.0f;
    // up rises from 0 to 1 while side holds 5, so y tells which clip is driving: at most 1 for up,
    // 5 for side, and a value between for a blend.
    up->AddCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 1));
    auto side = std::make_shared<AnimationClip>("side");
    side->length = 1.0f;
    side->AddCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Constant(0, 1, 5));
    player.AddClip(up);
    player.AddClip(side);
    // The first clip added becomes the default, which Play without a name then uses.
    EXPECT_EQ(player.defaultClip, "up");

    EXPECT_TRUE(player.Play());
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(transform.GetLocalPosition().y, 0.25f);
    player.PlayQueued("side");
    // These two steps bring up to 0.75 s, so side still waits; the step after them reaches the end
    // at 1 s.
    Step(2, 0.25f);
    EXPECT_TRUE(player.IsPlaying("up"));
    EXPECT_FALSE(player.IsPlaying("side"));
    Step(1, 0.25f);
    EXPECT_FALSE(player.IsPlaying("up"));
    EXPECT_TRUE(player.IsPlaying("side")) << "the queued clip takes over in the frame the first one ends";
    EXPECT_FLOAT_EQ(transform.GetLocalPosition().y, 5.0f);

    player.Play("up");
    player.CrossFadeQueued("side", 0.5f);
    // Two steps bring up to 0.5 s, exactly the fade length before its end.
    Step(2, 0.25f);
    EXPECT_TRUE(player.IsPlaying("side")) << "the cross-fade starts half a second before the end";
    Step(1, 0.25f);
    // At 0.75 s up alone would give 0.75 and side alone 5, so a value strictly between them shows
    // that both have weight.
    EXPECT_GT(transform.GetLocalPosition().y, 0.75f);
    EXPECT_LT(transform.GetLocalPosition().y, 5.0f);
    EXPECT_FALSE(player.Play("missing"));
}

TEST_F(AnimationTest, MalformedClipsAndControllersNameFileLineAndColumn)
{
    // Kept as a copy, because SetDataPath changes the path for the whole application and it has to
    // be put back afterwards.
    std::filesystem::path assets = Application::DataPath();
    TempFolder temp;
    const std::filesystem::path& root = temp.path;
    for (const char* folder : {"Animations", "Animators"}) {
        std::filesystem::create_directories(root / "Resources" / folder);
        std::ofstream(root / "Resources" / folder / "Broken.json") << "{\n  \"name\": \"x\",\n  \"length\": 1e400\n}";
    }
    Application::SetDataPath(root);
    EXPECT_FALSE(AnimationClip::Load("Animations/Broken"));
    EXPECT_FALSE(AnimatorController::Load("Animators/Broken"));
    Application::SetDataPath(assets);
    for (const char* file : {"Animations/Broken.json:3:13: malformed JSON: number overflow",
                             "Animators/Broken.json:3:13: malformed JSON: number overflow"})
        EXPECT_EQ(log.Count(LogLevel::Error, file), 1) << file;
}

TEST_F(AnimationTest, ClipsAndControllersAreCachedByTheNormalisedPathAndABadFileIsReadOnce)
{
    std::filesystem::path assets = Application::DataPath();
    TempFolder temp;
    std::filesystem::path resources = temp.path / "Resources";
    // Makes the folders on the way. Writing to an existing path replaces its text, which the
    // mending step near the end depends on.
    auto write = [&](const std::string& path, const std::string& text) {
        std::filesystem::create_directories((resources / path).parent_path());
        std::ofstream(resources / (path + ".json")) << text;
    };
    write("Animations/Fine", R"({"name": "fine", "length": 1})");
    write("Animations/Overflow", R"({"name": "x", "length": 1e400})");
    // Valid JSON with a number where a name belongs. It fails when the controller is read and
    // gives a warning, while Overflow fails in the parser and gives an error.
    write("Animators/WrongKind", R"({"layers": [{"states": [{"name": 5}]}]})");
    // A well-formed clip, so the refusal below comes from the ".." in the path and not from the
    // content.
    write("Secret", R"({"name": "outside", "length": 1})");
    Application::SetDataPath(temp.path);

    auto fine = AnimationClip::Load("Animations/Fine");
    ASSERT_TRUE(fine);
    // This compares pointers: each spelling has to reach the same cache entry, not load an equal
    // clip again.
    for (const char* spelling : {"./Animations/Fine", "Animations//Fine", "Animations/./Fine"})
        EXPECT_EQ(AnimationClip::Load(spelling), fine) << spelling;
    EXPECT_FALSE(AnimationClip::Load("Animations/../Secret")) << "paths stay inside the resources";
    EXPECT_FALSE(AnimatorController::Load((resources / "Animators/WrongKind").string()));

    // Each bad file is reported once, however often and however spelt it is asked for.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(AnimationClip::Load("Animations/Overflow"));
        EXPECT_FALSE(AnimationClip::Load("./Animations/Overflow"));
        EXPECT_FALSE(AnimatorController::Load("Animators/WrongKind"));
    }
    // Six requests under two spellings leave a single error, so failures are remembered as well as
    // successes.
    EXPECT_EQ(log.Count(LogLevel::Error, "Overflow.json:1:25: malformed JSON: number overflow"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Animator controller 'Animators/WrongKind' not loaded: "), 1);

    // There is no ClearCache before the next load, so the cache itself has to notice that the file
    // has changed.
    write("Animations/Overflow", R"({"name": "mended", "length": 2})");
    auto mended = AnimationClip::Load("Animations/Overflow");
    ASSERT_TRUE(mended) << "a changed file is read again";
    EXPECT_FLOAT_EQ(mended->length, 2.0f);
    Application::SetDataPath(assets);
    // ClearCache is static: the caches are shared beyond this test, and clips from the temporary
    // folder should not stay in them.
    AnimationClip::ClearCache();
    AnimatorController::ClearCache();
}
