/*
 * Draws small scenes into an offscreen 90 by 160 window and reads the pixels back to check sky,
 * lighting, fog, blending, clipping and texture orientation. The fixture opens the window, then
 * creates the renderer; a test fills the shared draw list, and Render submits it and returns the
 * image. With the fixture's camera, one world unit at depth z covers about 138.6 / z pixels,
 * measured from the centre at (45, 80). The window test pushes SDL events and checks what
 * PollEvents makes of them; the last test runs a whole world through SceneRenderer.
 */
#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/platform/gl_renderer.h"
#include "engine/platform/scene_renderer.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

#include <SDL2/SDL.h>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;
using namespace Engine::Platform;

namespace {

constexpr int Width = 90;
constexpr int Height = 160;

/// An offscreen window and the GL back end; skips when no context can be had.
class GlRendererTest : public ::testing::Test {
protected:
    // GTEST_SKIP returns from here and keeps the test body from running, so a body may use window
    // and renderer without null checks. TearDown still runs after a skip.
    void SetUp() override
    {
        WindowSettings settings;
        settings.width = Width;
        settings.height = Height;
        settings.hidden = true;
        settings.offscreen = true;
        std::string error;
        window = Window::Open(settings, error);
        if (!window) GTEST_SKIP() << "No OpenGL 3.3 context (install Mesa: libgl1-mesa-dri libegl-mesa0): " << error;
        renderer = GlRenderer::Create(error);
        if (!renderer) GTEST_SKIP() << "OpenGL back end unavailable: " << error;
        list.width = Width;
        list.height = Height;
    }
    void TearDown() override
    {
        // The renderer goes first because its GL objects can be deleted only while the window's
        // context still exists. Both resets do nothing on a null pointer, as after a skip.
        renderer.reset();
        window.reset();
    }

    /// A camera at `position` looking along +z.
    CameraPass& Camera(Vector3 position = {0, 0, 0}, ClearMode clear = ClearMode::Sky)
    {
        CameraPass& pass = list.BeginCamera();
        pass.position = position;
        pass.view = glm::lookAtLH(position, position + Vec3::Forward, Vec3::Up);
        pass.projection = glm::perspectiveLH_NO(glm::radians(60.0f), float(Width) / Height, 0.3f, 1000.0f);
        pass.clear = clear;
        return pass;
    }
    MeshDraw Draw(PrimitiveKind kind, Vector3 at, Color color, Vector3 scale = Vec3::One)
    {
        // A kind is uploaded on first use and shared by later draws. The enum value is the index,
        // so it must stay below six.
        MeshHandle& handle = primitives[static_cast<int>(kind)];
        if (!handle.IsValid()) handle = renderer->CreateMesh(*Engine::Mesh::CreatePrimitive(kind));
        MeshDraw draw;
        draw.mesh = handle;
        draw.model = glm::scale(glm::translate(Matrix4x4(1.0f), at), scale);
        draw.color = color;
        return draw;
    }
    Bitmap Render()
    {
        renderer->Draw(list);
        return renderer->ReadPixels();
    }
    static void ExpectColor(const Bitmap& image, int x, int y, Color expected, int tolerance = 3)
    {
        Rgba8 p = image.GetPixel(x, y);
        // Rounds 0.35 * 255 = 89.25 to 89. The tolerance is in these byte steps, and alpha is not
        // compared.
        auto byte = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
        EXPECT_NEAR(p.r, byte(expected.r), tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(p.g, byte(expected.g), tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(p.b, byte(expected.b), tolerance) << "at " << x << "," << y;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    DrawList list;
    MeshHandle primitives[6];
};

} // namespace

TEST_F(GlRendererTest, DrawsTheSkyGradientBehindEverything)
{
    EXPECT_TRUE(renderer->ReadPixels().IsEmpty()); // nothing drawn yet
    list.environment.skyTop = {1, 0, 0, 1};
    list.environment.skyHorizon = {0, 1, 0, 1};
    list.environment.skyBottom = {0, 0, 1, 1};
    Camera();
    Bitmap image = Render();
    ASSERT_EQ(image.GetWidth(), Width);
    ASSERT_EQ(image.GetHeight(), Height);
    ExpectColor(image, Width / 2, Height / 2, {0, 1, 0}); // looking at the horizon
    // Row 0 is the top of the image. The view reaches 30 degrees up and down, and a zero in the
    // opposite channel shows that the two halves of the gradient do not mix.
    Rgba8 top = image.GetPixel(Width / 2, 0), bottom = image.GetPixel(Width / 2, Height - 1);
    EXPECT_GT(top.r, 100);
    EXPECT_EQ(top.b, 0);
    EXPECT_GT(bottom.b, 100);
    EXPECT_EQ(bottom.r, 0);
}

TEST_F(GlRendererTest, LightsTheFacesThatFaceTheLight)
{
    list.environment.hasLight = true;
    list.environment.lightDirection = {0, 0, 1}; // shining away from the camera, onto the faces it sees
    list.environment.lightColor = Color::White();
    list.environment.lightIntensity = 0.5f;
    list.environment.ambient = {0.2f, 0.2f, 0.2f, 1};
    Camera(); // the sky is the default blue
    // Left: a cube; right: the same cube mirrored on x, which turns its winding over.
    list.AddMesh(Draw(PrimitiveKind::Cube, {-1.2f, 0, 5}, {1, 0.5f, 0, 1}));
    // The negative x scale gives the model matrix a negative determinant. Unless the front-face
    // winding is switched for it, culling drops the near face and shows the inside of the far one.
    list.AddMesh(Draw(PrimitiveKind::Cube, {1.2f, 0, 5}, {1, 0.5f, 0, 1}, {-1, 1, 1}));
    MeshDraw unlit = Draw(PrimitiveKind::Sphere, {0, 2, 5}, {0, 0.6f, 0.6f, 1}); // 25 px from the top
    unlit.lit = false;
    list.AddMesh(unlit);
    // At their front depth of 4.5 the cubes cover about columns 0 to 23 and 67 to 89, so columns
    // 18 and 72 hit faces turned straight to the light: 1 * (0.2 + 0.5) = 0.7 and 0.5 * 0.7 =
    // 0.35.
    Bitmap image = Render();
    // Front face: colour x (ambient + light), not the back face's ambient only.
    ExpectColor(image, 18, 80, {0.7f, 0.35f, 0, 1});
    ExpectColor(image, 72, 80, {0.7f, 0.35f, 0, 1});
    ExpectColor(image, 45, 25, {0, 0.6f, 0.6f, 1});
    ExpectColor(image, 45, 150, list.environment.skyBottom);
}

TEST_F(GlRendererTest, FogAndTransparencyBlendTowardsTheirColours)
{
    list.environment.fog = FogKind::Linear;
    list.environment.fogColor = {1, 1, 1, 1};
    list.environment.fogStart = 10;
    list.environment.fogEnd = 20;
    CameraPass& pass = Camera({0, 0, 0}, ClearMode::SolidColor);
    pass.background = Color::Black();
    // Column 25 lies on both left quads: at depth 5 the blue one covers about columns 3 to 31, and
    // at depth 4 the glass reaches column 27. Both are nearer than fogStart, so they keep their
    // colours.
    MeshDraw near = Draw(PrimitiveKind::Quad, {-1, 0, 5}, {0, 0, 1, 1});
    near.lit = false;
    // At depth 50 this covers the right half of the image, and being past fogEnd it takes the full
    // fog colour whatever its own.
    MeshDraw far = Draw(PrimitiveKind::Quad, {10, 0, 50}, {0, 0, 1, 1}, {20, 20, 1});
    far.lit = false;
    MeshDraw glass = Draw(PrimitiveKind::Quad, {-1, 0, 4}, {1, 0, 0, 0.5f});
    glass.lit = false;
    glass.blend = DrawBlend::Alpha;
    list.AddMesh(glass); // listed before what it covers: the renderer sorts it last
    list.AddMesh(near);
    list.AddMesh(far);
    Bitmap image = Render();
    ExpectColor(image, 88, 80, {1, 1, 1, 1});       // past the fog's end
    // Alpha 0.5 gives 0.5 * red + 0.5 * blue. Drawn in list order, the glass would have blended
    // with the black background instead.
    ExpectColor(image, 25, 80, {0.5f, 0, 0.5f, 1}); // half red over blue
}

TEST_F(GlRendererTest, UiDrawsOnTopClippedAndTextured)
{
    Camera();
    list.AddMesh(Draw(PrimitiveKind::Cube, {0, 0, 2}, Color::White(), {5, 5, 1}));
    // Covers the left half. The red quad runs from x 10 to 80, so column 20 is inside the clip and
    // column 70 is cut off.
    PixelRect clip{0, 0, 45, 160};
    list.BeginUi({}, &clip);
    list.AddUiQuad({10, 10}, {80, 30}, {0, 0}, {1, 1}, {1, 0, 0, 1});
    Bitmap checker(2, 2);
    checker.SetPixel(0, 0, {0, 255, 0, 255});
    checker.SetPixel(1, 1, {0, 255, 0, 255});
    checker.SetPixel(1, 0, {0, 0, 0, 0});
    checker.SetPixel(0, 1, {0, 0, 0, 0});
    // Stretched over 40 by 40 pixels, a texel covers 20: (15, 105) falls in texel (0, 0), (45,
    // 135) in (1, 1) and (45, 105) in the transparent (1, 0).
    TextureHandle texture = renderer->CreateTexture(checker, false);
    list.BeginUi(texture, nullptr);
    list.AddUiQuad({10, 100}, {50, 140}, {0, 0}, {1, 1}, Color::White());
    Bitmap image = Render();
    ExpectColor(image, 20, 20, {1, 0, 0, 1});
    Rgba8 clipped = image.GetPixel(70, 20);
    EXPECT_LT(clipped.r, clipped.b + 40); // the cube shows, not the red quad
    ExpectColor(image, 15, 105, {0, 1, 0, 1});
    ExpectColor(image, 45, 135, {0, 1, 0, 1});
    EXPECT_EQ(image.GetPixel(45, 105), image.GetPixel(70, 105)); // transparent texel: the scene shows through

    // The draw list still names this handle when it is drawn again below.
    renderer->DestroyTexture(texture);
    image = Render(); // a destroyed texture draws as white instead of failing
    ExpectColor(image, 15, 105, {1, 1, 1, 1});
}

TEST(WindowTest, TranslatesPointerTouchKeyAndFocusEvents)
{
    WindowSettings settings;
    settings.width = 100;
    settings.height = 200;
    settings.hidden = true;
    settings.offscreen = true;
    std::string error;
    auto window = Window::Open(settings, error);
    if (!window) GTEST_SKIP() << "No window could be opened: " << error;
    EXPECT_EQ(window->GetDrawableSize(), Vector2Int(100, 200));

    std::vector<WindowEvent> events;
    // Opening a window can queue events of its own; they are drained and dropped so the count
    // below covers the pushed ones alone.
    window->PollEvents(events);
    events.clear();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 40;
    SDL_PushEvent(&e);
    e.button.which = SDL_TOUCH_MOUSEID; // SDL's copy of a touch: dropped
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    // Finger positions are fractions of the window: 0.5 * 100 and 0.25 * 200 both become 50
    // pixels.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    window->PollEvents(events);

    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, WindowEventKind::PointerDown);
    EXPECT_EQ(events[0].position, Vector2(30, 40));
    EXPECT_EQ(events[0].button, 0);
    EXPECT_EQ(events[1].kind, WindowEventKind::TouchDown);
    EXPECT_EQ(events[1].touchId, 7);
    EXPECT_EQ(events[1].position, Vector2(50, 50));
    EXPECT_EQ(events[2].kind, WindowEventKind::KeyDown);
    EXPECT_EQ(events[2].key, KeyCode::Space);
    EXPECT_EQ(events[2].keyName, "space");
    EXPECT_EQ(events[3].kind, WindowEventKind::FocusLost);
}

TEST_F(GlRendererTest, SceneTexturesKeepTheirTopUpOnMeshesAndImages)
{
    // A picture whose top half is red and bottom half blue, as a resource.
    auto folder = std::filesystem::temp_directory_path() / "tidewall_texture_test";
    std::filesystem::create_directories(folder / "Resources" / "Textures");
    Bitmap split(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            split.SetPixel(x, y, y < 4 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255});
    ASSERT_TRUE(split.WritePng(folder / "Resources" / "Textures" / "Split.png"));
    // The data path outlives the world, so it is saved here and put back once the world is gone.
    std::filesystem::path previous = Application::DataPath();
    Application::SetDataPath(folder);
    {
        World world;
        SceneRenderer& scene = world.AddSystem(std::make_unique<SceneRenderer>(*renderer));
        scene.SetTargetSize(Width, Height);
        UiSystem::Of(world);
        auto& camera = SceneObject::Create("camera").AddComponent<Engine::Camera>();
        camera.GetTransform().SetPosition({0, 0, -2});
        auto& quad = SceneObject::Create("quad");
        quad.AddComponent<MeshFilter>().SetPrimitive(PrimitiveKind::Quad);
        auto material = Material::Create("split");
        // Resource paths leave out the Resources folder and the extension: this names
        // Resources/Textures/Split.png.
        material->SetTexturePath("Textures/Split");
        material->SetShader("Unlit");
        quad.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        quad.GetTransform().SetLocalScale({2, 2, 1});
        auto& canvas = SceneObject::Create("canvas");
        canvas.AddComponent<CanvasScaler>().scaleMode = ScaleMode::ConstantPixelSize;
        canvas.AddComponent<Canvas>();
        auto& icon = SceneObject::Create("icon");
        auto& rect = icon.AddComponent<RectTransform>();
        icon.GetTransform().SetParent(&canvas.GetTransform(), false);
        // Anchors and pivot at (0, 1) pin the icon's top-left corner to the canvas's, so at
        // constant pixel size it covers pixels 0 to 40 both ways and changes colour at row 20.
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({40, 40});
        rect.SetAnchoredPosition({0, 0});
        icon.AddComponent<Engine::Image>().SetSprite({"Textures/Split"});
        world.Frame(1.0f / 60.0f);
        Bitmap image = renderer->ReadPixels();
        // Column 60 is clear of the icon, and rows 56 and 104 lie 24 pixels above and below the
        // quad's middle at row 80.
        ExpectColor(image, 60, 56, {1, 0, 0, 1});
        ExpectColor(image, 60, 104, {0, 0, 1, 1});
        ExpectColor(image, 20, 8, {1, 0, 0, 1});
        ExpectColor(image, 20, 32, {0, 0, 1, 1});
    }
    Application::SetDataPath(previous);
    std::filesystem::remove_all(folder);
}
