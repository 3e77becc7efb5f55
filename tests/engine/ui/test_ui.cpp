/*
 * Drives the UI system with simulated pointer, text and time input and checks how the controls
 * respond. The tests share a fixture that holds the world's UI system and one canvas of order 0,
 * and build controls with Make. A gesture is written in canvas units from the centre, turned into
 * pixels by Screen, handed to the UI system as a pointer sample and followed by a frame, so its
 * effect can be read on the next line. The two layout tests run no frame at all. The last test
 * builds its controls from JSON to cover calls bound in data.
 */
#include "engine/resources/template.h"
#include "engine/serialization/object_tree.h"
#include "engine/serialization/serializer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_pager.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

class UiTest : public EngineTest {
protected:
    UiSystem& ui = UiSystem::Of(world);
    // Must stay declared after `ui`: members are initialised in declaration order, and MakeCanvas
    // reads the screen size through `ui`.
    Canvas& canvas = MakeCanvas("Canvas", 0);

    Canvas& MakeCanvas(const char* name, int order)
    {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<CanvasScaler>();
        Canvas& c = object.AddComponent<Canvas>();
        c.sortingOrder = order;
        // Laid out at once, so the rect size and scale factor can be read before the first frame,
        // as the anchor test does.
        c.Layout(ui.GetScreenSize());
        return c;
    }

    /// A child rect of fixed size centred at `position` (canvas units from the centre).
    template <class T = Image> T& Make(Transform& parent, const char* name, Vector2 position, Vector2 size = {200, 100})
    {
        SceneObject& object = SceneObject::Create(name);
        auto& rect = object.AddComponent<RectTransform>();
        object.GetTransform().SetParent(&parent, false);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        // A control other than a plain Image gets an Image first, which gives it an area to draw
        // and to hit. For T = Image this is skipped, or the object would end up with two.
        if constexpr (!std::is_same_v<T, Image>) object.AddComponent<Image>();
        return object.AddComponent<T>();
    }

    /// Screen point of a canvas point (canvas units from the centre).
    Vector2 Screen(Vector2 canvasPoint) const
    {
        // With a 540x960 screen and a scale factor of 0.5, the canvas point (100, 0) becomes (270,
        // 480) + (50, 0) = (320, 480). The factor is that of the fixture's canvas, also when the
        // tap is meant for another one.
        return ui.GetScreenSize() * 0.5f + canvasPoint * canvas.GetScaleFactor();
    }

    // Of the three flags, the first is raised by Press alone, the second by Release alone, and the
    // third by Press and MoveTo. The frame that follows lets the UI system act on the sample
    // before the next one replaces it.
    void Press(Vector2 screen)
    {
        ui.SetPointer({screen, true, false, true});
        Step();
    }
    // Works both as a step of a drag, after Press, and as a plain hover when no press came before.
    void MoveTo(Vector2 screen)
    {
        ui.SetPointer({screen, false, false, true});
        Step();
    }
    void Release(Vector2 screen)
    {
        ui.SetPointer({screen, false, true, false});
        Step();
    }
    // Takes two frames, one for the press and one for the release at the same point.
    void Tap(Vector2 screen)
    {
        Press(screen);
        Release(screen);
    }
};

} // namespace

TEST_F(UiTest, RectsFollowTheirAnchorsPivotAndOffsets)
{
    auto& panel = Make(canvas.GetTransform(), "panel", {0, 0}).GetRectTransform();
    // Anchors on opposite corners with a zero size delta make the panel exactly as large as the
    // canvas, which gives the cases below a 1080x1920 parent with corners at (-540, -960) and
    // (540, 960).
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({0, 0});
    EXPECT_EQ(panel.GetSize(), Vector2(1080, 1920)) << "stretched over the canvas";

    struct Case {
        Vector2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
        Vector2 size, local;
    };
    // The offsets run from the anchors to the rect's corners, and `local` is where the pivot lands
    // from the parent's centre. In the first case the width is 1080 - 30 - 10 = 1040 and the
    // centre is at (-530 + 510) / 2 = -10. In the second the anchor is the top-left corner (-540,
    // 960), so the top-left pivot is at (-490, 910).
    for (Case c : {Case{{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-30, -40}, {1040, 1860}, {-10, -10}},
                   Case{{0, 1}, {0, 1}, {0, 1}, {50, -150}, {250, -50}, {200, 100}, {-490, 910}},
                   Case{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-100, 0}, {100, 80}, {200, 80}, {0, -960}}}) {
        auto& rect = Make(panel.GetTransform(), "child", {0, 0}).GetRectTransform();
        // Anchors and pivot go first, because the offsets are measured from the anchors. Reading
        // both offsets back at the end shows that setting the maximum did not shift the minimum.
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetOffsetMin(c.offsetMin);
        rect.SetOffsetMax(c.offsetMax);
        EXPECT_TRUE(Vec2::Equal(rect.GetSize(), c.size)) << rect.GetSize().x << " x " << rect.GetSize().y;
        EXPECT_TRUE(Vec2::Equal(Vector2(rect.GetTransform().GetLocalPosition()), c.local));
        EXPECT_TRUE(Vec2::Equal(rect.GetOffsetMin(), c.offsetMin));
        EXPECT_TRUE(Vec2::Equal(rect.GetOffsetMax(), c.offsetMax));
    }

    // A corner-anchored child keeps its distance to the corner when the parent grows.
    auto& corner = Make(panel.GetTransform(), "corner", {0, 0}).GetRectTransform();
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-20, -20});
    // The panel is now 1180 wide, so its top-right corner moves from (540, 960) to (590, 960), and
    // 20 units in from there is (570, 940).
    panel.SetSizeDelta({100, 0});
    EXPECT_TRUE(Vec2::Equal(corner.GetAnchoredPosition(), {-20, -20}));
    EXPECT_TRUE(Vec2::Equal(Vector2(corner.GetTransform().GetLocalPosition()), {570, 940}));
    // Moving the transform (a tween does) moves the anchored position with it.
    corner.GetTransform().SetLocalPosition({560, 900, 0});
    // The anchor stays at (590, 960), so the local position (560, 900) reads back as (-30, -60).
    EXPECT_TRUE(Vec2::Equal(corner.GetAnchoredPosition(), {-30, -60}));
}

TEST_F(UiTest, TheScalerFitsThePortraitReferenceToTheScreen)
{
    struct Case {
        Vector2 screen;
        float match, factor;
    };
    // The reference is 1080x1920. Match 0 takes the width ratio and match 1 the height ratio, here
    // 2400 / 1920 = 1.25. Halfway between is the geometric mean: for 720x1920 the ratios are 2/3
    // and 1, and the square root of their product is 0.8165. The third and fourth cases share a
    // screen size, so there the changed match alone has to move the factor.
    for (Case c : {Case{{1080, 1920}, 0, 1}, Case{{540, 960}, 0, 0.5f}, Case{{1080, 2400}, 0, 1},
                   Case{{1080, 2400}, 1, 1.25f}, Case{{720, 1920}, 0.5f, 0.8164966f}}) {
        canvas.GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
        ui.SetScreenSize(c.screen);
        EXPECT_NEAR(canvas.GetScaleFactor(), c.factor, 1e-5f) << c.screen.x << "x" << c.screen.y;
        // The canvas measures the screen in its own units: 1080x2400 at a factor of 1.25 is
        // 864x1920.
        EXPECT_TRUE(Vec2::Equal(canvas.GetRectTransform().GetSize(), c.screen / c.factor));
    }
}

TEST_F(UiTest, PointerEventsReachTheTopMostButtonOnly)
{
    std::vector<std::string> clicks;
    // Both buttons are 200 wide, so `under` covers x from -100 to 100 and `over` covers -50 to
    // 150. A tap at 0 is inside both, and a tap at -90 is inside `under` alone.
    auto& under = Make<Button>(canvas.GetTransform(), "under", {0, 0});
    auto& over = Make<Button>(canvas.GetTransform(), "over", {50, 0});
    under.onClick += [&] { clicks.push_back("under"); };
    over.onClick += [&] { clicks.push_back("over"); };

    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"over"})) << "the later sibling is drawn on top";
    Tap(Screen({-90, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under"}));

    over.interactable = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks.size(), 2u) << "a disabled button still covers the one below";

    over.GetSceneObject().AddComponent<CanvasGroup>().blocksPointer = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks.back(), "under") << "a group that does not block lets the pointer through";

    Canvas& popup = MakeCanvas("Popup", 10);
    auto& cover = Make<Button>(popup.GetTransform(), "cover", {0, 0}, {1080, 1920});
    int covered = 0;
    cover.onClick += [&] { ++covered; };
    Tap(Screen({-90, 0}));
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(clicks.size(), 3u) << "a canvas with a higher order sits on top";
    // Below the order 0 of the fixture's canvas. The order is changed on a live canvas, and the
    // very next tap has to respect it.
    popup.sortingOrder = -1;
    Tap(Screen({-90, 0}));
    EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(UiTest, AClickNeedsPressAndReleaseOnTheSameButton)
{
    int a = 0, b = 0;
    auto& left = Make<Button>(canvas.GetTransform(), "left", {-300, 0});
    auto& right = Make<Button>(canvas.GetTransform(), "right", {300, 0});
    left.onClick += [&] { ++a; };
    right.onClick += [&] { ++b; };
    Press(Screen({-300, 0}));
    EXPECT_EQ(left.GetState(), SelectionState::Pressed);
    // The pointer went down on `left` and comes up on `right`, so neither of them may count a
    // click.
    Release(Screen({300, 0}));
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(left.GetState(), SelectionState::Selected) << "released, and still the selected control";
    MoveTo(Screen({300, 0}));
    EXPECT_EQ(right.GetState(), SelectionState::Highlighted);
    // Added after the counting listener, so `b` has already gone up when this one throws. The
    // exception must not leave the UI system, or it would end the test.
    right.onClick += [] { throw std::runtime_error("handler broke"); };
    Tap(Screen({300, 0}));
    EXPECT_EQ(b, 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "handler broke"), 1) << "caught and logged";
}

TEST_F(UiTest, TogglesFlipAndGroupsKeepOneOn)
{
    auto& group = canvas.GetSceneObject().AddComponent<ToggleGroup>();
    auto& sound = Make<Toggle>(canvas.GetTransform(), "sound", {0, 300});
    auto& music = Make<Toggle>(canvas.GetTransform(), "music", {0, -300});
    auto& check = Make(sound.GetTransform(), "check", {0, 0}, {10, 10});
    // The check mark lies on top of the toggle's centre, right where the tap lands. Taking it out
    // of pointer hits leaves the tap to the toggle's own image.
    check.pointerTarget = false;
    sound.graphic = Ref<Graphic>(&check);
    std::vector<bool> changes;
    sound.onValueChanged += [&](bool on) { changes.push_back(on); };
    Tap(Screen({0, 300}));
    EXPECT_TRUE(sound.IsOn());
    EXPECT_TRUE(check.IsEnabled());
    // The toggle joins the group while already on, so switching `music` on has to switch it off.
    sound.SetGroup(&group);
    music.SetGroup(&group);
    Tap(Screen({0, -300}));
    EXPECT_TRUE(music.IsOn());
    EXPECT_FALSE(sound.IsOn());
    EXPECT_FALSE(check.IsEnabled());
    Tap(Screen({0, -300}));
    EXPECT_TRUE(music.IsOn()) << "the last toggle on stays on";
    sound.SetIsOnWithoutNotify(true);
    // The first tap reported true and the group reported false. The silent setter adds no third
    // entry, although it changes the state.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(UiTest, SlidersAndScrollbarsFollowTheDrag)
{
    auto& slider = Make<Slider>(canvas.GetTransform(), "slider", {0, 0}, {1000, 50});
    slider.SetRange(0, 10);
    slider.wholeNumbers = true;
    float reported = -1;
    slider.onValueChanged += [&](float v) { reported = v; };
    // The slider spans -500 to 500, so 300 units from its left end is 0.3 of the range 0 to 10,
    // and the press alone sets the value 3.
    Press(Screen({-500 + 300, 0}));
    EXPECT_EQ(slider.GetValue(), 3.0f);
    MoveTo(Screen({400, 0}));
    // Beyond the right end at 500, so the value has to stop at the top of the range.
    MoveTo(Screen({600, 0}));
    Release(Screen({600, 0}));
    EXPECT_EQ(slider.GetValue(), 10.0f);
    EXPECT_EQ(reported, 10.0f);

    auto& bar = Make<Scrollbar>(canvas.GetTransform(), "bar", {0, 500}, {1000, 40});
    auto& handle = Make(bar.GetTransform(), "handle", {0, 0}, {0, 0}).GetRectTransform();
    bar.handleRect = Ref<RectTransform>(&handle);
    bar.SetSize(0.5f);
    bar.SetValue(0.0f);
    EXPECT_EQ(handle.GetAnchorMax().x, 0.5f);
    // At size 0.5 and value 0 the handle covers -500 to 0, so this grabs it at its centre. The
    // drag to 0 moves it 250 units. The value becomes 250 / 500 = 0.5 and the handle's left anchor
    // 0.5 * (1 - 0.5) = 0.25.
    Press(Screen({-250, 500}));
    MoveTo(Screen({-100, 500}));
    MoveTo(Screen({0, 500}));
    Release(Screen({0, 500}));
    EXPECT_NEAR(bar.GetValue(), 0.5f, 1e-4f) << "250 of 500 free units";
    EXPECT_NEAR(handle.GetAnchorMin().x, 0.25f, 1e-4f);
}

TEST_F(UiTest, ScrollViewsDragTheirContentAndCancelTheButtonUnderneath)
{
    auto& viewport = Make<RectMask>(canvas.GetTransform(), "viewport", {0, 0}, {400, 400});
    auto& scroll = viewport.GetSceneObject().AddComponent<ScrollView>();
    auto& content = Make(viewport.GetTransform(), "content", {0, 0}, {400, 1200});
    // Pivot and anchors at the top edge make the anchored y equal to the distance scrolled: 0
    // shows the top and 1200 - 400 = 800 the bottom.
    content.GetRectTransform().SetPivot({0.5f, 1});
    content.GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    content.GetRectTransform().SetAnchoredPosition({0, 0});
    scroll.content = Ref<RectTransform>(&content.GetRectTransform());
    scroll.horizontal = false;
    scroll.movementType = ScrollMovement::Clamped;
    scroll.inertia = false;
    auto& item = Make<Button>(content.GetTransform(), "item", {0, 0}, {300, 100});
    auto& hidden = Make<Button>(content.GetTransform(), "hidden", {0, 0}, {300, 100});
    for (Button* b : {&item, &hidden})
        b->GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    // The viewport's top edge is at y 200, so this button sits at y 100, inside the view, and the
    // other at -600, far below the view's lower edge at -200.
    item.GetComponent<RectTransform>()->SetAnchoredPosition({0, -100});
    hidden.GetComponent<RectTransform>()->SetAnchoredPosition({0, -800});
    int clicked = 0, hiddenClicked = 0;
    item.onClick += [&] { ++clicked; };
    hidden.onClick += [&] { ++hiddenClicked; };

    EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 1.0f) << "top shown";
    Press(Screen({0, 100}));
    // This first move starts the drag and the content follows from here, not from the press: 500 -
    // 150 = 350 units. The normalized position is then 1 - 350 / 800 = 0.5625.
    MoveTo(Screen({0, 150}));
    MoveTo(Screen({0, 500}));
    Release(Screen({0, 500}));
    EXPECT_EQ(clicked, 0) << "the drag took the press";
    EXPECT_NEAR(content.GetRectTransform().GetAnchoredPosition().y, 350.0f, 1e-3f) << "from where the drag began";
    EXPECT_NEAR(scroll.GetVerticalNormalizedPosition(), 0.5625f, 1e-4f);
    Press(Screen({0, -100}));
    MoveTo(Screen({0, -80}));
    MoveTo(Screen({0, 2000}));
    Release(Screen({0, 2000}));
    EXPECT_NEAR(scroll.GetVerticalNormalizedPosition(), 0.0f, 1e-4f) << "clamped at the bottom";
    // Back to the top also returns the buttons to where the two taps below expect them.
    scroll.SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content.GetRectTransform().GetAnchoredPosition().y, 0.0f, 1e-3f);

    Tap(Screen({0, -600}));
    EXPECT_EQ(hiddenClicked, 0) << "content outside the viewport mask takes no pointer";
    Tap(Screen({0, 100}));
    EXPECT_EQ(clicked, 1);
}

TEST_F(UiTest, ElasticContentSpringsBack)
{
    auto& viewport = Make(canvas.GetTransform(), "viewport", {0, 0}, {400, 400});
    auto& scroll = viewport.GetSceneObject().AddComponent<ScrollView>();
    // As large as the viewport, so there is nothing to scroll and any movement is stretch. The
    // scroll view keeps its default movement type and inertia here.
    auto& content = Make(viewport.GetTransform(), "content", {0, 0}, {400, 400});
    scroll.content = Ref<RectTransform>(&content.GetRectTransform());
    Press(Screen({0, 0}));
    MoveTo(Screen({0, 20}));
    MoveTo(Screen({0, 200}));
    float stretched = content.GetRectTransform().GetAnchoredPosition().y;
    EXPECT_GT(stretched, 0.0f);
    EXPECT_LT(stretched, 200.0f) << "rubber band";
    Release(Screen({0, 200}));
    // Gives the spring time to settle. The comparison allows half a unit, because the content
    // approaches its rest position gradually.
    Step(120);
    EXPECT_NEAR(content.GetRectTransform().GetAnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(UiTest, InputFieldsEditSubmitAndCancel)
{
    auto& field = Make<InputField>(canvas.GetTransform(), "field", {0, 0}, {600, 100});
    auto& label = Make<TextLabel>(field.GetTransform(), "text", {0, 0});
    label.pointerTarget = false;
    field.textComponent = Ref<TextLabel>(&label);
    field.characterLimit = 5;
    field.contentType = InputContentType::IntegerNumber;
    std::vector<std::string> events;
    field.onSubmit += [&](const std::string& t) { events.push_back("submit " + t); };
    field.onEndEdit += [&](const std::string& t) { events.push_back("end " + t); };

    ui.SendText("12");
    EXPECT_EQ(field.GetText(), "") << "not focused yet";
    Tap(Screen({0, 0}));
    EXPECT_TRUE(field.IsFocused());
    ui.SendText("-12a34567");
    // The letter is dropped and does not use up the limit: the minus sign and four digits make
    // five characters, and 5, 6 and 7 no longer fit.
    EXPECT_EQ(field.GetText(), "-1234");
    EXPECT_EQ(label.GetText(), "-1234");
    ui.SendBackspace();
    ui.SendSubmit();
    EXPECT_EQ(events, (std::vector<std::string>{"submit -123", "end -123"}));
    EXPECT_FALSE(field.IsFocused());

    Tap(Screen({0, 0}));
    ui.SendText("9");
    ui.SendCancel();
    EXPECT_TRUE(field.WasCanceled());
    // Cancel brings back the text from before this edit. It still raises the end event, with the
    // restored text, but no submit event.
    EXPECT_EQ(field.GetText(), "-123");
    EXPECT_EQ(events.back(), "end -123");

    Tap(Screen({0, 0}));
    // The field reaches from y -50 to 50, so this tap is well outside it. The end event it raises
    // is the fourth, after submit, end and the end from the cancel.
    Tap(Screen({0, 700}));
    EXPECT_FALSE(field.IsFocused()) << "pressing elsewhere ends the edit";
    EXPECT_EQ(events.size(), 4u);

    field.contentType = InputContentType::Standard;
    field.SetText("Привет!");
    // Each of these letters takes two bytes in UTF-8, so the five that remain are ten bytes. A
    // limit in bytes would cut through the third letter.
    EXPECT_EQ(field.GetText(), "Приве") << "the limit counts characters, not bytes";
}

TEST_F(UiTest, FadesAndFillsTweenUiValues)
{
    auto& image = Make(canvas.GetTransform(), "bar", {0, 0});
    auto& group = image.GetSceneObject().AddComponent<CanvasGroup>();
    image.kind = ImageKind::Filled;
    image.SetFillAmount(0);
    Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(image, 0.5f, 1.0f).SetEase(Ease::Linear);
    // A single frame of a quarter second, so each one-second linear tween is at 25%. The image's
    // alpha runs from 1 to 0.5 and has reached 0.875. The drawn alpha is that times the group's
    // 0.75.
    Step(1, 0.25f);
    EXPECT_NEAR(group.GetAlpha(), 0.75f, 1e-4f);
    EXPECT_NEAR(image.GetFillAmount(), 0.25f, 1e-4f);
    EXPECT_NEAR(image.GetColor().a, 0.875f, 1e-4f);
    EXPECT_NEAR(image.GetDrawColor().a, 0.875f * 0.75f, 1e-4f);
    Step(3, 0.25f);
    // One full second has passed. The exact comparisons require the tweens to write their end
    // values as given, with no rounding left over from adding up frames.
    EXPECT_EQ(group.GetAlpha(), 0.0f);
    EXPECT_EQ(image.GetFillAmount(), 1.0f);
    EXPECT_EQ(image.GetColor(), Color(1, 1, 1, 0.5f));
}

TEST_F(UiTest, PagersSettleOnTheNearestPageOrFollowASwipe)
{
    auto& viewport = Make<RectMask>(canvas.GetTransform(), "viewport", {0, 0}, {400, 400});
    auto& scroll = viewport.GetSceneObject().AddComponent<ScrollView>();
    auto& pager = viewport.GetSceneObject().AddComponent<ScrollPager>();
    auto& content = Make(viewport.GetTransform(), "content", {0, 0}, {1200, 400});
    content.GetRectTransform().SetPivot({0, 0.5f});
    content.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
    content.GetRectTransform().SetAnchoredPosition({0, 0});
    for (int i = 0; i < 3; ++i) {
        auto& page = Make(content.GetTransform(), "page", {0, 0}, {400, 400});
        page.GetRectTransform().SetAnchors({0, 0.5f}, {0, 0.5f});
        page.GetRectTransform().SetAnchoredPosition({200.0f + 400.0f * static_cast<float>(i), 0});
    }
    scroll.content = Ref<RectTransform>(&content.GetRectTransform());
    scroll.vertical = false;
    std::vector<int> pages;
    pager.onPageChanged += [&](int p) { pages.push_back(p); };
    EXPECT_EQ(pager.GetPageCount(), 3);

    pager.GoToPage(2, true);
    // Each page is 400 wide, so page 2 puts the content at -2 * 400. That is also the end of the
    // scroll range, 1200 - 400 = 800, hence a normalized position of 1.
    EXPECT_NEAR(content.GetRectTransform().GetAnchoredPosition().x, -800.0f, 1e-3f);
    EXPECT_NEAR(scroll.GetHorizontalNormalizedPosition(), 1.0f, 1e-4f);

    // A slow drag of 150 px settles back on the same page.
    Press(Screen({0, 0}));
    MoveTo(Screen({20, 0}));
    for (int x = 25; x <= 170; x += 5)
        MoveTo(Screen({static_cast<float>(x), 0}));
    // Held still before letting go, so that the release does not pass for a swipe. The content is
    // at -650, which is 1.6 pages and nearest to page 2.
    Step(30);
    Release(Screen({170, 0}));
    Step(120);
    EXPECT_EQ(pager.GetCurrentPage(), 2);
    EXPECT_NEAR(content.GetRectTransform().GetAnchoredPosition().x, -800.0f, 1e-3f);

    // A quick swipe right turns back one page.
    Press(Screen({0, 0}));
    MoveTo(Screen({20, 0}));
    // This moves the content 40 units, to -760, which is still nearest to page 2. The turn to page
    // 1 therefore comes from the speed and not from the distance.
    MoveTo(Screen({60, 0}));
    Release(Screen({60, 0}));
    Step(120);
    EXPECT_EQ(pager.GetCurrentPage(), 1);
    EXPECT_NEAR(content.GetRectTransform().GetAnchoredPosition().x, -400.0f, 1e-3f);
    // One entry for the jump and one for the swipe. Settling back on the same page is not
    // reported.
    EXPECT_EQ(pages, (std::vector<int>{2, 1}));
}

TEST_F(UiTest, ButtonsAndTogglesRunTheCallsBoundInDataThenTheirCodeListeners)
{
    // A button that switches the toggle on; the toggle shows or hides a panel with its new state.
    std::optional<Json> tree = Serializer::Parse(R"({"name": "Settings", "children": [
      {"name": "Panel", "$id": 1, "active": false},
      {"name": "Sound", "components": [
        {"$type": "Engine.RectTransform", "sizeDelta": [200, 100], "anchoredPosition": [300, 0]},
        {"$type": "Engine.Image"},
        {"$type": "Engine.Toggle", "$id": 2, "isOn": false,
         "onValueChanged": [{"target": {"$ref": 1}, "method": "SetActive", "dynamic": true}]}]},
      {"name": "On", "components": [
        {"$type": "Engine.RectTransform", "sizeDelta": [200, 100], "anchoredPosition": [-300, 0]},
        {"$type": "Engine.Image"},
        {"$type": "Engine.Button", "onClick": [{"target": {"$ref": 2}, "method": "SetIsOn", "argument": true}]}]}
    ]})",
                                                 "settings");
    // The `$ref` numbers point at the objects carrying the same `$id`. The toggle's call is
    // dynamic and passes on the event's own bool, while the button's call has the fixed argument
    // true.
    ASSERT_TRUE(tree);
    ReadContext context("settings");
    auto built = ObjectTree::Build(*tree, context, &canvas.GetTransform());
    ASSERT_EQ(context.errors + context.warnings, 0);
    ASSERT_EQ(built.size(), 1u);
    Transform& root = built[0]->GetTransform();
    SceneObject& panel = root.Find("Panel")->GetSceneObject();
    auto& toggle = *root.Find("Sound")->GetSceneObject().GetComponent<Toggle>();
    auto& button = *root.Find("On")->GetSceneObject().GetComponent<Button>();
    ASSERT_EQ(button.onClick.calls.size(), 1u);
    std::vector<std::string> order;
    // Records the toggle's state at the moment the code listener runs, which tells whether the
    // call bound in data came before it.
    button.onClick += [&] { order.push_back(toggle.IsOn() ? "listener after the call" : "listener first"); };

    Tap(Screen({-300, 0}));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_EQ(order, std::vector<std::string>{"listener after the call"});
    Tap(Screen({300, 0})); // the toggle itself flips back off
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(panel.IsActiveSelf());

    // A copy keeps its bindings, pointing inside the copy.
    SceneObject& copy = Instantiate(*built[0], &canvas.GetTransform());
    copy.GetTransform().Find("On")->GetSceneObject().GetComponent<Button>()->Press();
    EXPECT_TRUE(copy.GetTransform().Find("Sound")->GetSceneObject().GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(copy.GetTransform().Find("Panel")->GetSceneObject().IsActiveSelf());
    // If the copied binding still pointed at the original toggle, that one would have been
    // switched on instead.
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(Errors(), 0);
}
