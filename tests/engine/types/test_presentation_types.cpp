/*
 * Loads scenes and component data through the engine's serializer and checks that the resulting
 * cameras, materials, clips, controllers and meshes are the ones the data names. The scene test
 * goes on to the draw list that the renderer fills during a step. The other two read components
 * from JSON and write them back, covering values that have no stored form, such as a clip or mesh
 * made in code.
 */
#include "engine/animation/animator.h"
#include "engine/animation/legacy_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/platform/scene_renderer.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/resources/scene_data.h"
#include "engine/serialization/serializer.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include "support/engine_test.h"
#include "support/null_back_end.h"

using namespace Engine;

namespace {
// Bases are constructed in the order listed and destroyed in reverse, so the null back end exists
// before the EngineTest part and outlives it.
class PresentationTypesTest : public TestRender::NullBackEnd, public EngineTest {
protected:
    // Runs before each test body, so the scene data is installed ahead of the `LoadScene` calls
    // that refer to scenes by name.
    void SetUp() override { SceneData::Install(world); }
};
} // namespace

TEST_F(PresentationTypesTest, ARenderSceneLoadsFromDataAndDraws)
{
    // Added before the scene is loaded and stepped so that this frame fills its draw list. The
    // world takes ownership; the reference is kept only to read the list afterwards.
    auto& scene = world.AddSystem(std::make_unique<Platform::SceneRenderer>(backEnd));
    SceneManager::LoadScene("RenderTest");
    Step();
    EXPECT_EQ(Errors(), 0);
    // Warnings are counted as well because a resource path that cannot be found is reported as a
    // warning, which the error count would not show.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    Camera* camera = Camera::GetMain();
    // Asserted, not just expected, because the pointer is dereferenced next. The lookups below
    // guard theirs in the same way where a null would end the whole run.
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->GetFarClipPlane(), 200.0f);
    const RenderSettingsData& settings = RenderSettings::Get();
    EXPECT_EQ(settings.skyColor, Color(0.4f, 0.7f, 0.95f, 1));
    EXPECT_FLOAT_EQ(settings.ambientLight.r, 0.45f);
    SceneObject* road = SceneObject::Find("Road");
    ASSERT_NE(road, nullptr);
    ASSERT_NE(road->GetComponent<MeshRenderer>()->GetSharedMaterial(), nullptr);
    EXPECT_EQ(road->GetComponent<MeshRenderer>()->GetSharedMaterial()->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(road->GetComponent<MeshRenderer>()->GetMesh()->GetName(), "Plane");
    SceneObject* label = SceneObject::Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<TextLabel>()->GetText(), "PLAY");
    EXPECT_NE(SceneObject::Find("Play Button")->GetComponent<Button>(), nullptr);

    const Platform::DrawList& list = scene.GetDrawList();
    // Exact counts for cameras and meshes catch objects drawn twice as well as objects left out.
    // The number of interface batches is only given a lower bound, since it depends on how the
    // graphics are grouped.
    ASSERT_EQ(list.cameras.size(), 1u);
    EXPECT_EQ(list.meshes.size(), 1u);
    EXPECT_TRUE(list.environment.hasLight);
    EXPECT_EQ(list.environment.skyHorizon, settings.skyColor);
    EXPECT_GE(list.uiBatches.size(), 1u);

    // A scene without render settings starts from the defaults, not from the last scene's.
    SceneManager::LoadScene("Game");
    // Read straight after the load with no step between, so the defaults must be in place when
    // `LoadScene` returns.
    EXPECT_EQ(RenderSettings::Get().skyColor, RenderSettingsData{}.skyColor);
}

TEST_F(PresentationTypesTest, SoundSourcesAndAnimatorsReadTheirClipAndControllerByPath)
{
    auto& object = SceneObject::Create("speaker");
    auto& source = object.AddComponent<AudioSource>();
    auto& animator = object.AddComponent<Animator>();
    // Shared by the reads in this test, so its error count adds up: it must still be 0 after the
    // valid data and is 1 at the end.
    ReadContext context("test");
    Serializer::ReadInto(source, Json::parse(R"({"clip": "Sounds/Win", "volume": 0.3, "loop": true, "mute": true})"),
                         context);
    Serializer::ReadInto(animator, Json::parse(R"({"controller": "Animators/FallingText", "speed": 2})"), context);
    auto& player = object.AddComponent<LegacyAnimation>();
    Serializer::ReadInto(player, Json::parse(R"({"clips": ["Animations/text_fade"], "playAutomatically": false})"),
                         context);
    EXPECT_EQ(context.errors, 0);
    ASSERT_TRUE(source.GetClip());
    // The clip is named after the last part of its path, "Win" from "Sounds/Win". Writing has to
    // give the whole path back, so the path is kept apart from the name.
    EXPECT_EQ(source.GetClip()->GetName(), "Win");
    EXPECT_FLOAT_EQ(source.GetVolume(), 0.3f);
    EXPECT_TRUE(source.GetLoop());
    EXPECT_TRUE(source.GetMute());
    ASSERT_TRUE(animator.GetController());
    // Finding a state by its hash shows that the controller's content was loaded, not merely its
    // path stored.
    EXPECT_TRUE(animator.HasState(0, Animator::StringToHash("text_fade")));
    EXPECT_FLOAT_EQ(animator.speed, 2.0f);
    ASSERT_TRUE(player.GetClip("text_fade"));
    // The data names no default clip; with a single clip listed, that one becomes the default.
    EXPECT_EQ(player.defaultClip, "text_fade");
    EXPECT_FALSE(player.playAutomatically);

    WriteContext out("test");
    EXPECT_EQ(Serializer::WriteObject(source, out)["clip"], "Sounds/Win");
    EXPECT_EQ(Serializer::WriteObject(animator, out)["controller"], "Animators/FallingText");
    EXPECT_EQ(Serializer::WriteObject(player, out)["clips"], Json::array({"Animations/text_fade"}));
    // A clip built in code has no resource path to store, so the field is written as null instead
    // of its name, which could not be loaded again.
    source.SetClip(AudioClip::MakeSilent("made in code", 1.0f));
    EXPECT_TRUE(Serializer::WriteObject(source, out)["clip"].is_null());

    // A path that leads nowhere clears the clip set before and logs one warning naming the path.
    Serializer::ReadInto(source, Json::parse(R"({"clip": "Sounds/Nope"})"), context);
    EXPECT_FALSE(source.GetClip());
    EXPECT_EQ(log.Count(LogLevel::Warning, "Sounds/Nope"), 1);
    // A number where a path belongs is a fault in the data itself, so it counts as a read error in
    // the context.
    Serializer::ReadInto(source, Json::parse(R"({"clip": 3})"), context);
    EXPECT_EQ(context.errors, 1);
}

TEST_F(PresentationTypesTest, MeshFiltersStoreThePrimitiveTheyWereGiven)
{
    auto& object = SceneObject::Create("shape");
    auto& filter = object.AddComponent<MeshFilter>();
    WriteContext out("test");
    for (PrimitiveKind kind :
         {PrimitiveKind::Cube, PrimitiveKind::Sphere, PrimitiveKind::Capsule, PrimitiveKind::Quad}) {
        filter.SetPrimitive(kind);
        filter.GetMesh()->SetName("Renamed"); // the kind is kept, not guessed from the mesh
        Json json = Serializer::WriteObject(filter, out);
        EXPECT_EQ(json["primitive"], EnumName(kind));

        // A second filter is filled from the written JSON, so the kind passes through a full write
        // and read for each primitive.
        auto& copy = SceneObject::Create("copy").AddComponent<MeshFilter>();
        ReadContext in("test");
        Serializer::ReadInto(copy, json, in);
        EXPECT_EQ(in.errors, 0);
        EXPECT_EQ(copy.GetPrimitive(), kind);
        ASSERT_TRUE(copy.GetMesh());
        // Compared with a newly made primitive: the copy has the standard mesh name, so renaming
        // the first filter's mesh did not reach it.
        EXPECT_EQ(copy.GetMesh()->GetName(), Mesh::CreatePrimitive(kind)->GetName());
    }

    // A mesh made by code is no primitive, whatever its name; nor is an empty filter.
    filter.SetMesh(std::make_shared<Mesh>("Sphere"));
    EXPECT_FALSE(filter.GetPrimitive());
    EXPECT_TRUE(Serializer::WriteObject(filter, out)["primitive"].is_null());
    auto& empty = SceneObject::Create("empty").AddComponent<MeshFilter>();
    ReadContext in("test");
    // Null is a valid value meaning no mesh, so reading it is not counted as an error.
    Serializer::ReadInto(empty, Json::parse(R"({"primitive": null})"), in);
    EXPECT_FALSE(empty.GetMesh());
    EXPECT_EQ(in.errors, 0);
}
