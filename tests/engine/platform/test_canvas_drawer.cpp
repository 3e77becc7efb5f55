/*
 * Builds canvases and graphics in code, steps the engine and checks the draw list that the scene
 * renderer produces, with a null back end in place of a real one. The tests lay objects out with
 * the fixture's helpers, then compare vertex positions, colours, batch order and clip rectangles
 * with values worked out by hand. Screen canvases fill the list's UI batches and world-space
 * canvases its world batches. Changes to a component show up only in a list fetched after a
 * further step.
 */
#include "engine/platform/scene_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

#include <vector>

#include "support/engine_test.h"
#include "support/null_back_end.h"

using namespace Engine;
using Platform::DrawList;
using Platform::UiVertex;

namespace {

/// A 1080 x 1920 screen with one canvas at scale 1; rects are placed by their screen centre.
class CanvasDrawerTest : public TestRender::NullBackEnd, public EngineTest {
protected:
    // Base classes are constructed before members, so the back end and the world already exist
    // when the scene reference is bound.
    CanvasDrawerTest() : scene(world.AddSystem(std::make_unique<Platform::SceneRenderer>(backEnd)))
    {
        UiSystem::Of(world);
        scene.SetTargetSize(1080, 1920);
        canvas = &MakeCanvas("Canvas", 0);
    }

    Canvas& MakeCanvas(const char* name, int order)
    {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<CanvasScaler>();
        Canvas& c = object.AddComponent<Canvas>();
        c.sortingOrder = order;
        return c;
    }
    /// `centre` in screen pixels from the top-left.
    template <class T = Image> T& Make(Transform& parent, Vector2 centre, Vector2 size)
    {
        SceneObject& object = SceneObject::Create("ui");
        auto& rect = object.AddComponent<RectTransform>();
        object.GetTransform().SetParent(&parent, false);
        rect.SetSizeDelta(size);
        Vector2 parentCentre{540, 960};
        for (Transform* up = &parent; up != nullptr && up->GetParent() != nullptr; up = up->GetParent())
            parentCentre = {540, 960}; // every test parent sits at the screen centre
        // Anchored positions are relative to the parent's centre with y upwards, while centre
        // counts y downwards, hence the swapped subtraction. A centre of {540, 1500} becomes {0,
        // -540}. This holds only while the parent itself sits at {540, 960}.
        rect.SetAnchoredPosition({centre.x - parentCentre.x, parentCentre.y - centre.y});
        return object.AddComponent<T>();
    }
    // Steps once so that the latest changes reach the list. The result is a reference and not a
    // copy, so read what you need from it before stepping again.
    const DrawList& Drawn()
    {
        Step();
        return scene.GetDrawList();
    }
    /// Area covered by UI triangles of one batch.
    static float Area(const DrawList& list, size_t batch)
    {
        float area = 0.0f;
        const auto& b = list.uiBatches[batch];
        // Vertices are read as separate triangles, three at a time, with no index buffer.
        for (uint32_t i = b.first; i < b.first + b.count; i += 3) {
            Vector2 a = list.uiVertices[i].position, c = list.uiVertices[i + 1].position,
                    d = list.uiVertices[i + 2].position;
            // Half the cross product of two edges is the triangle's area; the absolute value makes
            // the winding irrelevant. Overlapping triangles would be counted twice.
            area += std::abs((c.x - a.x) * (d.y - a.y) - (d.x - a.x) * (c.y - a.y)) * 0.5f;
        }
        return area;
    }
    static Vector2 Min(const DrawList& list)
    {
        // Starts far outside the screen so that the first vertex replaces it. The minimum is taken
        // per component, which gives the top-left corner of the bounds of all UI batches together.
        Vector2 m{1e9f};
        for (const UiVertex& v : list.uiVertices)
            m = glm::min(m, v.position);
        return m;
    }

    Platform::SceneRenderer& scene;
    Canvas* canvas = nullptr;
};

} // namespace

TEST_F(CanvasDrawerTest, AnImageCoversItsRectInScreenPixels)
{
    auto& button = Make(canvas->GetTransform(), {540, 1500}, {400, 120});
    button.SetColor(Color::Red());
    const DrawList& list = Drawn();
    ASSERT_EQ(list.uiBatches.size(), 1u);
    // Two triangles with three vertices each.
    EXPECT_EQ(list.uiBatches[0].count, 6u);
    EXPECT_FALSE(list.uiBatches[0].clipped);
    EXPECT_NEAR(Area(list, 0), 400.0f * 120.0f, 1.0f);
    // Centre minus half the size: 540 - 200 = 340 and 1500 - 60 = 1440.
    EXPECT_TRUE(Vec2::Equal(Min(list), {340, 1440})); // y grows downwards in the list
    EXPECT_EQ(list.uiVertices[0].color, Color::Red());
}

TEST_F(CanvasDrawerTest, FilledImagesShowTheirFillAmount)
{
    struct Case {
        FillMethod method;
        int origin;
        float amount;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.3f}, {FillMethod::Vertical, 1, 0.5f},   {FillMethod::Radial90, 2, 0.5f},
        {FillMethod::Radial180, 0, 0.5f},  {FillMethod::Radial360, 0, 0.25f}, {FillMethod::Radial360, 3, 0.75f},
        {FillMethod::Radial360, 1, 1.0f},
    };
    auto& image = Make(canvas->GetTransform(), {540, 960}, {200, 200});
    image.kind = ImageKind::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin " << c.origin);
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.SetFillAmount(c.amount);
        // Turning the other way moves the filled part but keeps its size, so one expected area
        // serves both directions. Radial360 at 0.25 covers 10000 of the 40000 square pixels either
        // way.
        for (bool clockwise : {true, false}) {
            image.fillClockwise = clockwise;
            const DrawList& list = Drawn();
            ASSERT_EQ(list.uiBatches.size(), 1u);
            // At these amounts the pie's edge meets a corner or an edge's middle, so the share of the
            // area equals the amount.
            EXPECT_NEAR(Area(list, 0), 200.0f * 200.0f * c.amount, 40.0f);
        }
    }
    // An empty fill yields no vertices at all, not triangles of zero area.
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(Drawn().uiVertices.empty());
}

TEST_F(CanvasDrawerTest, RadialFillStartsAtItsOrigin)
{
    auto& image = Make(canvas->GetTransform(), {540, 960}, {200, 200});
    image.kind = ImageKind::Filled;
    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = 2; // top
    image.fillClockwise = true;
    image.SetFillAmount(0.25f);
    const DrawList& list = Drawn();
    // A clockwise quarter from the top is the top-right quarter of the rect.
    for (const UiVertex& v : list.uiVertices) {
        // The rect's centre is {540, 960} and y grows downwards, so the top-right quarter has x of
        // at least 540 and y of at most 960. The small margin absorbs rounding.
        EXPECT_GE(v.position.x, 540.0f - 1e-3f);
        EXPECT_LE(v.position.y, 960.0f + 1e-3f);
    }
}

TEST_F(CanvasDrawerTest, GroupsFadeMasksClipAndCanvasesDrawInOrder)
{
    // Created and filled before the viewport, so only its sorting order of 5 can put it last.
    Canvas& top = MakeCanvas("Popup", 5);
    Make(top.GetTransform(), {540, 960}, {100, 100}).SetColor(Color::Blue());
    auto& viewport = Make(canvas->GetTransform(), {540, 960}, {300, 300});
    viewport.GetSceneObject().AddComponent<RectMask>();
    viewport.GetSceneObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // Far wider than the 300 pixel viewport, so it needs the mask's clip.
    auto& content = Make(viewport.GetTransform(), {540, 960}, {1000, 100});
    content.SetColor({0, 1, 0, 0.8f});

    const DrawList& list = Drawn();
    ASSERT_EQ(list.uiBatches.size(), 3u);
    // Canvas 0 first: the viewport (not clipped by its own mask), its content clipped, then the popup.
    EXPECT_FALSE(list.uiBatches[0].clipped);
    EXPECT_FLOAT_EQ(list.uiVertices[list.uiBatches[0].first].color.a, 0.5f);
    ASSERT_TRUE(list.uiBatches[1].clipped);
    // The clip is the viewport's rect in screen pixels: 540 - 150 = 390 and 960 - 150 = 810.
    EXPECT_EQ(list.uiBatches[1].clip.x, 390);
    EXPECT_EQ(list.uiBatches[1].clip.y, 810);
    EXPECT_EQ(list.uiBatches[1].clip.width, 300);
    EXPECT_EQ(list.uiBatches[1].clip.height, 300);
    // The group's alpha multiplies the graphic's own: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(list.uiVertices[list.uiBatches[1].first].color.a, 0.4f);
    EXPECT_EQ(list.uiVertices[list.uiBatches[2].first].color, Color::Blue());

    // Below the first canvas's order of 0, so the popup now comes first in the list.
    top.sortingOrder = -1;
    EXPECT_EQ(Drawn().uiVertices[0].color, Color::Blue());
    // The group covers the viewport and its child, so both batches vanish and the popup's remains.
    viewport.GetSceneObject().GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    EXPECT_EQ(Drawn().uiBatches.size(), 1u) << "invisible graphics are skipped";
}

TEST_F(CanvasDrawerTest, OnlyEnabledCanvasesDrawAndEqualOrdersKeepCreationOrder)
{
    Make(canvas->GetTransform(), {540, 960}, {100, 100}).SetColor(Color::Red());
    Canvas& later = MakeCanvas("Later", 0);
    Make(later.GetTransform(), {540, 960}, {100, 100}).SetColor(Color::Blue());
    // Steps the engine and lists the colours in drawing order, folding runs of equal ones, so a
    // one-colour image gives one entry however many vertices it has.
    auto colours = [&] {
        std::vector<Color> out;
        for (const UiVertex& v : Drawn().uiVertices)
            if (out.empty() || out.back() != v.color) out.push_back(v.color);
        return out;
    };
    using Colours = std::vector<Color>;
    ASSERT_EQ(colours(), (Colours{Color::Red(), Color::Blue()}));
    canvas->SetEnabled(false);
    EXPECT_EQ(colours(), Colours{Color::Blue()});
    canvas->SetEnabled(true);
    EXPECT_EQ(colours(), (Colours{Color::Red(), Color::Blue()})) << "re-enabling does not move it after a later one";
    later.GetSceneObject().SetActive(false);
    EXPECT_EQ(colours(), Colours{Color::Red()});
    later.GetSceneObject().SetActive(true);
    EXPECT_EQ(colours(), (Colours{Color::Red(), Color::Blue()}));
    Destroy(&later.GetSceneObject());
    EXPECT_EQ(colours(), Colours{Color::Red()});
}

TEST_F(CanvasDrawerTest, LabelsWrapToTheirRectAndAlign)
{
    auto& label = Make<TextLabel>(canvas->GetTransform(), {540, 960}, {300, 400});
    label.SetText("one two three four five six");
    label.fontSize = 40;
    label.alignment = TextAnchor::UpperLeft;
    const DrawList& list = Drawn();
    // Without the font there are no glyphs to measure, so the test is skipped and does not fail.
    if (scene.GetFont(label.font) == nullptr) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    ASSERT_EQ(list.uiBatches.size(), 1u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const UiVertex& v : list.uiVertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // The rect is 300 by 400 around {540, 960}, so it spans x from 390 to 690 and starts at y 760.
    EXPECT_GE(minX, 390.0f);
    EXPECT_LE(maxX, 690.0f);
    EXPECT_GE(minY, 760.0f);
    // A height above 56 pixels, 1.4 times the font size, is taken as proof of more than one line.
    EXPECT_GT(maxY - minY, 1.4f * 40.0f) << "wrapped onto several lines";

    label.wordWrap = false;
    label.alignment = TextAnchor::MiddleCenter;
    const DrawList& single = Drawn();
    float left = 1e9f, right = -1e9f;
    for (const UiVertex& v : single.uiVertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
    }
    EXPECT_GT(right - left, 300.0f) << "one line overflows the rect";
    // Centred text overflows equally on both sides, so its middle stays at the rect's centre, give
    // or take 3 pixels.
    EXPECT_NEAR((left + right) * 0.5f, 540.0f, 3.0f);
}

TEST_F(CanvasDrawerTest, AButtonTintsItsImageByState)
{
    auto& image = Make(canvas->GetTransform(), {540, 960}, {200, 100});
    image.SetColor({1, 0.5f, 0, 1});
    auto& button = image.GetSceneObject().AddComponent<Button>();
    button.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button.disabledColor = {1, 1, 1, 0.5f};
    EXPECT_EQ(Drawn().uiVertices[0].color, Color(1, 0.5f, 0, 1));
    auto& ui = UiSystem::Of(world);
    ui.SetPointer({{540, 960}, true, false, true});
    // The state's tint multiplies the image's colour per channel: green becomes 0.5 * 0.5 = 0.25.
    EXPECT_EQ(Drawn().uiVertices[0].color, Color(0.5f, 0.25f, 0, 1)) << "pressed";
    // The release gets its own step before the button is disabled, so the press has ended by the
    // time the disabled tint is read.
    ui.SetPointer({{540, 960}, false, true, false});
    Step();
    button.interactable = false;
    EXPECT_EQ(Drawn().uiVertices[0].color, Color(1, 0.5f, 0, 0.5f)) << "disabled";
}

TEST_F(CanvasDrawerTest, WorldSpaceCanvasesDrawInTheViewNotOnTheScreen)
{
    Platform::RenderView view;
    // The braces copy the view, so a later change to it has no effect until the views are set
    // again.
    scene.SetFallbackViews({view});
    SceneObject& root = SceneObject::Create("Health bar canvas");
    root.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
    // Not added by hand: the canvas object already has a RectTransform at this point.
    auto& rootRect = *root.GetComponent<RectTransform>();
    rootRect.SetSizeDelta({100, 20});
    root.GetTransform().SetPosition({2, 3, 4});
    root.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f}); // 100 canvas units = 1 metre
    SceneObject& bar = SceneObject::Create("Bar");
    bar.AddComponent<RectTransform>().SetSizeDelta({100, 20});
    bar.GetTransform().SetParent(&root.GetTransform(), false);
    auto& fill = bar.AddComponent<Image>();
    fill.SetColor(Color::Red());
    fill.kind = ImageKind::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.SetFillAmount(0.5f);

    const DrawList& list = Drawn();
    EXPECT_TRUE(list.uiBatches.empty());
    ASSERT_EQ(list.worldBatches.size(), 1u);
    EXPECT_EQ(list.worldBatches[0].count, 6u);
    Vector3 low{1e9f}, high{-1e9f};
    for (const auto& v : list.worldVertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
        EXPECT_EQ(v.color, Color::Red());
    }
    // Scaled by 0.01, the bar is 1 by 0.2 metres around {2, 3, 4}, so x runs from 1.5 to 2.5 and y
    // from 2.9 to 3.1. Half the fill ends at x = 2.
    EXPECT_TRUE(Vec3::Equal(low, {1.5f, 2.9f, 4}));
    EXPECT_TRUE(Vec3::Equal(high, {2.0f, 3.1f, 4})) << "half of the bar, from its left";

    // Off the camera's layers, it is not drawn.
    root.SetLayer(6);
    bar.SetLayer(6);
    // Keeps the bits of all layers except 6.
    view.cullingMask = ~(1 << 6);
    scene.SetFallbackViews({view});
    EXPECT_TRUE(Drawn().worldBatches.empty());
}
