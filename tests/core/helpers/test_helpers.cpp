/*
 * Runs the helper components inside small test scenes and checks what they leave behind on panels,
 * textures, materials and loaded scenes. Most tests build objects, change the simulated screen or
 * platform, advance frames with Step and then read the results. Screen and platform settings are
 * global, so the fixture resets them after each test. Canvas helpers also share state: one of them
 * watches the screen on behalf of all, so the order in which they are created and destroyed
 * matters.
 */
#include "core/helpers/canvas_helper.h"
#include "core/helpers/component_provider.h"
#include "core/helpers/gradient_colorize.h"
#include "core/helpers/layer_mask_helper.h"
#include "core/helpers/material_setter.h"
#include "core/helpers/scene_utils.h"
#include "core/helpers/sys_utils.h"
#include "engine/application.h"
#include "engine/camera/screen.h"

#include <cmath>
#include <string>

#include "support/game_test.h"

using namespace Engine;
using Keelhart::Modules::Utils::SceneUtils;
using Keelhart::Modules::Utils::Helpers::CanvasHelper;
using Keelhart::Modules::Utils::Helpers::LayerMaskHelper;

namespace {

class HelpersTest : public GameTest {
protected:
    // The screen and the platform flag outlive a test, so they are put back here; otherwise a
    // phone test would change how the next one behaves. The base class cleans up last.
    void TearDown() override
    {
        Screen::Reset();
        Application::SetMobilePlatform(false);
        GameTest::TearDown();
    }

    /// A screen canvas with a safe-area panel (and, when asked, the panel above it), fitted by a
    /// CanvasHelper.
    CanvasHelper& MakeHelper(const std::string& name, bool withPanels)
    {
        // The ids point at the RectTransforms of the two children, which appear later in the same
        // template, so the references are resolved forwards. Without this text both panel fields
        // stay unset, although the children still exist.
        std::string panels = withPanels ? R"(, "upPanel": {"$ref": 5}, "safeAreaTransform": {"$ref": 7})" : "";
        // The name serves as both the asset path and the name of the root object, so each helper
        // within a test needs its own.
        WriteAsset("Test/Templates/" + name, R"({"$type": "Engine.Template", "root": {"name": ")" + name + R"(",
          "components": [{"$type": "Engine.RectTransform", "$id": 2}, {"$type": "Engine.Canvas", "$id": 3},
                         {"$type": "Keelhart.Modules.Utils.Helpers.CanvasHelper", "canvas": {"$ref": 3},
                          "rectTransform": {"$ref": 2})" +
                                                 panels + R"(}],
          "children": [{"name": "Up", "components": [{"$type": "Engine.RectTransform", "$id": 5}]},
                       {"name": "Safe", "components": [{"$type": "Engine.RectTransform", "$id": 7}]}]}})");
        SceneObject* object = Resources::Load<Template>("Test/Templates/" + name)->Instantiate();
        return *object->GetComponent<CanvasHelper>();
    }
    // Looks a panel up by its child name, "Up" or "Safe". Nothing is checked on the way, so the
    // name must be one the template contains.
    static RectTransform& Panel(CanvasHelper& helper, const std::string& name)
    {
        return *helper.GetTransform().Find(name)->GetSceneObject().GetComponent<RectTransform>();
    }
};

// A provider of renderers, as a level's fade provider is of fading renderers.
class RendererProvider final : public ComponentProvider<MeshRenderer> {
    // Adds nothing of its own: Reset and GetComponents, used further down, come from the base
    // template.
    ENG_OBJECT(RendererProvider, ComponentProvider<MeshRenderer>)
};

} // namespace

TEST_F(HelpersTest, TheSafeAreaIsFittedOnEveryHelperWithAPanelAndTheFirstOneWatchesTheScreen)
{
    // Platform, resolution and safe area are set before any helper exists, because the first
    // expectations are checked without a frame in between: the fitting happens while the helpers
    // are being created.
    Application::SetMobilePlatform(true);
    Screen::SetResolution(1000, 2000);
    Screen::SetSafeArea({0, 100, 1000, 1800});
    CanvasHelper& first = MakeHelper("First", true);
    CanvasHelper& bare = MakeHelper("Bare", false);
    CanvasHelper& second = MakeHelper("Second", true);
    for (CanvasHelper* helper : {&first, &second}) {
        // Anchors are fractions of the screen: the area starts at 100 / 2000 = 0.05 and ends at
        // (100 + 1800) / 2000 = 0.95. The upper panel takes the strip left above it, from 0.95 to
        // 1.
        EXPECT_EQ(Panel(*helper, "Safe").GetAnchorMin(), Vector2(0.0f, 0.05f));
        EXPECT_EQ(Panel(*helper, "Safe").GetAnchorMax(), Vector2(1.0f, 0.95f));
        EXPECT_EQ(Panel(*helper, "Up").GetAnchorMin(), Vector2(0.0f, 0.95f));
        EXPECT_EQ(Panel(*helper, "Up").GetAnchorMax(), Vector2(1.0f, 1.0f));
    }
    // Without a safe-area panel nothing is fitted, its upper panel included.
    EXPECT_EQ(Panel(bare, "Up").GetAnchorMin(), Vector2(0.5f, 0.5f));

    // A notch appears: the first helper sees it and every helper is fitted again.
    Screen::SetSafeArea({50, 0, 900, 1900});
    Step();
    // Read from the second helper, which shows that the change reaches more than the one watching.
    // 50 / 1000 = 0.05 on the left, 1900 / 2000 = 0.95 at the top.
    EXPECT_NEAR(Panel(second, "Safe").GetAnchorMin().x, 0.05f, 1e-6f);
    EXPECT_NEAR(Panel(second, "Safe").GetAnchorMax().y, 0.95f, 1e-6f);
    EXPECT_EQ(Panel(bare, "Safe").GetAnchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), Panel(first, "Safe").GetSize());

    // Turned sideways: the orientation event, once.
    int turns = 0;
    Subscription turned = CanvasHelper::onOrientationChange.Subscribe([&] { ++turns; });
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    // Several frames, one event: it is raised by the change, not by the state lasting. The test
    // sets no new resolution, so here landscape follows from the orientation.
    Step(3);
    EXPECT_EQ(turns, 1);
    EXPECT_TRUE(CanvasHelper::IsLandscape());
}

TEST_F(HelpersTest, OffThePhoneOnlyResolutionChangesAreReported)
{
    CanvasHelper& first = MakeHelper("First", true);
    int changes = 0;
    Subscription resized = CanvasHelper::onResolutionChange.Subscribe([&] { ++changes; });
    // Frames without a change must stay silent; the size at the start is not reported as new.
    Step(2);
    EXPECT_EQ(changes, 0);
    Screen::SetResolution(1920, 1080);
    Step(2);
    EXPECT_EQ(changes, 1);
    // Off the phone no orientation is set, so landscape follows from 1920 being wider than 1080.
    EXPECT_TRUE(CanvasHelper::IsLandscape());
    // Calling the check by hand compares with the last known size, so an unchanged screen raises
    // no event.
    CanvasHelper::ResolutionChanged(); // nothing new
    EXPECT_EQ(changes, 1);

    // With the first helper gone the next one watches.
    MakeHelper("Second", false);
    // The second helper already exists when the first goes, and it takes over watching although it
    // has no panels. The reference first is dead from here on.
    DestroyImmediate(&first.GetSceneObject());
    Screen::SetResolution(1080, 1920);
    Step();
    // Exactly one more event: the new watcher reports the change once.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(CanvasHelper::IsLandscape());
}

TEST_F(HelpersTest, LayerMasksAndScreenProportions)
{
    // Each layer sets the bit of its number, here bits 0 and 31. Bit 31 is the sign bit of the
    // int32_t, so the mask is negative and is compared as unsigned.
    int32_t mask = LayerMaskHelper::OnlyIncluding({0, 31});
    EXPECT_EQ(static_cast<uint32_t>(mask), 0x80000001u);
    EXPECT_TRUE(LayerMaskHelper::ContainsLayer(mask, 31));
    EXPECT_FALSE(LayerMaskHelper::ContainsLayer(mask, 5));
    // 33 modulo 32 is 1, and bit 1 has the value 2.
    EXPECT_EQ(LayerMaskHelper::OnlyIncluding({33}), 2); // modulo 32
    EXPECT_EQ(LayerMaskHelper::OnlyIncluding({}), 0);
    EXPECT_EQ(static_cast<uint32_t>(LayerMaskHelper::EverythingBut({0, 31})), 0x7FFFFFFEu);
    // With every bit set, a signed mask reads as -1.
    EXPECT_EQ(LayerMaskHelper::Everything(), -1);
    EXPECT_EQ(LayerMaskHelper::Default(), 1);
    EXPECT_EQ(LayerMaskHelper::Nothing(), 0);

    // Half of 1080 by 1920, the size that the expected results imply as the target: 100 * 540 /
    // 1080 = 50 and 300 * 960 / 1920 = 150.
    Screen::SetResolution(540, 960);
    EXPECT_FLOAT_EQ(SysUtils::GetFloatValueProportionatelyTargetScreenWidth(100.0f), 50.0f);
    EXPECT_FLOAT_EQ(SysUtils::GetFloatValueProportionatelyTargetScreenHeight(300.0f), 150.0f);
    // Zero does not scale to zero but gives NaN, which callers have to expect.
    EXPECT_TRUE(std::isnan(SysUtils::GetFloatValueProportionatelyTargetScreenWidth(0.0f)));
    // The instance is available as soon as the component is added, before any frame has run.
    auto& utils = SceneObject::Create("Utils").AddComponent<SysUtils>();
    EXPECT_EQ(SysUtils::Instance(), &utils);
}

TEST_F(HelpersTest, GradientsPaintTheFourCorners)
{
    using namespace Keelhart::Modules::Utils::GradientColorize;
    SceneObject& object = SceneObject::Create("Background");
    auto& raw = object.AddComponent<RawImage>();
    auto& gradient = object.AddComponent<GradientColorize>();
    gradient.BackgroundRawImage = &raw;
    gradient.LeftDownColor = Color::Red();
    gradient.LeftUpColor = Color::Green();
    gradient.RightDownColor = Color::Blue();
    gradient.RightUpColor = Color::Black();
    SceneObject& other = SceneObject::Create("Sprite");
    auto& image = other.AddComponent<Image>();
    auto& sprite = other.AddComponent<GradientColorizeSprite>();
    sprite.BackgroundImage = &image;
    sprite.LeftDownColor = Color::Red();
    // The texture is painted during the frame, so the targets and colours have to be assigned
    // before this step.
    Step();

    const std::shared_ptr<Texture2D>& texture = raw.GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 2);
    // Pixels are addressed as x, y with y pointing up: (0, 1) is the upper left and (1, 0) the
    // lower right.
    EXPECT_EQ(texture->GetPixel(0, 1), Color::Green());
    EXPECT_EQ(texture->GetPixel(1, 0), Color::Blue());
    EXPECT_EQ(texture->wrapMode, TextureWrapMode::Clamp);
    // The middle blends all four; the clamp keeps the corners pure.
    Color middle = texture->GetPixelBilinear(0.5f, 0.5f);
    // At the centre each corner weighs a quarter: red comes only from the lower left and green
    // only from the upper left, so both are 0.25.
    EXPECT_NEAR(middle.r, 0.25f, 1e-6f);
    EXPECT_NEAR(middle.g, 0.25f, 1e-6f);
    EXPECT_EQ(texture->GetPixelBilinear(0.0f, 0.0f), Color::Red());

    // The sprite form covers one texture pixel: the lower-left quarter.
    EXPECT_EQ(image.GetSprite().generated, sprite.GetTexture());
    EXPECT_EQ(image.GetSprite().region, (Rect{0, 0, 0.5f, 0.5f}));
}

TEST_F(HelpersTest, SettersAndProvidersReachEveryComponentBelow)
{
    using namespace Keelhart::Modules::Utils::Setters;
    SceneObject& props = SceneObject::Create("Props");
    for (const char* name : {"A", "B"}) {
        SceneObject& child = SceneObject::Create(name);
        child.GetTransform().SetParent(&props.GetTransform());
        child.AddComponent<MeshFilter>().SetPrimitive(PrimitiveKind::Cube);
        child.AddComponent<MeshRenderer>();
        child.AddComponent<BoxCollider>();
    }
    // One child is switched off before anything is collected, so the checks below fail if a search
    // skips inactive objects.
    props.ChildAt(1).SetActive(false);
    auto& renderers = props.AddComponent<MaterialSetter>();
    auto& colliders = props.AddComponent<PhysicsMaterialSetter>();
    // Reset comes after the children and their components exist, because it looks for them below
    // the object at that moment.
    renderers.Reset();
    colliders.Reset();
    // The material fields are filled through the type registry, the way serialized data would fill
    // them. Errors are counted in the context rather than thrown, so the count has to be checked
    // before the materials are used.
    ReadContext context("test");
    const TypeInfo* type = TypeRegistry::Main().FindOf(renderers);
    type->FindField("_material")
        ->read(&renderers, Json::parse(R"({"$type": "Engine.Material", "color": [1, 0, 0, 1]})"), context);
    TypeRegistry::Main()
        .FindOf(colliders)
        ->FindField("_material")
        ->read(&colliders, Json::parse(R"({"$type": "Engine.PhysicMaterial", "bounciness": 0.75})"), context);
    ASSERT_EQ(context.errors, 0);
    renderers.SetMaterial();
    colliders.SetMaterial();
    for (size_t i = 0; i < 2; ++i) {
        SceneObject& child = props.ChildAt(i);
        ASSERT_NE(child.GetComponent<MeshRenderer>()->GetSharedMaterial(), nullptr);
        EXPECT_EQ(child.GetComponent<MeshRenderer>()->GetSharedMaterial()->GetColor(), Color::Red());
        EXPECT_FLOAT_EQ(child.GetComponent<BoxCollider>()->GetSharedMaterial()->bounciness, 0.75f);
    }
    // Both renderers hold the same material object, not equal copies, so a change to it would show
    // on both.
    EXPECT_EQ(props.ChildAt(0).GetComponent<MeshRenderer>()->GetSharedMaterial(),
              props.ChildAt(1).GetComponent<MeshRenderer>()->GetSharedMaterial()); // one shared material

    auto& provider = props.AddComponent<RendererProvider>();
    provider.Reset();
    ASSERT_EQ(provider.GetComponents().size(), 2u);
    // The order follows the hierarchy, and the inactive child is included.
    EXPECT_EQ(provider.GetComponents()[1].Get(), props.ChildAt(1).GetComponent<MeshRenderer>());
}

TEST_F(HelpersTest, APermanentlyLoadedSceneOutlivesTheNextLoad)
{
    // Registration order decides the scene index: Main is 0, Extra 1 and Next 2.
    SceneManager::Register("Main", [](Scene&) { SceneObject::Create("MainThing"); });
    SceneManager::Register("Extra", [](Scene&) { SceneObject::Create("ExtraThing"); });
    SceneManager::Register("Next", [](Scene&) { SceneObject::Create("NextThing"); });
    SceneManager::LoadScene("Main");
    EXPECT_EQ(SceneUtils::SceneIndexToName(1), "Extra");
    // An index with no scene gives an empty name instead of an error.
    EXPECT_EQ(SceneUtils::SceneIndexToName(7), "");
    EXPECT_TRUE(SceneUtils::SceneExists("Next"));
    EXPECT_FALSE(SceneUtils::SceneExists("Nowhere"));
    EXPECT_FALSE(SceneUtils::SceneIsLoaded("Extra"));

    auto operation = SceneUtils::PermanentlyLoadScene(1);
    // Loading takes frames to finish. The limit of five makes a load that never completes fail at
    // the assertion below instead of hanging the test.
    for (int i = 0; i < 5 && !operation->IsDone(); ++i)
        Step();
    ASSERT_TRUE(operation->IsDone());
    EXPECT_TRUE(SceneUtils::SceneIsLoaded("Extra"));
    // The extra scene comes in beside the active one and does not replace it.
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Main");
    ASSERT_NE(SceneObject::Find("ExtraThing"), nullptr);
    // This is why it survives: its objects are moved to the persistent scene, which the next
    // LoadScene leaves alone.
    EXPECT_EQ(SceneObject::Find("ExtraThing")->GetScene(), &SceneManager::GetPersistentScene());

    SceneManager::LoadScene("Next");
    EXPECT_EQ(SceneObject::Find("MainThing"), nullptr);
    EXPECT_NE(SceneObject::Find("ExtraThing"), nullptr);
    EXPECT_NE(SceneObject::Find("NextThing"), nullptr);
}
