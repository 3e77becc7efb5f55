/*
 * Checks the draw list SceneRenderer builds from scene objects, on the null back end, so no pixels
 * are examined. The fixture adds the renderer to the world with one fallback view, which applies
 * while no camera is enabled. A test creates objects, calls Drawn to step a frame, and reads the
 * cameras, meshes, environment and world-space quads from the list. Later steps refill that same
 * list, so values wanted from an earlier frame must be copied out first. Mesh counts and captured
 * log lines cover mesh release and missing textures.
 */
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/platform/scene_renderer.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "support/engine_test.h"
#include "support/null_back_end.h"

using namespace Engine;
using Platform::DrawBlend;
using Platform::DrawList;

namespace {

/// A world with the render system on the null back end and one view looking along +z.
class SceneRendererTest : public TestRender::NullBackEnd, public EngineTest {
protected:
    // The world owns the renderer, and scene is a plain reference to it, valid as long as the
    // world is. NullBackEnd, the first base, is constructed first and destroyed last.
    SceneRendererTest() : scene(world.AddSystem(std::make_unique<Platform::SceneRenderer>(backEnd)))
    {
        Platform::RenderView view;
        view.view = glm::lookAtLH(Vector3(0, 0, -10), Vector3(0, 0, 0), Vec3::Up);
        view.position = {0, 0, -10};
        view.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 9.0f / 16.0f, 0.3f, 100.0f);
        scene.SetFallbackViews({view});
        scene.SetTargetSize(1080, 1920);
    }

    MeshRenderer& Box(const std::string& name, std::shared_ptr<Material> material)
    {
        auto& object = SceneObject::Create(name);
        object.AddComponent<MeshFilter>().SetPrimitive(PrimitiveKind::Cube);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }
    const DrawList& Drawn()
    {
        Step();
        return scene.GetDrawList();
    }

    Platform::SceneRenderer& scene;
};

} // namespace

TEST_F(SceneRendererTest, ReadsMeshesWithTheirMaterials)
{
    auto road = Material::Create("Road", Color::Gray());
    auto glow = Material::Create("Glow", {1, 0, 0, 0.5f}, BlendMode::Transparent);
    glow->SetShader("Unlit");
    Box("road", road).GetTransform().SetPosition({0, -1, 0});
    Box("glow", glow).SetSortingOrder(3);
    const DrawList& list = Drawn();
    ASSERT_EQ(list.cameras.size(), 1u);
    ASSERT_EQ(list.meshes.size(), 2u);
    EXPECT_EQ(list.cameras[0].meshCount, 2u);
    const auto& a = list.meshes[0];
    const auto& b = list.meshes[1];
    EXPECT_EQ(a.color, Color::Gray());
    EXPECT_TRUE(a.lit);
    EXPECT_EQ(a.blend, DrawBlend::Opaque);
    EXPECT_FLOAT_EQ(a.model[3].y, -1.0f);
    EXPECT_FALSE(b.lit);
    EXPECT_EQ(b.blend, DrawBlend::Alpha);
    EXPECT_EQ(b.order, 3);
    // The two boxes share the cube shape but not a mesh: two handles and two meshes on the back
    // end are expected.
    EXPECT_NE(a.mesh, b.mesh);
    EXPECT_EQ(backEnd.GetMeshCount(), 2);
}

TEST_F(SceneRendererTest, SkipsWhatIsHiddenAndReleasesMeshesThatAreGone)
{
    auto material = Material::Create("m");
    MeshRenderer& shown = Box("shown", material);
    MeshRenderer& disabled = Box("disabled", material);
    // Three of the four boxes must drop out, one per reason: component disabled, object inactive,
    // layer masked by the view.
    disabled.SetEnabled(false);
    Box("inactive", material).GetSceneObject().SetActive(false);
    MeshRenderer& otherLayer = Box("ui layer", material);
    otherLayer.GetSceneObject().SetLayer(5);
    Platform::RenderView view = {};
    view.cullingMask = ~(1 << 5);
    scene.SetFallbackViews({view});
    EXPECT_EQ(Drawn().meshes.size(), 1u);

    // An edited mesh is uploaded again under the same handle; a destroyed one is released.
    Platform::MeshHandle before = scene.GetDrawList().meshes[0].mesh;
    auto mesh = shown.GetMesh();
    mesh->MarkChanged();
    EXPECT_EQ(Drawn().meshes[0].mesh, before);
    // Despite the name this is the number of meshes alive on the back end, which falls when one is
    // released.
    int uploads = backEnd.GetMeshCount();
    // Gives up the test's own reference; while it is held the mesh would outlive its object and
    // not be released.
    mesh.reset();
    Destroy(&shown.GetSceneObject());
    EXPECT_EQ(Drawn().meshes.size(), 0u);
    EXPECT_EQ(backEnd.GetMeshCount(), uploads - 1);
}

TEST_F(SceneRendererTest, TakesSkyFogAmbientAndTheBrightestSun)
{
    RenderSettingsData& settings = RenderSettings::Get();
    settings.skyMode = SkyMode::Gradient;
    settings.skyTopColor = Color::Blue();
    settings.skyHorizonColor = Color::White();
    settings.skyBottomColor = Color::Gray();
    settings.fog = true;
    settings.fogStart = 5;
    settings.fogEnd = 50;
    settings.ambientLight = {0.1f, 0.2f, 0.3f, 1};
    settings.ambientIntensity = 2.0f;
    // The dim light is created first, so simply taking the first light found would fail.
    auto& dim = SceneObject::Create("dim").AddComponent<Light>();
    dim.intensity = 0.2f;
    auto& sun = SceneObject::Create("sun").AddComponent<Light>();
    sun.intensity = 1.5f;
    sun.GetTransform().SetEulerAngles({90, 0, 0}); // straight down
    SceneObject::Create("lamp").AddComponent<Light>().kind = LightKind::Point;

    const Platform::Environment& env = Drawn().environment;
    EXPECT_EQ(env.skyTop, Color::Blue());
    EXPECT_EQ(env.skyHorizon, Color::White());
    EXPECT_EQ(env.fog, Platform::FogKind::Linear);
    EXPECT_FLOAT_EQ(env.fogEnd, 50.0f);
    // 0.3 * 2.0 = 0.6: the ambient colour arrives already multiplied by its intensity.
    EXPECT_NEAR(env.ambient.b, 0.6f, 1e-6f);
    ASSERT_TRUE(env.hasLight);
    EXPECT_FLOAT_EQ(env.lightIntensity, 1.5f);
    EXPECT_TRUE(Vec3::Equal(env.lightDirection, Vec3::Down));
}

TEST_F(SceneRendererTest, LinesParticlesAndTextBecomeCameraFacingQuads)
{
    auto& line = SceneObject::Create("laser").AddComponent<LineRenderer>();
    // Both segments are 4 long, so the middle point sits at 0.5 of the colour range. The first one
    // runs straight along the view direction, where the cross product of line and view direction
    // is zero, and it must still come out 0.2 wide.
    line.SetPositions({{0, 0, 0}, {0, 0, 4}, {0, 4, 4}});
    line.startColor = Color::Red();
    line.endColor = Color::Blue();
    line.startWidth = line.endWidth = 0.2f;
    line.SetSharedMaterial(Material::Create("Laser", Color::White(), BlendMode::Opaque));
    const DrawList& lines = Drawn();
    ASSERT_EQ(lines.worldBatches.size(), 1u);
    EXPECT_EQ(lines.worldBatches[0].count, 2u * 6u); // a quad per segment
    EXPECT_EQ(lines.worldBatches[0].blend, DrawBlend::Alpha);
    // Six vertices make a quad: 0 and 1 are the two sides of its near end and 2 is at the far end,
    // so 2 carries the middle colour and 8 (6 + 2) the end colour.
    EXPECT_EQ(lines.worldVertices.front().color, Color::Red());
    EXPECT_EQ(lines.worldVertices[2].color, Color::Lerp(Color::Red(), Color::Blue(), 0.5f)); // halfway along
    EXPECT_EQ(lines.worldVertices[8].color, Color::Blue());
    // The first segment runs along +z, seen from -z: its width lies across the view (x).
    EXPECT_NEAR(std::abs(lines.worldVertices[0].position.x - lines.worldVertices[1].position.x), 0.2f, 1e-4f);
    // Removed so that the next part again finds exactly one batch.
    Destroy(&line.GetSceneObject());

    auto& particles = SceneObject::Create("sparks").AddComponent<ParticleSystem>();
    particles.playOnAwake = false;
    particles.startSize = 2.0f;
    particles.Emit(3);
    const DrawList& sparks = Drawn();
    ASSERT_EQ(sparks.worldBatches.size(), 1u);
    EXPECT_EQ(sparks.worldBatches[0].count, 3u * 6u);
    EXPECT_NE(sparks.worldBatches[0].texture, Platform::TextureHandle{}); // the soft circle
    const auto& v = sparks.worldVertices;
    // Vertices 0 and 1 share an edge of the square, so their distance is the particle's size.
    EXPECT_NEAR(Vec3::Distance(v[0].position, v[1].position), 2.0f, 1e-3f);
    Destroy(&particles.GetSceneObject());

    auto& label = SceneObject::Create("label").AddComponent<Text3D>();
    label.SetText("A B");
    label.SetColor(Color::Yellow());
    const DrawList& text = Drawn();
    // The text part alone needs the font; the line and particle checks have already run by now.
    if (scene.GetFont(label.font) == nullptr) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    ASSERT_EQ(text.worldBatches.size(), 1u);
    EXPECT_EQ(text.worldBatches[0].count, 2u * 6u);
    EXPECT_EQ(text.worldVertices[0].color, Color::Yellow());
    // Centred on the transform, one em (characterSize 1 at size 10) tall at most.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& vertex : text.worldVertices) {
        minX = std::min(minX, vertex.position.x);
        maxX = std::max(maxX, vertex.position.x);
        minY = std::min(minY, vertex.position.y);
        maxY = std::max(maxY, vertex.position.y);
    }
    // For centred text the left and right edges are opposite numbers, so their sum is near zero;
    // the slack allows for uneven space beside the glyphs.
    EXPECT_NEAR(minX + maxX, 0.0f, 0.15f);
    EXPECT_LT(maxY - minY, 1.0f);
    EXPECT_GT(maxY - minY, 0.5f);
}

TEST_F(SceneRendererTest, MissingTexturesAreReportedOnceAndUnsafePathsRefused)
{
    auto material = Material::Create("m");
    material->SetTexturePath("Textures/DoesNotExist");
    Box("a", material);
    Box("b", material);
    // Two boxes over two frames use the missing texture four times and must log one warning, so
    // the failed lookup has to be remembered.
    Step(2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Texture not found: Textures/DoesNotExist"), 1);
    EXPECT_EQ(scene.GetDrawList().meshes[0].texture, Platform::TextureHandle{});
    // A path that climbs out with .. parts yields the empty handle and a different warning.
    EXPECT_EQ(scene.GetTexture("../../etc/passwd"), Platform::TextureHandle{});
    EXPECT_EQ(log.Count(LogLevel::Warning, "not a resource path"), 1);
}

TEST_F(SceneRendererTest, EveryEnabledCameraDrawsByDepthWithItsViewportAndMask)
{
    Box("on layer 3", Material::Create("m")).GetSceneObject().SetLayer(3);
    // Created first but with the higher depth: it must come second in the list, after main at -1.
    auto& overlay = SceneObject::Create("overlay").AddComponent<Camera>();
    overlay.SetDepth(5);
    overlay.SetClearFlags(CameraClearFlags::Depth);
    overlay.SetCullingMask(1u << 3);
    auto& main = SceneObject::Create("main").AddComponent<Camera>();
    main.SetDepth(-1);
    main.SetClearFlags(CameraClearFlags::SolidColor);
    main.SetBackgroundColor(Color::Red());
    main.SetRect({0, 0.5f, 1, 0.5f});
    // Main sees layer 0 alone and overlay layer 3 alone, so the box counts for the overlay and
    // main draws no mesh.
    main.SetCullingMask(1u << 0);
    main.GetTransform().SetPosition({0, 10, -5});
    SceneObject::Create("off").AddComponent<Camera>().SetEnabled(false);

    const DrawList& list = Drawn();
    ASSERT_EQ(list.cameras.size(), 2u) << "cameras replace the fallback view";
    const auto& first = list.cameras[0];
    const auto& second = list.cameras[1];
    EXPECT_EQ(first.clear, Platform::ClearMode::SolidColor);
    EXPECT_EQ(first.background, Color::Red());
    EXPECT_EQ(first.viewport, Vector4(0, 0.5f, 1, 0.5f));
    EXPECT_EQ(first.position, Vector3(0, 10, -5));
    EXPECT_EQ(first.meshCount, 0u);
    EXPECT_EQ(second.clear, Platform::ClearMode::DepthOnly);
    EXPECT_EQ(second.meshCount, 1u);
    // The view matrix is the camera's: its position maps to the origin.
    Vector4 eye = first.view * Vector4(0, 10, -5, 1);
    EXPECT_NEAR(glm::length(Vector3(eye)), 0.0f, 1e-4f);
    EXPECT_EQ(Screen::GetWidth(), 1080) << "the target size is the screen's";
}

TEST_F(SceneRendererTest, TrailsRunFromTheirOldestPointToTheObject)
{
    auto& trail = SceneObject::Create("rocket").AddComponent<TrailRenderer>();
    // The width runs from 0.4 at the object down to 0 at the oldest point, so the first quad must
    // start narrower than the last one ends.
    trail.startWidth = 0.4f;
    trail.endWidth = 0.0f;
    trail.time = 1.0f;
    for (int i = 0; i < 4; ++i) {
        trail.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
        Step();
    }
    // Moved again before the frame that is inspected, so the head must follow the object to 3.5
    // rather than stop at the last step's 3.
    trail.GetTransform().SetPosition({0, 0, 3.5f});
    const DrawList& list = Drawn();
    ASSERT_EQ(list.worldBatches.size(), 1u);
    // How many points survive depends on the trail's time and the step length, so the quad count
    // is taken from the trail: n points give n - 1 quads. At least two are needed before
    // subtracting and indexing from the end.
    ASSERT_GE(trail.GetPositionCount(), 2);
    EXPECT_EQ(list.worldBatches[0].count, static_cast<uint32_t>(trail.GetPositionCount() - 1) * 6u);
    // The newest end is the widest, at the object.
    const auto& v = list.worldVertices;
    // A quad's six vertices end with its far corners b + side, b - side.
    Vector3 head = (v[v.size() - 1].position + v[v.size() - 2].position) * 0.5f;
    EXPECT_TRUE(Vec3::Equal(head, trail.GetTransform().GetPosition()));
    EXPECT_NEAR(Vec3::Distance(v[v.size() - 1].position, v[v.size() - 2].position), 0.4f, 1e-4f);
    EXPECT_LT(Vec3::Distance(v[0].position, v[1].position), 0.4f);
}
