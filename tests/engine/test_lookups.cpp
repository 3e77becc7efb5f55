// Component and system lookups by type, and the render lists the renderer reads.
#include "engine/physics/collider.h"
#include "engine/platform/scene_renderer.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_registry.h"
#include "engine/render/renderer.h"

#include <functional>
#include <memory>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

// An interface outside the engine's class hierarchy, without a type identity, so a lookup for it
// can only succeed through a C++ cast.
struct Pressable {
    virtual ~Pressable() = default;
    virtual void Press() = 0;
};

// The interface is the second base, so a pointer to it generally differs in address from the
// Button pointer, and a lookup must convert it and not merely reinterpret it.
class Button : public Behaviour, public Pressable {
    ENG_OBJECT(Button, Behaviour)
public:
    int presses = 0;
    void Press() override { ++presses; }
};

// No identity of its own: lookups of it fall back to the C++ cast.
class PlainButton : public Button {};

// An identity again below a class without one: it still links to Button and Behaviour.
class ToggleButton : public PlainButton {
    ENG_OBJECT(ToggleButton, PlainButton)
};

// Two unrelated empty systems, so that lookups can tell them apart by type alone.
struct CountingSystem final : EngineSystem {};
struct OtherSystem final : EngineSystem {};

class LookupTest : public EngineTest {};

} // namespace

TEST_F(LookupTest, GetComponentFindsDerivedTypesThroughEveryBase)
{
    SceneObject& object = SceneObject::Create("o");
    auto& line = object.AddComponent<LineRenderer>();
    auto& sphere = object.AddComponent<SphereCollider>();
    auto& plain = object.AddComponent<PlainButton>();

    EXPECT_EQ(object.GetComponent<LineRenderer>(), &line);
    EXPECT_EQ(object.GetComponent<Renderer>(), &line);
    // The order is the transform, then line, sphere and plain as added. The transform is a
    // Component but no Behaviour, which is why the Behaviour query starts at line and the
    // Component query below returns the transform.
    EXPECT_EQ(object.GetComponent<Behaviour>(), &line) << "the first match in component order";
    EXPECT_EQ(object.GetComponent<Component>(), &object.GetTransform());
    EXPECT_EQ(object.GetComponent<Collider>(), &sphere);
    EXPECT_EQ(object.GetComponent<TrailRenderer>(), nullptr) << "a sibling class is no match";
    EXPECT_EQ(object.GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(object.GetComponent<Button>(), &plain) << "a class without its own identity is its base";
    EXPECT_EQ(object.GetComponent<PlainButton>(), &plain);
    EXPECT_EQ(object.GetComponent<Pressable>(), static_cast<Pressable*>(&plain)) << "interfaces by cast";
    // Line, sphere and plain; the transform is not among them.
    EXPECT_EQ(object.GetComponents<Behaviour>().size(), 3u);
    EXPECT_EQ(object.GetComponents<Renderer>(), std::vector<Renderer*>{&line});
    // Compares addresses: a type's identity is one shared object, not a value that could be equal
    // by chance.
    EXPECT_EQ(&line.GetObjectType(), &Detail::TypeOf<LineRenderer>);

    SceneObject& other = SceneObject::Create("other");
    auto& toggle = other.AddComponent<ToggleButton>();
    EXPECT_EQ(other.GetComponent<ToggleButton>(), &toggle);
    EXPECT_EQ(other.GetComponent<PlainButton>(), &toggle);
    EXPECT_EQ(other.GetComponent<Button>(), &toggle) << "through the base without an identity";
    EXPECT_EQ(other.GetComponent<Behaviour>(), &toggle);
    EXPECT_EQ(object.GetComponent<ToggleButton>(), nullptr) << "a base is no match for a derived query";
}

TEST_F(LookupTest, GetSystemFindsSystemsInstalledAfterAMiss)
{
    EXPECT_EQ(world.GetSystem<CountingSystem>(), nullptr);
    // The lookup above has already missed once. A remembered miss has to be dropped when a system
    // is installed, or this one would stay invisible.
    auto& counting = world.AddSystem(std::make_unique<CountingSystem>());
    EXPECT_EQ(world.GetSystem<CountingSystem>(), &counting);
    EXPECT_EQ(world.GetSystem<OtherSystem>(), nullptr);
    // Kept as a pointer instead of being compared with counting, because the world may hold
    // systems installed earlier. What matters is that the answer stays the same after another
    // system is added.
    EngineSystem* first = world.GetSystem<EngineSystem>();
    ASSERT_NE(first, nullptr) << "a base query finds the first installed system";
    auto& other = world.AddSystem(std::make_unique<OtherSystem>());
    EXPECT_EQ(world.GetSystem<OtherSystem>(), &other);
    EXPECT_EQ(world.GetSystem<EngineSystem>(), first);
    EXPECT_EQ(world.GetSystem<CountingSystem>(), &counting);
}

TEST_F(LookupTest, TheRenderListsHoldExactlyTheEnabledRenderersAndLights)
{
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child");
    // With the mesh below the parent and the light on it, switching the parent off must reach both
    // the object itself and its descendants.
    child.GetTransform().SetParent(&parent.GetTransform());
    child.AddComponent<MeshFilter>().SetPrimitive(PrimitiveKind::Cube);
    auto& mesh = child.AddComponent<MeshRenderer>();
    auto& light = parent.AddComponent<Light>();
    SceneObject& other = SceneObject::Create("other");
    other.AddComponent<MeshFilter>().SetPrimitive(PrimitiveKind::Cube);
    other.AddComponent<MeshRenderer>();
    RenderRegistry& lists = RenderRegistry::Of(world);
    Platform::NullRenderer backEnd;
    Platform::SceneRenderer scene(backEnd);
    // The scene has no camera, so a fallback view is supplied for the renderer to draw with.
    scene.SetFallbackViews({Platform::RenderView{}});
    // Renders the scene and returns the number of meshes in the draw list, which ties the
    // registry's count to what is really drawn. Both mesh objects get a cube so that each enabled
    // renderer yields one mesh.
    auto drawn = [&] {
        scene.Render();
        return scene.GetDrawList().meshes.size();
    };

    struct Change {
        const char* what;
        std::function<void()> apply;
        size_t renderers, lights;
    };
    // The rows build on each other and their order matters. The light stays disabled after its
    // row, so later rows expect 0 lights, and the row destroying mesh comes after those that use
    // it.
    const Change changes[] = {
        {"start", [] {}, 2, 1},
        {"renderer disabled", [&] { mesh.SetEnabled(false); }, 1, 1},
        {"renderer enabled", [&] { mesh.SetEnabled(true); }, 2, 1},
        {"parent inactive", [&] { parent.SetActive(false); }, 1, 0},
        {"parent active", [&] { parent.SetActive(true); }, 2, 1},
        {"light disabled", [&] { light.SetEnabled(false); }, 2, 0},
        {"renderer destroyed", [&] { DestroyImmediate(&mesh); }, 1, 0},
        {"object destroyed at frame end",
         [&] {
             // Destroy is deferred, so the step is needed before the lists can be expected to
             // shrink.
             Destroy(&other);
             Step();
         },
         0, 0},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        EXPECT_EQ(lists.renderers.Count(), change.renderers);
        EXPECT_EQ(lists.lights.Count(), change.lights);
        EXPECT_EQ(drawn(), change.renderers);
    }
}

TEST_F(LookupTest, AListEntryOutlivingItsListIsSafe)
{
    auto list = std::make_unique<ComponentList>();
    SceneObject& object = SceneObject::Create("o");
    // Held by pointer so that one entry can be destroyed by itself while the others stay at their
    // addresses.
    std::vector<std::unique_ptr<ListEntry>> entries;
    for (int i = 0; i < 5; ++i) {
        entries.push_back(std::make_unique<ListEntry>());
        entries.back()->Join(*list, object.GetTransform());
    }
    entries[1].reset(); // leaves by destruction
    entries[3]->Leave();
    // Five joined and entries 1 and 3 are out, which leaves 0, 2 and 4. All refer to the same
    // transform, so the list counts entries and not distinct components.
    EXPECT_EQ(list->Count(), 3u);
    int visited = 0;
    list->ForEach<Transform>([&](Transform& t) {
        EXPECT_EQ(&t, &object.GetTransform());
        ++visited;
        // Called during the visit to entry 0, so entry 4 is skipped later in the same walk and two
        // visits remain. The visit to entry 2 calls it again, which must do nothing for an entry
        // that has already left.
        entries[4]->Leave(); // leaving during the walk
    });
    EXPECT_EQ(visited, 2);
    // The list goes first, while entries 0 and 2 are still in it. It has to detach them, so that
    // their own destruction does not try to leave a list that no longer exists.
    list.reset();
    EXPECT_FALSE(entries[0]->IsListed());
    entries.clear(); // no access to the freed list
}
