/*
 * Checks a reference that stores an engine object but is used through an interface the object also
 * implements. Value gives the interface pointer or null, while GetUnderlyingValue exposes the
 * stored object itself, so the tests can tell a missing interface from a missing object. The last
 * test writes JSON assets first, then loads and instantiates a template, to see that references
 * stay within each copy.
 */
#include "core/serialization/interface_reference.h"
#include "engine/resources/template.h"

#include <string>

#include "support/game_test.h"

using namespace Engine;
using Keelhart::Modules::Utils::Serialization::Interfaces::Runtime::InterfaceReference;

namespace {

class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual std::string Interact() = 0;
};

// The interface is a second base, so its pointer may differ from the Lever pointer; the tests
// compare after a static_cast for that reason.
class Lever : public Behaviour, public IInteractable {
    ENG_OBJECT(Lever, Behaviour)
public:
    std::string Interact() override { return "component " + GetName(); }
};

class Crate : public DataAsset, public IInteractable {
    ENG_OBJECT(Crate, DataAsset)
public:
    std::string Interact() override { return "asset " + GetName(); }
};

class Plain : public Behaviour {
    ENG_OBJECT(Plain, Behaviour)
};

// Implements the interface without being an engine object.
class Loose : public IInteractable {
public:
    std::string Interact() override { return "loose"; }
};

class Switchboard : public Behaviour {
    ENG_OBJECT(Switchboard, Behaviour)
public:
    InterfaceReference<IInteractable> target;
    // The second argument narrows what may be stored, here to data assets.
    InterfaceReference<IInteractable, DataAsset> asset;
    static void Bind(TypeBuilder<Switchboard>& type)
    {
        // These names are the member keys in the template JSON.
        type.Field("target", &Switchboard::target).Field("asset", &Switchboard::asset);
    }
};

class InterfaceReferenceTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The names must match the $type strings in the JSON; Plain is left out because it is only
        // created in code.
        TypeRegistry::Main().Register<Lever>("Keelhart.Test.Lever");
        TypeRegistry::Main().Register<Crate>("Keelhart.Test.Crate");
        TypeRegistry::Main().Register<Switchboard>("Keelhart.Test.Switchboard");
    }
};

} // namespace

TEST_F(InterfaceReferenceTest, YieldsTheComponentUntilItIsDestroyed)
{
    Lever& lever = SceneObject::Create("Lever").AddComponent<Lever>();
    InterfaceReference<IInteractable> reference(&lever);
    ASSERT_NE(reference.Value(), nullptr);
    EXPECT_EQ(reference.Value()->Interact(), "component Lever");
    IInteractable* converted = reference;
    EXPECT_EQ(converted, static_cast<IInteractable*>(&lever));

    DestroyImmediate(&lever.GetSceneObject());
    EXPECT_EQ(reference.Value(), nullptr);
    EXPECT_FALSE(reference.GetUnderlyingValue().IsAlive());
    // Only the address is compared here; the object behind it has been destroyed and must not be
    // used.
    EXPECT_EQ(reference.GetUnderlyingValue().GetUnchecked(), &lever) << "the stored reference is kept";
}

TEST_F(InterfaceReferenceTest, ObjectsWithoutTheInterfaceAndLooseImplementationsGiveNothing)
{
    Plain& plain = SceneObject::Create("Plain").AddComponent<Plain>();
    InterfaceReference<IInteractable> reference(&plain);
    EXPECT_EQ(reference.Value(), nullptr);
    EXPECT_EQ(reference.GetUnderlyingValue().Get(), &plain);

    Loose loose;
    // Loose has the interface but is no engine object that could be stored, so the call clears the
    // reference to Plain instead of keeping it.
    reference.SetValue(&loose);
    EXPECT_EQ(reference.GetUnderlyingValue().GetUnchecked(), nullptr);
    EXPECT_EQ(reference.Value(), nullptr);
    EXPECT_EQ(InterfaceReference<IInteractable>(static_cast<IInteractable*>(&loose)).Value(), nullptr);

    Lever& lever = SceneObject::Create("Lever").AddComponent<Lever>();
    reference.SetValue(&lever);
    EXPECT_EQ(reference.Value(), static_cast<IInteractable*>(&lever));
    reference.SetValue(nullptr);
    EXPECT_EQ(reference.Value(), nullptr);

    InterfaceReference<IInteractable, DataAsset> assetOnly;
    // Lever has the interface but is no DataAsset, so Value stays null; like the mismatches above,
    // this logs no error.
    assetOnly.SetValue(&lever);
    EXPECT_EQ(assetOnly.Value(), nullptr) << "a component is no data asset";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(InterfaceReferenceTest, TemplatesStoreTheReferenceAndCopiesPointInsideThemselves)
{
    WriteAsset("Crates/Blue", R"({"$type": "Keelhart.Test.Crate"})");
    // The target refers to id 2, which is declared later in the same list, so the reference can
    // only be resolved once that later component is known.
    WriteAsset("Templates/Board", R"({"$type": "Engine.Template", "root": {
        "$id": 1, "name": "Board",
        "components": [
          {"$type": "Keelhart.Test.Switchboard", "target": {"_underlyingValue": {"$ref": 2}},
           "asset": {"_underlyingValue": {"$asset": "Crates/Blue"}}},
          {"$type": "Keelhart.Test.Lever", "$id": 2}]}})");
    auto* board = Resources::Load<Template>("Templates/Board");
    ASSERT_NE(board, nullptr);
    SceneObject* first = board->Instantiate();
    SceneObject* second = board->Instantiate();
    ASSERT_TRUE(first && second);

    Switchboard& a = *first->GetComponent<Switchboard>();
    Switchboard& b = *second->GetComponent<Switchboard>();
    EXPECT_EQ(a.target.Value(), static_cast<IInteractable*>(first->GetComponent<Lever>()));
    EXPECT_EQ(b.target.Value(), static_cast<IInteractable*>(second->GetComponent<Lever>()));
    ASSERT_NE(a.asset.Value(), nullptr);
    EXPECT_EQ(a.asset.Value()->Interact(), "asset Blue");

    // Copies a live object rather than the template; its target must point at its own Lever, not
    // at the one in first.
    SceneObject& live = Instantiate(*first);
    EXPECT_EQ(live.GetComponent<Switchboard>()->target.Value(),
              static_cast<IInteractable*>(live.GetComponent<Lever>()));
    EXPECT_EQ(Errors(), 0);
}
