/*
 * Builds UI widgets in a stepped test world and checks what they leave on images, labels,
 * transforms and events. The tests assemble objects in code, assign the widgets' public fields
 * directly, then call a widget or step frames and read the result back. Callbacks go into lists,
 * so the order and number of reports are checked along with the values. Widgets that work over
 * time need their references assigned before the first step, and their expectations depend on how
 * much time has been stepped since the last call.
 */
#include "engine/animation/animator.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "ui/root_providers/transform_root.h"
#include "ui/widgets/effects.h"
#include "ui/widgets/main/selection.h"
#include "ui/widgets/progressbar.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/variable_views/float_views.h"
#include "ui/widgets/variable_views/range_views.h"

#include <memory>
#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Misc::VariableViews::Float::DifferentTypes;
using Halvek::Toolkit::RootProviders::Runtime::DifferentTypes::TransformRoot;

namespace {

class WidgetsTest : public GameTest {
protected:
    // The root points at the object's own transform, so a view that hides through its root
    // deactivates this very object. Tests can therefore read IsActiveSelf on the object they
    // passed in.
    static std::shared_ptr<TransformRoot> RootOf(SceneObject& object)
    {
        auto root = std::make_shared<TransformRoot>();
        root->_root = &object.GetTransform();
        return root;
    }
    static SceneObject& Child(const std::string& name, SceneObject& parent)
    {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        return object;
    }
    std::vector<std::string> record;
    // The text is copied into the delegate but the fixture is held by pointer, so the delegate
    // must not be invoked after the test has ended. Entries land in `record` in call order.
    auto Note(std::string what)
    {
        return Delegate<>([this, what] { record.push_back(what); });
    }
};

} // namespace

TEST_F(WidgetsTest, FloatViewsClampOrInvertBeforeTheyShowAndReport)
{
    SceneObject& object = SceneObject::Create("Fill");
    Image& image = object.AddComponent<Image>();
    auto& fill = object.AddComponent<ImageFillView>();
    fill.Root = RootOf(object);
    // The test assigns neither FillingImage nor the image kind, so both must come from the view
    // itself.
    EXPECT_EQ(fill.FillingImage.Get(), &image) << "the image on the object is taken";
    EXPECT_EQ(image.kind, ImageKind::Filled);
    auto& text = SceneObject::Create("Text").AddComponent<FloatTextView>();
    text._textComponent = &text.GetSceneObject().AddComponent<TextLabel>();
    auto& percent = SceneObject::Create("Percent").AddComponent<PercentageView>();
    percent._textComponent = &percent.GetSceneObject().AddComponent<TextLabel>();
    std::vector<float> reported;
    text.Events._onValueChanged.AddListener(Delegate<float>([&](float v) { reported.push_back(v); }));

    // One row holds an input and what the three views should show for it. Only the fill has an
    // invert flag: 0.75 inverted fills 0.25 while the texts still read "0.75" and "75%".
    // Out-of-range input counts as the nearest end, so -2 inverted fills 1 - 0 = 1.
    struct Case {
        bool invert;
        float value, shownFill;
        const char* text;
        const char* percent;
    };
    const Case cases[] = {
        {false, 0.25f, 0.25f, "0.25", "25%"}, {true, 0.25f, 0.75f, "0.25", "25%"}, {false, 1.5f, 1.0f, "1", "100%"},
        {false, -2.0f, 0.0f, "0", "0%"},      {true, -2.0f, 1.0f, "0", "0%"},      {true, 0.75f, 0.25f, "0.75", "75%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Starting each case inactive makes the view write its fill amount even while the image is
        // hidden.
        object.SetActive(false);
        fill._invertDirection = c.invert;
        fill.SetValue(c.value);
        EXPECT_FLOAT_EQ(image.GetFillAmount(), c.shownFill);
        text.SetValue(c.value);
        EXPECT_EQ(text._textComponent->GetText(), c.text);
        percent.SetValue(c.value);
        EXPECT_EQ(percent._textComponent->GetText(), c.percent);
    }
    // There are six entries for six calls: 1.5 arrives as 1 and -2 as 0, and repeating 0.25 or 0
    // is reported again rather than skipped.
    EXPECT_EQ(reported, (std::vector<float>{0.25f, 0.25f, 1.0f, 0.0f, 0.0f, 0.75f})) << "the clamped value is reported";
    // The last case left the flag true, so a single flip has to give false.
    fill.ChangeDirection();
    EXPECT_FALSE(fill._invertDirection);
    EXPECT_EQ(Errors(), 0);
}

// The first half sets a fill directly, so hiding happens within the call. The second half does it
// through a tween, where hiding and the callback must wait for the end, and a newer value must
// silence the older one's callback.
TEST_F(WidgetsTest, AnImageFillHidesItselfWhenFullAndTheTweenedOneReportsOnlyItsLastValue)
{
    SceneObject& object = SceneObject::Create("Fill");
    Image& image = object.AddComponent<Image>();
    auto& fill = object.AddComponent<CircleFillView>();
    fill.Root = RootOf(object);
    EXPECT_EQ(image.fillMethod, FillMethod::Radial360);
    // Just below full must stay visible; only reaching 1 hides the object.
    fill.SetValue(0.99f);
    EXPECT_TRUE(object.IsActiveSelf());
    fill.SetValue(1.0f);
    EXPECT_FALSE(object.IsActiveSelf()) << "full: hidden through the root";

    SceneObject& tweened = SceneObject::Create("Tweened");
    Image& tweenImage = tweened.AddComponent<Image>();
    auto& tween = tweened.AddComponent<TweenImageFillView>();
    tween.Root = RootOf(tweened);
    tween.SetValue(0.5f, [this] { record.push_back("first"); });
    // A few frames let the first tween get under way, so the next call replaces a running tween
    // and not one that has yet to start.
    Step(3);
    tween.SetValue(1.0f, [this] { record.push_back("second"); });
    // The tween has to be still on its way here: strictly between 0 and 1 and not hidden yet. A
    // tween shortened to 0.1 seconds or less would break these checks.
    StepSeconds(0.1);
    EXPECT_GT(tweenImage.GetFillAmount(), 0.0f);
    EXPECT_LT(tweenImage.GetFillAmount(), 1.0f);
    EXPECT_TRUE(tweened.IsActiveSelf());
    // By now 0.6 seconds have passed since the second call, enough for it to finish. "first" must
    // be missing from the record, because its tween never reached its end.
    StepSeconds(0.5);
    EXPECT_EQ(record, (std::vector<std::string>{"second"}));
    EXPECT_FLOAT_EQ(tweenImage.GetFillAmount(), 1.0f);
    EXPECT_FALSE(tweened.IsActiveSelf()) << "hidden when the tween to full completes";

    // The completed tween hid the object, so it is shown again before the instant setter is tried.
    // That setter has to land on 0.3 without a step.
    tweened.SetActive(true);
    tween.SetValueInstantly(0.3f);
    EXPECT_FLOAT_EQ(tweenImage.GetFillAmount(), 0.3f);
    EXPECT_EQ(Errors(), 0);
}

// The expected angle is 30 + 90 × (1 - 2 × value), wrapped into 0 to 360. Value 0 gives 120 and
// 0.5 gives the resting 30, while 1 gives -60, read back as 300, and 0.75 gives -15, read back as
// 345.
TEST_F(WidgetsTest, TheArrowViewTurnsFromPlusToMinusTheMaximumAngle)
{
    SceneObject& arrow = SceneObject::Create("Arrow");
    // This tilt is the middle of the sweep, so it must be in place before the view gets the arrow.
    arrow.GetTransform().SetLocalEulerAngles({0, 0, 30});
    SemicircleWithArrowView* view = nullptr;
    {
        WorldBatch batch(world);
        view = &SceneObject::Create("Dial").AddComponent<SemicircleWithArrowView>();
        // The arrow is assigned while the batch is still open, ahead of the first SetValue.
        view->_arrow = &arrow.GetTransform();
    }
    const std::pair<float, float> cases[] = {{0.0f, 120.0f}, {0.5f, 30.0f}, {1.0f, 300.0f}, {0.75f, 345.0f}};
    for (auto [value, z] : cases) {
        // Angles must not add up from call to call: after 120, the value 0.5 returns to 30. The
        // view therefore has to work from the resting angle and not from the arrow's current one.
        view->SetValue(value);
        EXPECT_NEAR(arrow.GetTransform().GetLocalEulerAngles().z, z, 1e-3f) << value;
    }
}

TEST_F(WidgetsTest, ARangeViewWritesCurrentOverLimitAndReportsTheLimitSecond)
{
    auto& view = SceneObject::Create("Range").AddComponent<Misc::VariableViews::Range::RangeTextView>();
    view._textComponent = &view.GetSceneObject().AddComponent<TextLabel>();
    view._events._onValueChanged.AddListener(Note("changed"));
    view._events._onLimitReached.AddListener(Note("limit"));
    view.SetValues(3, 10);
    EXPECT_EQ(view._textComponent->GetText(), "3/10");
    EXPECT_EQ(record, (std::vector<std::string>{"changed"}));
    // Clearing here means the next comparison sees the events of the second call alone.
    record.clear();
    // The separator is changed between calls, so the view has to read it each time it writes. With
    // 10 of 10 the current value meets the limit, which adds "limit" after "changed"; 3 of 10 gave
    // "changed" only.
    view._separator = " of ";
    view.SetValues(10, 10);
    EXPECT_EQ(view._textComponent->GetText(), "10 of 10");
    EXPECT_EQ(record, (std::vector<std::string>{"changed", "limit"}));
}

TEST_F(WidgetsTest, AProgressbarScalesItsBarAndIgnoresTheSameMaximumTwice)
{
    SceneObject& holder = SceneObject::Create("Progress");
    SceneObject& bar = Child("Bar", holder);
    SceneObject& background = Child("Background", holder);
    // Three different factors make a mix-up of axes visible, since only x should follow the
    // progress.
    bar.GetTransform().SetLocalScale({2, 3, 4});
    auto& progress = holder.AddComponent<Core::UI::Progressbar>();
    progress.bar = &bar;
    progress.barBg = &background;
    // The bar's scale is captured by the time this step ends, so the bar has to be assigned and
    // scaled beforehand. Later lengths are fractions of this captured scale.
    Step();
    EXPECT_EQ(progress.initBarScale, (Vector3{2, 3, 4}));

    progress.SetupProgressbar(10, -1);
    EXPECT_EQ(bar.GetTransform().GetLocalScale(), (Vector3{2, 3, 4})) << "-1 is a full bar";
    EXPECT_TRUE(bar.IsActiveSelf());
    EXPECT_TRUE(background.IsActiveSelf());
    // The maximum is still 10, so the whole call is ignored, including its current value of 5. The
    // bar stays at its full x of 2 until UpdateProgressbar is called.
    progress.SetupProgressbar(10, 5);
    EXPECT_EQ(bar.GetTransform().GetLocalScale().x, 2.0f) << "the same maximum changes nothing";
    // Half of the maximum gives half of the initial x: 5 / 10 × 2 = 1, with y and z untouched.
    progress.UpdateProgressbar(5);
    EXPECT_EQ(bar.GetTransform().GetLocalScale(), (Vector3{1, 3, 4}));
    EXPECT_EQ(progress.curPoints, 5.0f);
    // Zero hides both bar and background, yet x becomes 2 × 0.1 = 0.2 and not 0.
    progress.UpdateProgressbar(0);
    EXPECT_FALSE(bar.IsActiveSelf());
    EXPECT_FALSE(background.IsActiveSelf());
    EXPECT_FLOAT_EQ(bar.GetTransform().GetLocalScale().x, 0.2f) << "an empty bar keeps a tenth";
}

// Three lines cut the stretch between the boards into four zones. With boards at x 1 and 9 a zone
// is 8 / 4 = 2 wide, so the lines stand at 3, 5 and 7, and the return value is one zone's share, 1
// / 4.
TEST_F(WidgetsTest, ZoneLinesAreSpreadEvenlyBetweenTheBoardsAndReplacedOnEachCall)
{
    SceneObject& zones = SceneObject::Create("Zones");
    zones.AddComponent<RectTransform>();
    auto& bar = zones.AddComponent<FillingBarZones>();
    SceneObject& left = Child("Left", zones);
    SceneObject& right = Child("Right", zones);
    SceneObject& line = Child("Line", zones);
    // The template is inactive, so the copies have to be switched on by SetLines to pass the
    // active check below.
    line.SetActive(false);
    bar.LeftBoard = &left.AddComponent<RectTransform>();
    bar.RightBoard = &right.AddComponent<RectTransform>();
    bar.lineTemplate = &line.AddComponent<RectTransform>();
    left.GetTransform().SetLocalPosition({1, 5, 0});
    right.GetTransform().SetLocalPosition({9, 5, 0});

    EXPECT_FLOAT_EQ(bar.SetLines(3), 0.25f);
    ASSERT_EQ(bar.inGame.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SceneObject& made = bar.inGame[i]->GetSceneObject();
        EXPECT_TRUE(made.IsActiveSelf());
        EXPECT_EQ(made.GetTransform().GetParent(), &zones.GetTransform());
        EXPECT_EQ(made.GetTransform().GetLocalPosition(), (Vector3{3.0f + 2.0f * i, 5, 0}));
    }
    // The references are copied first, because the next SetLines call empties inGame and the old
    // lines could no longer be looked up.
    std::vector<Ref<RectTransform>> first = bar.inGame;
    // No lines leave one undivided zone, hence a share of 1 / (0 + 1) = 1.
    EXPECT_FLOAT_EQ(bar.SetLines(0), 1.0f);
    EXPECT_TRUE(bar.inGame.empty());
    // A frame is stepped before checking that the old lines are gone and counting the children.
    Step();
    for (const auto& old : first)
        EXPECT_FALSE(old) << "the old lines are destroyed";
    EXPECT_EQ(zones.GetTransform().GetChildCount(), 3) << "the boards and the template stay";
}

// The same scenario runs in both modes of the group. When the group may be without an active tab,
// nothing is selected at the start and clicking the active tab switches it off; otherwise the
// first tab is selected at the start and such a click selects the tab again.
TEST_F(WidgetsTest, TabsShowThePanelOfTheSelectedButtonAndWrapAround)
{
    for (bool canBeInactive : {false, true}) {
        SCOPED_TRACE(canBeInactive);
        record.clear();
        Core::UI::TabSystem::TabGroup* group = nullptr;
        std::vector<SceneObject*> panels;
        std::vector<Core::UI::TabSystem::TabButton*> buttons;
        SceneObject* groupHolder = nullptr;
        {
            // Buttons, panels and both lists are complete before the batch closes and the first
            // frame runs, so the group can select its first tab at the start.
            WorldBatch batch(world);
            groupHolder = &SceneObject::Create("Tabs");
            SceneObject& groupObject = *groupHolder;
            group = &groupObject.AddComponent<Core::UI::TabSystem::TabGroup>();
            group->_isCanBeInactive = canBeInactive;
            for (int i = 0; i < 3; ++i) {
                SceneObject& buttonObject = Child("Button " + std::to_string(i), groupObject);
                buttonObject.AddComponent<Image>();
                auto& button = buttonObject.AddComponent<Core::UI::TabSystem::TabButton>();
                button._onTabSelected.AddListener(Note("select " + std::to_string(i)));
                button._onTabDeselected.AddListener(Note("deselect " + std::to_string(i)));
                SceneObject& panelObject = Child("Panel " + std::to_string(i), groupObject);
                auto& panel = panelObject.AddComponent<Core::UI::TabSystem::TabGroupElement>();
                panel._root = RootOf(panelObject);
                // Button and panel are paired by their position in the two lists, so both must be
                // filled in the same order.
                group->_tabButtons.push_back(&button);
                group->_elements.push_back(&panel);
                buttons.push_back(&button);
                panels.push_back(&panelObject);
            }
        }
        Step();
        // Reads the panels afresh on each call, giving one flag per tab in button order.
        auto shown = [&] {
            std::vector<bool> flags;
            for (SceneObject* panel : panels)
                flags.push_back(panel->IsActiveSelf());
            return flags;
        };
        PointerEventData click;
        if (!canBeInactive) {
            EXPECT_EQ(group->GetActiveTab(), buttons[0]) << "the first tab is selected at the start";
            EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
            EXPECT_EQ(buttons[0]->GetComponent<Image>()->GetColor(), group->TabActiveColor());
            EXPECT_EQ(buttons[1]->GetComponent<Image>()->GetColor(), group->TabIdleColor());
        } else {
            EXPECT_EQ(group->GetActiveTab(), nullptr);
            // Nothing is active yet in this mode, so a click on the first tab brings both modes to
            // the same state before they go on.
            buttons[0]->OnPointerClick(click);
        }
        buttons[2]->OnPointerClick(click);
        EXPECT_EQ(group->GetActiveTab(), buttons[2]);
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));

        // The events of start-up and earlier clicks are dropped, so record[0] and record[1] below
        // belong to the next click.
        record.clear();
        buttons[2]->OnPointerClick(click);
        if (canBeInactive) {
            EXPECT_EQ(group->GetActiveTab(), nullptr);
            EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "the active tab's panel is hidden";
            // The click above switched the tab off, so it is selected once more. Both modes then
            // enter the wrap-around steps with the last tab active.
            buttons[2]->OnPointerClick(click);
        } else {
            EXPECT_EQ(group->GetActiveTab(), buttons[2]);
            EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
            EXPECT_EQ(record[0], "deselect 2");
            EXPECT_EQ(record[1], "select 2") << "clicking the active tab deselects and selects it again";
        }

        group->ShowNextTab();
        EXPECT_EQ(group->GetActiveTab(), buttons[0]) << "after the last comes the first";
        group->ShowPreviousTab();
        EXPECT_EQ(group->GetActiveTab(), buttons[2]) << "before the first comes the last";
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
        // Closing a panel matters only if it belongs to the active tab. Panel 0 is ignored while
        // tab 2 is active; closing panel 2 clears the active tab, even in the mode where a click
        // could not do so.
        group->OnPanelClosed(panels[0]->GetComponent<Core::UI::TabSystem::TabGroupElement>());
        EXPECT_EQ(group->GetActiveTab(), buttons[2]) << "another tab's panel";
        group->OnPanelClosed(panels[2]->GetComponent<Core::UI::TabSystem::TabGroupElement>());
        EXPECT_EQ(group->GetActiveTab(), nullptr);
        EXPECT_FALSE(buttons[2]->IsSelected());
        // The group is removed at once, so the second pass starts without the first pass's tabs.
        DestroyImmediate(groupHolder);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(WidgetsTest, SelectingAnItemDeselectsThePreviousOneAndAnItemWithoutContextWarnsOnce)
{
    SceneObject& list = SceneObject::Create("List");
    auto& context = list.AddComponent<Core::UI::Main::SelectionContext>();
    // The row carries no context itself, so the search for one has to continue beyond the direct
    // parent.
    SceneObject& row = Child("Row", list);
    auto& first = Child("First", row).AddComponent<Core::UI::Main::SelectionItem>();
    auto& second = Child("Second", row).AddComponent<Core::UI::Main::SelectionItem>();
    EXPECT_EQ(first.GetContext(), &context) << "found on a parent's parent";
    first.Selected.AddListener(Note("first selected"));
    first.Deselected.AddListener(Note("first deselected"));
    second.Selected.AddListener(Note("second selected"));
    second.Deselected.AddListener(Note("second deselected"));
    first.Select();
    second.Select();
    // Selecting the item that is already selected is not skipped: it is deselected and selected
    // again, which accounts for the last two entries of the record.
    second.Select();
    EXPECT_EQ(record, (std::vector<std::string>{"first selected", "first deselected", "second selected",
                                                "second deselected", "second selected"}));
    EXPECT_EQ(context.PreviewSelected(), &second);

    auto& lonely = SceneObject::Create("Lonely").AddComponent<Core::UI::Main::SelectionItem>();
    lonely.Selected.AddListener(Note("lonely selected"));
    // Without a context the selection is refused: Selected is not invoked, so the last record is
    // still the one from the list. The warning counted below says in Russian that the item being
    // selected has no context.
    lonely.Select();
    EXPECT_EQ(record.back(), "second selected");
    EXPECT_EQ(log.Count(LogLevel::Warning, "у выбераемого айтема нету контекста"), 1);
}

TEST_F(WidgetsTest, EffectsFollowTheTimeScaleThePunchAndTheFrameRate)
{
    SceneObject& blurObject = SceneObject::Create("Blur");
    Animator& animator = blurObject.AddComponent<Animator>();
    // The controller has one state and the two Bool parameters the component sets. The test reads
    // those parameters, so no clips or transitions are needed.
    animator.SetController(AnimatorController::FromJson(nlohmann::json::parse(R"({"name": "Blur",
        "parameters": [{"name": "Start", "type": "Bool"}, {"name": "IsBlur", "type": "Bool"}],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})")));
    blurObject.AddComponent<AnimatorBlur>();
    Step();
    EXPECT_TRUE(animator.GetBool("Start"));
    // A slight slowdown to 0.95 must not blur, while 0.5 must. Scale 0 shows that the component
    // keeps updating while game time stands still. The last entry puts the scale back to 1, which
    // the timed steps below rely on.
    for (auto [scale, blurred] : {std::pair{0.95f, false}, {0.5f, true}, {0.0f, true}, {1.0f, false}}) {
        Time::SetTimeScale(scale);
        Step();
        EXPECT_EQ(animator.GetBool("IsBlur"), blurred) << scale;
    }

    SceneObject& punched = SceneObject::Create("Punched");
    punched.GetTransform().SetLocalScale({2, 2, 2});
    auto& punch = punched.AddComponent<PunchScaler>();
    punch._target = &punched.GetTransform();
    Step();
    punch.Scale();
    StepSeconds(0.1);
    EXPECT_NE(punched.GetTransform().GetLocalScale(), (Vector3{2, 2, 2}));
    // The second punch starts while the scale is still distorted. If it took that as its base, the
    // object would settle at a wrong size instead of (2, 2, 2).
    punch.Scale();
    StepSeconds(0.3);
    EXPECT_EQ(punched.GetTransform().GetLocalScale(), (Vector3{2, 2, 2})) << "back to the initial scale";

    SceneObject& fpsObject = SceneObject::Create("FPS");
    auto& fps = fpsObject.AddComponent<Core::UI::Debug::FPSCounter>();
    fps._fpsText = &fpsObject.AddComponent<TextLabel>();
    std::vector<std::string> texts;
    for (int i = 0; i < 90; ++i) {
        // Ninety frames of 1/50 second make 1.8 seconds at a steady 50 frames per second.
        Step(1, 1.0f / 50.0f);
        // Only changes are stored, so a text that stays the same over many frames counts once.
        if (texts.empty() || texts.back() != fps._fpsText->GetText()) texts.push_back(fps._fpsText->GetText());
        // At a steady rate the label never changes by itself. Overwriting it after 41 frames, at
        // 0.82 seconds, makes the next refresh visible as a new entry.
        if (i == 40) {
            fps._fpsText->SetText("-");
            texts.push_back("-");
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"FPS: 50", "-", "FPS: 50"})) << "refreshed once a second";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(WidgetsTest, ASequencePlaysItsAnimationsOneAfterAnother)
{
    SceneObject& first = SceneObject::Create("First");
    SceneObject& second = SceneObject::Create("Second");
    auto& sequence = SceneObject::Create("Sequence").AddComponent<TweenAnimationSequence>();
    for (SceneObject* object : {&first, &second}) {
        auto& animation = object->AddComponent<TweenAnimation>();
        animation.kind = TweenAnimationKind::LocalMove;
        animation.endValue = {0, 10, 0};
        animation.duration = 0.5f;
        // With autoPlay off the animations start only through the sequence, so the second one's
        // standstill below really shows waiting.
        animation.autoPlay = false;
        sequence.Animations.push_back(&animation);
    }
    Step();
    sequence.PlayAll();
    // Each animation lasts 0.5 seconds. At 0.3 the first is moving and the second rests; at 0.8
    // the first is done and the second is about 0.3 seconds in; at 1.3 both have arrived.
    StepSeconds(0.3);
    EXPECT_GT(first.GetTransform().GetLocalPosition().y, 0.0f);
    EXPECT_EQ(second.GetTransform().GetLocalPosition().y, 0.0f) << "the second waits for the first";
    StepSeconds(0.5);
    EXPECT_EQ(first.GetTransform().GetLocalPosition().y, 10.0f);
    EXPECT_GT(second.GetTransform().GetLocalPosition().y, 0.0f);
    StepSeconds(0.5);
    EXPECT_EQ(second.GetTransform().GetLocalPosition().y, 10.0f);
    EXPECT_EQ(Errors(), 0);
}
