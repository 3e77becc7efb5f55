/*
 * Checks how templates, which are object trees stored as JSON, are turned into live objects, and
 * how live objects are copied. Both ways build a tree, fill in the fields, point internal
 * references at the new objects, and only then run OnCreated. References to assets and to objects
 * outside the copied tree stay shared. The later tests push the nesting limits, both in the data
 * and through components that instantiate from inside their own OnCreated. They count all objects
 * in the world, so what one step leaves behind matters to the next.
 */
#include "engine/resources/template.h"
#include "engine/serialization/object_tree.h"
#include "engine/types/type_registry.h"

#include "resource_test.h"

using namespace Engine;

namespace {

class Paint : public DataAsset {
    ENG_OBJECT(Paint, DataAsset)
};

class Gun : public Behaviour {
    ENG_OBJECT(Gun, Behaviour)
public:
    int ammo = 0;
    // The references cover the different targets a copy must handle: muzzle points inside the
    // tank, paint to a shared asset, and target to an object outside.
    Ref<Transform> muzzle;
    Ref<Paint> paint;
    Ref<SceneObject> target;
    static void Bind(TypeBuilder<Gun>& type)
    {
        type.Field("ammo", &Gun::ammo).Field("muzzle", &Gun::muzzle).Field("paint", &Gun::paint);
        type.Field("target", &Gun::target);
    }
};

class Hull : public Behaviour {
    ENG_OBJECT(Hull, Behaviour)
public:
    Ref<Gun> gun;
    // References held in a list must be remapped just like single ones.
    std::vector<Ref<SceneObject>> parts;
    // Not bound as a field, so no file or copy can set it. Only OnCreated does.
    bool gunSetWhenCreated = false;
    static void Bind(TypeBuilder<Hull>& type) { type.Field("gun", &Hull::gun).Field("parts", &Hull::parts); }

protected:
    // Records whether gun already pointed somewhere at this moment. Gun sits on a child object, so
    // this is true only if the whole tree and its references are ready before OnCreated runs.
    void OnCreated() override { gunSetWhenCreated = static_cast<bool>(gun); }
};

// Instantiates its own template when created.
class Replicator : public Behaviour {
    ENG_OBJECT(Replicator, Behaviour)
protected:
    // The template it loads contains a Replicator again, so each instance starts the next one
    // before its own creation has finished. Only the nesting limit ends this.
    void OnCreated() override { Resources::Load<Template>("Templates/Self")->Instantiate(); }
};

// Copies its own live object when created.
class Copier : public Behaviour {
    ENG_OBJECT(Copier, Behaviour)
protected:
    // The copy carries a Copier too, so copying recurses from within OnCreated until the limit
    // refuses it.
    void OnCreated() override { Instantiate(GetSceneObject()); }
};

// The "$id" values are local to this data and "$ref" points at them. Hull comes first but refers
// to 10, 11 and 20, which appear later, so references can't be resolved while reading straight
// through. Ids may sit on an object, a component or a transform, as 10, 11 and 21 do.
constexpr const char* TankTemplate = R"({
  "$type": "Engine.Template",
  "root": {
    "$id": 1, "name": "Tank", "tag": "Player",
    "transform": {"position": [0, 1, 0]},
    "components": [{"$type": "Hull", "$id": 2, "gun": {"$ref": 11}, "parts": [{"$ref": 10}, {"$ref": 20}]}],
    "children": [
      {"$id": 10, "name": "Turret", "transform": {"euler": [0, 90, 0]},
       "components": [{"$type": "Gun", "$id": 11, "ammo": 6, "muzzle": {"$ref": 21}, "paint": {"$asset": "Paints/Red"}}],
       "children": [{"$id": 20, "name": "Muzzle", "active": false, "transform": {"$id": 21, "position": [0, 0, 2]}}]}
    ]
  }
})";

class TemplateTest : public ResourceTest {
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        // The classes are registered before the template is loaded, since its components are named
        // by class.
        TypeRegistry::Main().Register<Paint>("Keelhart.Test.Paint");
        TypeRegistry::Main().Register<Gun>("Keelhart.Test.Gun");
        TypeRegistry::Main().Register<Hull>("Keelhart.Test.Hull");
        TypeRegistry::Main().Register<Replicator>("Keelhart.Test.Replicator");
        TypeRegistry::Main().Register<Copier>("Keelhart.Test.Copier");
        WriteAsset("Paints/Red", R"({"$type": "Paint"})");
        WriteAsset("Templates/Tank", TankTemplate);
        tank = Resources::Load<Template>("Templates/Tank");
        // A fatal failure in set-up makes the framework skip the test body, so the tests can use
        // tank without checking it.
        ASSERT_NE(tank, nullptr);
    }

    // Every reference of a built tank points inside that tank.
    static void ExpectSelfContained(SceneObject& root)
    {
        // A failed ASSERT leaves only this helper, which must return void for that to compile. The
        // calling test carries on after it.
        Hull* hull = root.GetComponent<Hull>();
        ASSERT_NE(hull, nullptr);
        Transform* turret = root.GetTransform().Find("Turret");
        // Muzzle is inactive in the template, so looking it up by path must find inactive objects
        // as well.
        Transform* muzzle = root.GetTransform().Find("Turret/Muzzle");
        ASSERT_TRUE(turret && muzzle);
        EXPECT_EQ(hull->gun.Get(), turret->GetSceneObject().GetComponent<Gun>());
        ASSERT_EQ(hull->parts.size(), 2u);
        EXPECT_EQ(hull->parts[0].Get(), &turret->GetSceneObject());
        EXPECT_EQ(hull->parts[1].Get(), &muzzle->GetSceneObject());
        EXPECT_EQ(hull->gun->muzzle.Get(), muzzle);
    }

    Template* tank = nullptr;
};

} // namespace

TEST_F(TemplateTest, InstantiatesTwiceIntoIndependentCopies)
{
    SceneObject* first = tank->Instantiate();
    SceneObject* second = tank->Instantiate();
    ASSERT_TRUE(first && second);
    ExpectSelfContained(*first);
    ExpectSelfContained(*second);

    Gun& gunA = *first->GetComponent<Hull>()->gun;
    Gun& gunB = *second->GetComponent<Hull>()->gun;
    EXPECT_NE(&gunA, &gunB);
    EXPECT_EQ(gunA.paint.Get(), Resources::Load<Paint>("Paints/Red")) << "assets are shared, not copied";
    EXPECT_EQ(gunA.paint, gunB.paint);
    // Changing one copy must not reach the other, which still holds the 6 from the template.
    gunA.ammo = 1;
    EXPECT_EQ(gunB.ammo, 6);

    EXPECT_TRUE(first->GetComponent<Hull>()->gunSetWhenCreated) << "fields are read before anything wakes";
    EXPECT_EQ(first->GetTag(), "Player");
    EXPECT_FALSE(first->GetTransform().Find("Turret/Muzzle")->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Vec3::Equal(first->GetTransform().GetPosition(), {0, 1, 0}));
    // Turret is turned 90 degrees about the y axis, which takes the forward direction from (0, 0,
    // 1) to (1, 0, 0). Gun sits on Turret, so its transform shows that turn.
    EXPECT_TRUE(Vec3::Equal(gunA.GetTransform().GetForward(), {1, 0, 0}));
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), 2);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TemplateTest, InstantiatesAtAPoseUnderAParent)
{
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    // With a pose given, position and rotation are in world space. The copy stands at (1, 2, 3)
    // although its parent is at (10, 0, 0), and it replaces the template's own (0, 1, 0).
    SceneObject* copy = tank->Instantiate({1, 2, 3}, Quat::Euler(0, 180, 0), &parent.GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().GetParent(), &parent.GetTransform());
    EXPECT_TRUE(Vec3::Equal(copy->GetTransform().GetPosition(), {1, 2, 3}));
    // Half a turn about the y axis makes forward point along negative z.
    EXPECT_TRUE(Vec3::Equal(copy->GetTransform().GetForward(), {0, 0, -1}));

    SceneObject* local = tank->Instantiate(&parent.GetTransform());
    // With only a parent given, the template's position counts as local: (10, 0, 0) plus (0, 1, 0)
    // is (10, 1, 0).
    EXPECT_TRUE(Vec3::Equal(local->GetTransform().GetPosition(), {10, 1, 0}));
}

TEST_F(TemplateTest, APrototypeCanBeReadWithoutInstantiating)
{
    SceneObject* prototype = tank->GetPrototype();
    ASSERT_NE(prototype, nullptr);
    // The prototype is built once and kept, so repeated calls give the same object.
    EXPECT_EQ(tank->GetPrototype(), prototype);
    Hull* hull = prototype->GetComponent<Hull>();
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(hull->gun->ammo, 6);
    // The prototype has its fields and references filled in but is not awake: OnCreated has not
    // run, it is inactive, and a search by name does not find it.
    EXPECT_FALSE(hull->IsCreated());
    EXPECT_FALSE(prototype->IsActiveInHierarchy());
    EXPECT_EQ(SceneObject::Find("Tank"), nullptr);
    // A frame must not wake it either.
    Step();
    EXPECT_FALSE(hull->IsCreated());
    EXPECT_EQ(tank->GetData()["name"], "Tank");
}

TEST_F(TemplateTest, ALiveCopyRemapsInternalReferencesAndKeepsExternalOnes)
{
    SceneObject& outside = SceneObject::Create("Outside");
    SceneObject* original = tank->Instantiate();
    Gun& originalGun = *original->GetComponent<Hull>()->gun;
    // A value changed on the live object, so the copy is shown to come from that object and not
    // from the template, which says 6.
    originalGun.ammo = 9;
    originalGun.target = Ref<SceneObject>(&outside);

    SceneObject& copy = Instantiate(*original);
    ExpectSelfContained(copy);
    Gun& copiedGun = *copy.GetComponent<Hull>()->gun;
    EXPECT_NE(&copiedGun, &originalGun);
    EXPECT_EQ(copiedGun.ammo, 9);
    // Outside is not part of the copied tree, so the copy refers to the same object instead of a
    // new one.
    EXPECT_EQ(copiedGun.target.Get(), &outside);
    EXPECT_EQ(copiedGun.paint, originalGun.paint);

    // Copying a component copies its whole object with the children and returns the matching
    // component, here the Gun on a new Turret.
    Gun& gunCopy = Instantiate(originalGun);
    EXPECT_EQ(gunCopy.GetName(), "Turret");
    EXPECT_EQ(gunCopy.muzzle.Get(), gunCopy.GetTransform().Find("Muzzle"));
    // The copy becomes a root although the original Turret has a parent, yet it faces the same way
    // as the original.
    EXPECT_EQ(gunCopy.GetTransform().GetParent(), nullptr);
    EXPECT_TRUE(Vec3::Equal(gunCopy.GetTransform().GetForward(), originalGun.GetTransform().GetForward()));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TemplateTest, BrokenEntriesAreReportedAndTheRestIsBuilt)
{
    // Holds three separate mistakes: an unknown class, a Transform listed as a component, and a
    // reference to an id that is not there. Each costs one error, and Gun is still added with its
    // muzzle left unresolved.
    WriteAsset("Templates/Odd", R"({"$type": "Template", "root": {"name": "Odd",
        "components": [{"$type": "Nope"}, {"$type": "Engine.Transform"}, {"$type": "Gun", "muzzle": {"$ref": 99}}]}})");
    SceneObject* odd = Resources::Load<Template>("Templates/Odd")->Instantiate();
    ASSERT_NE(odd, nullptr);
    EXPECT_NE(odd->GetComponent<Gun>(), nullptr);
    EXPECT_EQ(Errors(), 3);
    EXPECT_TRUE(log.Contains("field 'Odd.components[0]': 'Nope' is no component class"));
    EXPECT_TRUE(log.Contains("field 'Odd.Gun.muzzle': refers to the local id 99, which is not in the data"));

    WriteAsset("Templates/Empty", R"({"$type": "Template"})");
    // A template without a root has nothing to build, so instantiating it gives null.
    EXPECT_EQ(Resources::Load<Template>("Templates/Empty")->Instantiate(), nullptr);
}

TEST_F(TemplateTest, NestingBeyondTheLimitIsAnErrorNotAStackOverflow)
{
    // A template that instantiates itself from its own OnCreated.
    WriteAsset("Templates/Self",
               R"({"$type": "Template", "root": {"name": "Self", "components": [{"$type": "Replicator"}]}})");
    ASSERT_NE(Resources::Load<Template>("Templates/Self")->Instantiate(), nullptr);
    // Each level adds one object and starts the next, until the call beyond MaxDepth is refused
    // with the single error checked below.
    EXPECT_EQ(world.GetAllObjects().size(), static_cast<size_t>(ObjectTree::MaxDepth));
    EXPECT_EQ(log.Count(LogLevel::Error, "levels deep; nothing is built"), 1);
    // The refused call deep inside must not leave the outer instances half woken, so all of them
    // have to be active.
    for (const auto& object : world.GetAllObjects())
        EXPECT_TRUE(object->IsActiveInHierarchy());

    // A tree 20,000 levels deep: built down to the limit, the rest left out with one error.
    Json tree = Json::object();
    // Walks down while building. The pointer stays valid because each children array gets just one
    // element and is not touched afterwards.
    Json* node = &tree;
    for (int level = 0; level < 20000; ++level) {
        (*node)["name"] = "level";
        // The name is added before this reference is taken, since a new key may move the values
        // stored in the object.
        Json& children = (*node)["children"] = Json::array();
        children.push_back(Json::object());
        node = &children.back();
    }
    (*node)["name"] = "leaf";
    ReadContext context("deep");
    auto built = ObjectTree::Build(tree, context);
    ASSERT_EQ(built.size(), 1u);
    int depth = 0;
    // Each level has one child at most, so following the first child counts the levels that were
    // built.
    for (Transform* t = &built.front()->GetTransform(); t != nullptr; t = t->GetChild(0))
        ++depth;
    EXPECT_EQ(depth, ObjectTree::MaxDepth);
    EXPECT_EQ(log.Count(LogLevel::Error, "nested more than 64 levels deep; the deeper objects are left out"), 1);
    DestroyImmediate(built.front());
    // What remains are the Self instances from the first half, which shows that the deep tree was
    // removed completely.
    EXPECT_EQ(world.GetAllObjects().size(), static_cast<size_t>(ObjectTree::MaxDepth));
}

// Data deeper than a tree could need is refused before it is copied; a tree past the limit is
// built down to it.
TEST_F(TemplateTest, DeepTemplateFilesAreCutOrRefusedWithOneError)
{
    // A row gives the depth of the file, the number of objects expected in the world, and the
    // error that explains the difference.
    struct Case {
        int levels;
        size_t built;
        const char* error;
    };
    // The two rows fall on either side of the data limit. 100 levels are within 256, so the data
    // is accepted and the tree is cut at 64. 20000 levels exceed it, so the root is dropped while
    // loading and nothing is built.
    const Case cases[] = {
        {100, ObjectTree::MaxDepth, "nested more than 64 levels deep; the deeper objects are left out"},
        {20000, 0, "field 'root': nested more than 256 levels deep; the template is left empty"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.levels);
        std::string path = "Templates/Deep" + std::to_string(test.levels);
        WriteAsset(path, R"({"$type": "Template", "root": )" + DeepTree(test.levels) + "}");
        int errorsBefore = Errors();
        Template* deep = Resources::Load<Template>(path);
        // Even with its data refused, the template itself loads. It is merely empty.
        ASSERT_NE(deep, nullptr);
        SceneObject* built = deep->Instantiate();
        EXPECT_EQ(built != nullptr, test.built > 0);
        EXPECT_EQ(world.GetAllObjects().size(), test.built);
        EXPECT_EQ(log.Count(LogLevel::Error, test.error), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, "Deep" + std::to_string(test.levels) + ".json"), 1);
        // In the refused case loading logs one error and instantiating the empty template logs
        // another. In the cut case there is just the one about depth.
        EXPECT_EQ(Errors() - errorsBefore, test.built > 0 ? 1 : 2) << "and the empty template's own";
        // Clears the world, because the next row compares the count of all objects.
        if (built != nullptr) DestroyImmediate(built);
    }
}

// Live copies keep the same limits: a code-built tree deeper than the limit is copied down to it, and
// an object that copies itself from OnCreated stops with an error.
TEST_F(TemplateTest, LiveCopiesKeepTheNestingLimits)
{
    SceneObject& top = SceneObject::Create("level");
    Transform* node = &top.GetTransform();
    // Counting starts at 1 because top is already a level, so the chain ends up MaxDepth + 6
    // objects long, six more than a copy may have.
    for (int level = 1; level < ObjectTree::MaxDepth + 6; ++level) {
        SceneObject& child = SceneObject::Create("level");
        child.GetTransform().SetParent(node);
        node = &child.GetTransform();
    }
    SceneObject& copy = Instantiate(top);
    int depth = 0;
    for (Transform* t = &copy.GetTransform(); t != nullptr; t = t->GetChild(0))
        ++depth;
    EXPECT_EQ(depth, ObjectTree::MaxDepth);
    EXPECT_EQ(log.Count(LogLevel::Error, "copy of 'level': the object tree is nested more than 64 levels deep"), 1);
    // Both trees go before the second half, which counts all objects in the world from zero.
    DestroyImmediate(&top);
    DestroyImmediate(&copy);
    ASSERT_TRUE(world.GetAllObjects().empty());
    int errorsBefore = Errors();

    SceneObject::Create("copier").AddComponent<Copier>();
    // The extra one is the original, which was created directly. The MaxDepth others are copies
    // nested inside one another.
    EXPECT_EQ(world.GetAllObjects().size(), static_cast<size_t>(ObjectTree::MaxDepth) + 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Copier.OnCreated: Can't instantiate 'copier'"), 1);
    EXPECT_EQ(Errors() - errorsBefore, 1);
    // Runs a frame over the objects left by the stopped recursion, after the counts were taken.
    Step();
}
