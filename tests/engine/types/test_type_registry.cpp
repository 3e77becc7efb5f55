/*
 * Registers small classes and enums and checks what can be looked up about them: names, bases,
 * fields, enum members and callable methods. Most tests fill the fixture's own registry, while
 * those with `Lamp` use the main one, where the engine's classes are found. The last test takes
 * registration to its use, with events that call methods by name on live objects.
 */
#include "engine/types/bound_event.h"
#include "engine/types/type_registry.h"

#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;

namespace {

// Leaves a gap between its values, so a lookup that took the position in the list for the value
// would give 1 for Angry instead of 2.
ENG_ENUM(Mood, int, Calm = 0, Angry = 2)

// Implicit values, expressions of earlier members and a wide underlying type.
ENG_ENUM(Access, uint32_t, Nothing, Read = 1u << 0, Write = 1u << 1, ReadWrite = Read | Write, Execute)

// Member names that could clash with the macro's own names.
ENG_ENUM(Shelf, int, Slot, slots, Engine = 4, Detail)

struct Door {
    // Nested in a struct, with a narrow signed type and a negative first value, so Closed gets 0
    // by counting on from -1.
    ENG_NESTED_ENUM(State, int8_t, Open = -1, Closed, Locked = 5)
};

struct Shape {
    // Makes the type polymorphic, which the `dynamic_cast` to Square needs, and lets an object
    // created as a Shape be destroyed correctly through that base.
    virtual ~Shape() = default;
    int sides = 0;
};
struct Square : Shape {
    float edge = 1.0f;
};

// Target for calls made by name. Its methods record themselves in `calls`, so a test can compare
// which ones ran, in what order and with which argument.
class Lamp : public Behaviour {
    ENG_OBJECT(Lamp, Behaviour)
public:
    std::vector<std::string> calls;
    void TurnOn() { calls.push_back("on"); }
    // Returns a value, unlike the others, to show that a method with a result can be called
    // through an event that has no use for it.
    bool Check()
    {
        calls.push_back("check");
        return true;
    }
    void SetLevel(int level) { calls.push_back("level " + std::to_string(level)); }
    void SetLabel(std::string label) { calls.push_back("label " + label); }
    // Records "-" for an empty reference, so a lost object argument shows up in the list instead
    // of being dereferenced.
    void Follow(Ref<Transform> target) { calls.push_back("follow " + (target ? target->GetName() : "-")); }
    // Leaves no entry in `calls`; its only trace is the exception text in the log.
    void Fail() { throw std::runtime_error("bulb broke"); }
    // Gives the type builder the names under which methods can be called. The string is what an
    // event looks up, so renaming a C++ method alone leaves stored calls working, while changing
    // the string breaks them.
    static void Bind(TypeBuilder<Lamp>& type)
    {
        type.Method("TurnOn", &Lamp::TurnOn)
            .Method("Check", &Lamp::Check)
            .Method("SetLevel", &Lamp::SetLevel)
            .Method("SetLabel", &Lamp::SetLabel)
            .Method("Follow", &Lamp::Follow)
            .Method("Fail", &Lamp::Fail);
    }
};

class TypeRegistryTest : public EngineTest {
protected:
    // A fresh registry for each test, separate from `TypeRegistry::Main()`, so indices and type
    // counts start from nothing.
    TypeRegistry registry;
};

} // namespace

TEST_F(TypeRegistryTest, RecordsNamesBasesAndFieldsInDeclarationOrder)
{
    // Shape goes first because `Base<Shape>()` can only link a base that is already registered.
    registry.Class<Shape>("Keelhart.Test.Shape").Field("sides", &Shape::sides);
    registry.Class<Square>("Keelhart.Test.Square").Base<Shape>().Field("edge", &Square::edge);

    const TypeInfo* square = registry.Find<Square>();
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->GetName(), "Square");
    EXPECT_EQ(square->GetFullName(), "Keelhart.Test.Square");
    EXPECT_TRUE(square->IsSubclassOf(*registry.Find<Shape>()));
    // The relation is strict: a type does not count as a subclass of itself.
    EXPECT_FALSE(square->IsSubclassOf(*square));
    std::vector<std::string> names;
    for (const FieldInfo* field : square->GetFields())
        names.push_back(field->name);
    // Inherited fields come before the type's own, so `sides` from Shape precedes `edge`.
    EXPECT_EQ(names, (std::vector<std::string>{"sides", "edge"}));
    EXPECT_EQ(registry.GetTypes().front()->GetName(), "Shape");
    EXPECT_EQ(registry.FindByName("Square"), square);
    EXPECT_EQ(registry.FindByName("Keelhart.Test.Square"), square);

    // Created through the type information as its base; the cast below confirms that a whole
    // Square was built and not just a Shape.
    auto created = square->CreateAs<Shape>(registry);
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<Square*>(created.get()), nullptr);
}

TEST_F(TypeRegistryTest, ShortNamesResolveOnlyWhenUnique)
{
    struct A {};
    struct B {};
    registry.Class<A>("One.Thing");
    registry.Class<B>("Two.Thing");
    // Both full names end in "Thing", so the short name gives null instead of picking the first
    // match. The full name still finds its type.
    EXPECT_EQ(registry.FindByName("Thing"), nullptr);
    EXPECT_EQ(registry.FindByName("Two.Thing"), registry.Find<B>());
}

TEST_F(TypeRegistryTest, RegisteringAgainRebuildsInPlace)
{
    registry.Class<Shape>("Keelhart.Test.Shape").Field("sides", &Shape::sides);
    registry.Class<Square>("Keelhart.Test.Square").Base<Shape>();
    // Shape is registered again after Square. It must keep index 0 and end with one field, where
    // appending would give a third type or a second `sides`.
    registry.Class<Shape>("Keelhart.Test.Shape").Field("sides", &Shape::sides);
    EXPECT_EQ(registry.GetTypes().size(), 2u);
    EXPECT_EQ(registry.Find<Shape>()->GetIndex(), 0);
    EXPECT_EQ(registry.Find<Shape>()->GetOwnFields().size(), 1u);
}

TEST_F(TypeRegistryTest, RegisterLinksTheNearestRegisteredAncestor)
{
    // Despite its name, `lamp` refers to the type information of Lamp's first base. Lamp's `Bind`
    // names no base, so `Register` has to find Behaviour by itself.
    const TypeInfo& lamp = *TypeRegistry::Main().Register<Lamp>("Keelhart.Test.Lamp").GetInfo().GetBases().front().type;
    EXPECT_EQ(lamp.GetFullName(), "Engine.Behaviour");
    // Lamp binds no fields of its own, so this one can only be found through the linked base.
    EXPECT_NE(TypeRegistry::Main().Find<Lamp>()->FindField("enabled"), nullptr);
    EXPECT_FALSE(TypeRegistry::Main().Find<Lamp>()->IsAbstract());
}

TEST_F(TypeRegistryTest, EnumNamesAreMemberNamesOrDecimalText)
{
    registry.Enum<Mood>("Keelhart.Test.Mood");
    EXPECT_EQ(registry.EnumName(Mood::Angry), "Angry");
    // A value without a member name is written as its decimal text, so it is not lost.
    EXPECT_EQ(registry.EnumName(static_cast<Mood>(7)), "7");
    int64_t value = 0;
    EXPECT_TRUE(registry.FindEnum<Mood>()->Parse("Angry", value));
    EXPECT_EQ(value, 2);
    // Parsing accepts decimal text too, even for a value that no member has; names must match in
    // case, as the lowercase "angry" below shows.
    EXPECT_TRUE(registry.FindEnum<Mood>()->Parse("-3", value));
    EXPECT_EQ(value, -3);
    EXPECT_FALSE(registry.FindEnum<Mood>()->Parse("angry", value));

    enum class Unlisted { X };
    EXPECT_EQ(registry.EnumName(Unlisted::X), "0");
    // Asked twice on purpose: both calls fall back to the number, but the error for an
    // unregistered enum is logged only once.
    EXPECT_EQ(registry.EnumName(Unlisted::X), "0");
    EXPECT_EQ(log.Count(LogLevel::Error, "not registered"), 1);
}

TEST_F(TypeRegistryTest, OneEnumListGivesTheNamesAndTheValues)
{
    // Values are held as `int64_t`, wide enough for both the unsigned 32-bit and the signed 8-bit
    // enums compared here.
    struct Expected {
        const char* name;
        int64_t value;
    };
    auto check = [&](const EnumInfo* info, std::vector<Expected> expected) {
        ASSERT_NE(info, nullptr);
        // Guards the indexing below. A failed assertion leaves only this lambda, so the later
        // checks of the test still run.
        ASSERT_EQ(info->GetMembers().size(), expected.size()) << info->GetName();
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(info->GetMembers()[i].name, expected[i].name);
            EXPECT_EQ(info->GetMembers()[i].value, expected[i].value) << expected[i].name;
        }
    };
    registry.Enum<Access>("Keelhart.Test.Access");
    registry.Enum<Door::State>("Keelhart.Test.Door+State");
    // The values are the compiler's own, read through the declared enums.
    check(registry.FindEnum<Access>(), {{"Nothing", static_cast<int64_t>(Access::Nothing)},
                                        {"Read", static_cast<int64_t>(Access::Read)},
                                        {"Write", static_cast<int64_t>(Access::Write)},
                                        {"ReadWrite", static_cast<int64_t>(Access::ReadWrite)},
                                        {"Execute", static_cast<int64_t>(Access::Execute)}});
    check(registry.FindEnum<Door::State>(), {{"Open", static_cast<int64_t>(Door::State::Open)},
                                             {"Closed", static_cast<int64_t>(Door::State::Closed)},
                                             {"Locked", static_cast<int64_t>(Door::State::Locked)}});
    registry.Enum<Shelf>("Keelhart.Test.Shelf");
    // Written as plain numbers: counting restarts after the explicit 4, which gives Detail 5.
    check(registry.FindEnum<Shelf>(), {{"Slot", 0}, {"slots", 1}, {"Engine", 4}, {"Detail", 5}});
    EXPECT_EQ(registry.EnumName(Access::ReadWrite), "ReadWrite");
    EXPECT_EQ(registry.EnumName(Door::State::Closed), "Closed");

    registry.Enum<Access>("Keelhart.Test.Access");
    EXPECT_EQ(registry.FindEnum<Access>()->GetMembers().size(), 5u) << "registering again rebuilds the table";
}

TEST_F(TypeRegistryTest, AnUnregisteredBaseIsAnErrorNamingBothClasses)
{
    // Shape is deliberately not registered. The link is then dropped, leaving the list of bases
    // empty, and the error names both classes.
    registry.Class<Square>("Keelhart.Test.Square").Base<Shape>();
    EXPECT_TRUE(registry.Find<Square>()->GetBases().empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "The class Keelhart.Test.Square names the base "), 1);
    EXPECT_TRUE(log.Contains("Shape, which is not registered")) << log.entries[0].message;
}

TEST_F(TypeRegistryTest, BoundCallsReachRegisteredMethodsWithTheirArguments)
{
    // Another test registers Lamp in the main registry too, so this may be a repeat; registering
    // again rebuilds the entry in place.
    TypeRegistry::Main().Register<Lamp>("Keelhart.Test.Lamp");
    SceneObject& object = SceneObject::Create("lamp");
    Lamp& lamp = object.AddComponent<Lamp>();

    // The calls run in list order. The one that throws and the one whose method is not found are
    // logged and passed over, so those after them still run.
    BoundEvent<> pressed;
    pressed.calls.push_back({Ref<Object>(&lamp), "TurnOn"});
    pressed.calls.push_back({Ref<Object>(&lamp), "Check"});
    pressed.calls.push_back({Ref<Object>(&lamp), "SetLevel", Json(3)});
    pressed.calls.push_back({Ref<Object>(&lamp), "Fail"});
    // Object arguments travel in their own slot beside the JSON value. "follow lamp" in the result
    // shows that the transform arrived, since its name is that of its object.
    pressed.calls.push_back({Ref<Object>(&lamp), "Follow", nullptr, Ref<Object>(&object.GetTransform())});
    pressed.calls.push_back({Ref<Object>(&lamp), "Missing"});
    // The target is the scene object itself and not a component. It stands last, so the object is
    // still active during the calls on the lamp.
    pressed.calls.push_back({Ref<Object>(&object), "SetActive", Json(false)});
    int listened = 0;
    pressed.AddListener([&] { ++listened; });
    pressed.Invoke();

    EXPECT_EQ(lamp.calls, (std::vector<std::string>{"on", "check", "level 3", "follow lamp"}));
    EXPECT_TRUE(log.Contains("bulb broke"));
    EXPECT_TRUE(log.Contains("'Missing' was not found on Lamp"));
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_EQ(listened, 1);

    BoundEvent<std::string> renamed;
    // Keeps its stored argument "fixed" whatever the event is raised with. The next entry sets the
    // final flag to true and receives the raised value instead.
    renamed.calls.push_back({Ref<Object>(&lamp), "SetLabel", Json("fixed"), {}});
    renamed.calls.push_back({Ref<Object>(&lamp), "SetLabel", nullptr, {}, true});
    renamed.Invoke("raised");
    EXPECT_EQ(lamp.calls.back(), "label raised");
    EXPECT_EQ(lamp.calls[lamp.calls.size() - 2], "label fixed");
}
