/*
 * Checks the helper functions for behaviours, transforms, vectors, UI and serialized settings
 * against small scenes with known numbers. The search and filter tests share a list of targets
 * placed along the x axis. The waiting test advances the engine step by step, since its callbacks
 * depend on frames and time, while the vector maths is mostly called directly with literal points.
 * The last test reads settings from JSON text and writes one of them back.
 */
#include "core/extensions/extended_behaviour.h"
#include "core/extensions/iteration_filter.h"
#include "core/extensions/language_tools.h"
#include "core/extensions/tween_parameters.h"
#include "core/extensions/ui_extensions.h"
#include "core/extensions/vectors.h"
#include "core/register_core_types.h"
#include "engine/physics/physics_system.h"
#include "engine/serialization/serializer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <cmath>
#include <string>
#include <vector>

#include "support/engine_test.h"

using namespace Engine;
using namespace Keelhart::Modules::Extensions::EngineTypes;
using namespace Keelhart::Modules::Extensions::EngineStructs;
using ::Extensions::IterationFilter;

namespace {

class Target : public Behaviour {
    ENG_OBJECT(Target, Behaviour)
public:
    // Read only by the filter condition in the search test.
    bool friendly = false;
};

// An empty concrete class, there so that the waiting functions can be called on a real component.
class Waiter : public ExtendedBehaviour {
    ENG_OBJECT(Waiter, ExtendedBehaviour)
};

class EngineExtensionsTest : public EngineTest {
protected:
    // Plain pointers in order of placement. They aren't cleared when a target is destroyed, which
    // is why the destruction check works on a list of Ref instead.
    std::vector<Target*> targets;

    /// Targets on the x axis at the given distances from the origin.
    void Place(std::initializer_list<float> distances)
    {
        // The name takes the list size before the new entry is added, so a second call would
        // continue the numbering.
        for (float d : distances) {
            auto& t = SceneObject::Create("t" + std::to_string(targets.size())).AddComponent<Target>();
            t.GetTransform().SetPosition({d, 0, 0});
            targets.push_back(&t);
        }
    }
};

// AB is the union of both bits, 1 | 2 = 3, which lets a test ask for two flags at once.
enum class Flags { None = 0, A = 1, B = 2, AB = 3 };

} // namespace

TEST_F(EngineExtensionsTest, FindClosedPicksTheNearestFirstOfEquals)
{
    // The farthest target comes first, so returning the first element would fail. The other two
    // tie at 2, and the earlier one must win.
    Place({5, 2, 2});
    Vector3 origin(0.0f);
    EXPECT_EQ(TransformExtensions::FindClosed(&targets, origin), targets[1]);
    EXPECT_EQ(TransformExtensions::FindClosed(&targets, origin, 2.0f), targets[1]) << "equal to the maximum is kept";
    EXPECT_EQ(TransformExtensions::FindClosed(&targets, origin, 1.9f), nullptr);

    IterationFilter<Target> filter;
    // First() ends the search at the first accepted candidate in list order, not at the nearest.
    // That is index 0 at distance 5; a maximum of 3 rejects it, and index 1 at distance 2 is next.
    filter.First();
    EXPECT_EQ(TransformExtensions::FindClosed(&targets, origin, &filter), targets[0]) << "however far";
    EXPECT_EQ(TransformExtensions::FindClosed(&targets, origin, &filter, 3.0f), targets[1]) << "within the maximum";

    IterationFilter<Target> conditions;
    // The condition rejects index 1, so the tie at distance 2 falls to index 2.
    targets[1]->friendly = true;
    conditions.Where([](Target* t) { return !t->friendly; });
    EXPECT_EQ(TransformExtensions::FindClosed(&targets, origin, &conditions), targets[2]);

    auto all = std::make_shared<IterationFilter<Target>::Set>(targets.begin(), targets.end());
    IterationFilter<Target> ignoring;
    ignoring.Ignore(all);
    EXPECT_EQ(TransformExtensions::FindClosed(&targets, origin, &ignoring), nullptr);

    std::vector<Target*>* absent = nullptr;
    // A null list is accepted without a maximum and gives null, but the overload with a maximum
    // throws. A null filter throws as well.
    EXPECT_EQ(TransformExtensions::FindClosed(absent, origin), nullptr);
    EXPECT_THROW(TransformExtensions::FindClosed(absent, origin, 1.0f), std::runtime_error);
    EXPECT_THROW(TransformExtensions::FindClosed(&targets, origin, static_cast<IterationFilter<Target>*>(nullptr)),
                 std::runtime_error);

    // The references are made while all targets are alive. After index 1 is destroyed its entry
    // stays in the list but is empty, and the search has to step over it.
    std::vector<Ref<Target>> refs(targets.begin(), targets.end());
    DestroyImmediate(targets[1]);
    EXPECT_EQ((TransformExtensions::FindClosed<Target, std::vector<Ref<Target>>>(&refs, origin)), targets[2])
        << "a destroyed candidate is skipped";
}

TEST_F(EngineExtensionsTest, FiltersShareTheFirstIgnoredSetAndChainConditions)
{
    Place({1, 2});
    auto a = std::make_shared<IterationFilter<Target>::Set>();
    a->insert(targets[0]);
    auto b = std::make_shared<IterationFilter<Target>::Set>();
    b->insert(targets[1]);
    IterationFilter<Target> filter;
    // The first call stores the caller's own set and the second adds to it. The set a therefore
    // grows to hold both targets, which anyone who passes the same set to several filters must
    // expect.
    filter.Ignore(a).Ignore(b);
    EXPECT_EQ(filter.Ignoring, a) << "the first set is adopted, not copied";
    EXPECT_TRUE(a->contains(targets[1]));

    int asked = 0;
    IterationFilter<Target> chain;
    chain
        .Where([&](Target*) {
            ++asked;
            return false;
        })
        .Where([&](Target*) {
            ++asked;
            return true;
        });
    // Asking the second condition too would raise the counter to 2.
    EXPECT_FALSE(chain.InvokeConditions(targets[0]));
    EXPECT_EQ(asked, 1) << "stops at the first failing condition";
    // A failed condition is enough to ignore a candidate; this filter has no ignored set.
    EXPECT_TRUE(::Extensions::IterationFilterExtensions::NeedIgnore(chain, targets[0]));
}

TEST_F(EngineExtensionsTest, ExtendedBehaviourWaitsForTimeOrCondition)
{
    auto& waiter = SceneObject::Create("waiter").AddComponent<Waiter>();
    bool ran = false;
    // No step comes between this call and the check, so the action can't have waited for a frame.
    waiter.InvokeAtCondition([] { return true; }, [&] { ran = true; });
    EXPECT_TRUE(ran) << "an already true condition runs inside the call";

    bool later = false;
    // Even a delay of zero waits for the next step and never runs inside the call, unlike a
    // condition that is already true.
    waiter.InvokeAtTime(0.0f, [&] { later = true; });
    EXPECT_FALSE(later);
    Step();
    EXPECT_TRUE(later);

    bool open = false, opened = false;
    waiter.InvokeAtCondition([&] { return open; }, [&] { opened = true; });
    // The condition is asked again as frames pass: three steps while it is false do nothing, and
    // one step after it turns true runs the action.
    Step(3);
    EXPECT_FALSE(opened);
    open = true;
    Step();
    EXPECT_TRUE(opened);

    bool stopped = false;
    waiter.InvokeAtTime(1.0f, [&] { stopped = true; });
    // Deactivated before the second is up. The two seconds stepped next go well past the due time,
    // so only a stopped routine leaves the flag false.
    waiter.GetSceneObject().SetActive(false);
    StepSeconds(2.0);
    EXPECT_FALSE(stopped) << "deactivating the object stops the routines";
    // Components can still be added and found while the object is inactive.
    waiter.GetOrAddComponent<Target>();
    EXPECT_NE(waiter.GetComponent<Target>(), nullptr);
}

TEST_F(EngineExtensionsTest, LaunchVelocityAndLineMaths)
{
    // The world's gravity unless one is given: speed² = d·|g| / sin 2a at the same height.
    Physics::SetGravity({0.0f, -4.0f, 0.0f});
    // The factor turns degrees into radians. Twice 45 degrees is 90, whose sine is 1, so the
    // expected squared speed is 10 * 4 = 40.
    const float sin2a = std::sin(2.0f * 45.0f * 0.017453292f);
    Vector3 v = Vector3Extensions::CalculateVelocity({0, 0, 0}, {10, 0, 0}, 45.0f);
    EXPECT_NEAR(Vec3::SqrMagnitude(v), 10.0f * 4.0f / sin2a, 1e-2f);
    EXPECT_NEAR(v.x, v.y, 1e-4f);
    // The explicit gravity wins over the world's 4, so the squared speed becomes 98.1.
    v = Vector3Extensions::CalculateVelocity({0, 0, 0}, {10, 0, 0}, 45.0f, Vector3{0.0f, -9.81f, 0.0f});
    EXPECT_NEAR(Vec3::SqrMagnitude(v), 10.0f * 9.81f / sin2a, 1e-2f);
    // Failure comes back as a NaN vector and not as an exception, so callers have to test for it
    // before using the velocity.
    EXPECT_TRUE(Vector3Extensions::IsNaN(Vector3Extensions::CalculateVelocity({0, 0, 0}, {1, -50, 0}, 10.0f)))
        << "out of reach";

    int closest = 0;
    struct Case {
        Vector3 point;
        int closest;
        float sqr;
    };
    // The output says which part of the segment is nearest: 1 the start, 2 the end, 4 a point
    // between them. For (5, 1, 0) the end (4, 0, 0) is nearest, and 1 + 1 gives a squared distance
    // of 2.
    for (Case c : {Case{{-1, 0, 0}, 1, 1}, Case{{5, 1, 0}, 2, 2}, Case{{2, 3, 0}, 4, 9}}) {
        EXPECT_FLOAT_EQ(Vector3Extensions::SqrLineDistance(c.point, {0, 0, 0}, {4, 0, 0}, closest), c.sqr);
        EXPECT_EQ(closest, c.closest);
    }
    // The strict version stays within the segment and stops at x = 4; the other treats it as an
    // endless line and reaches x = 9.
    EXPECT_TRUE(Vec3::Equal(Vector3Extensions::NearestPointStrict({0, 0, 0}, {4, 0, 0}, {9, 2, 0}), {4, 0, 0}));
    EXPECT_TRUE(Vec3::Equal(Vector3Extensions::NearestPoint({0, 0, 0}, {4, 0, 0}, {9, 2, 0}), {9, 0, 0}));

    Vector3 p1, p2;
    // Each line is given by two points. These two don't meet, so the outputs are the closest
    // points on each. The second, (0, 1, 0), lies outside its two given points, so the lines are
    // endless here.
    ASSERT_TRUE(Vector3Extensions::CalculateLineLineIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 1, 2}, p1, p2));
    EXPECT_TRUE(Vec3::Equal(p1, {0, 0, 0}));
    EXPECT_TRUE(Vec3::Equal(p2, {0, 1, 0}));
    EXPECT_FALSE(Vector3Extensions::CalculateLineLineIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 1, 0}, p1, p2));
    EXPECT_EQ(p1, Vector3(0.0f)) << "parallel lines leave the outputs at zero";

    // The angle is signed: swapping the two directions turns 90 into -90.
    EXPECT_NEAR(Vector3Extensions::AngleAroundAxis(Vec3::Forward, Vec3::Right, Vec3::Up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3Extensions::AngleAroundAxis(Vec3::Right, Vec3::Forward, Vec3::Up), -90.0f, 1e-3f);
    // Straight down is -90 degrees and is reported as 270, so negative angles are wrapped by a
    // full turn.
    EXPECT_NEAR(Vector3Extensions::GetAngleFromVectorFloat({0, -1, 0}), 270.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Vector3Extensions::SqrDistance({1, 2, 3}, {1, 2, 5}), 4.0f);
    EXPECT_FLOAT_EQ(Vector3Extensions::DistanceX({1, 0, 0}, {-2, 0, 0}), 3.0f);
}

TEST_F(EngineExtensionsTest, SceneObjectAndTransformHelpers)
{
    auto& root = SceneObject::Create("Root");
    auto& child = SceneObject::Create("Child");
    auto& grandchild = SceneObject::Create("Leaf");
    child.GetTransform().SetParent(&root.GetTransform());
    grandchild.GetTransform().SetParent(&child.GetTransform());
    // The path runs from the root down to the object itself, with an arrow after each name, the
    // last included.
    EXPECT_EQ(SceneObjectExtension::GetParentNameHierarchy(child), "Root->Child->");
    // Checked on the grandchild, because the move has to reach the whole subtree and not only
    // direct children.
    SceneObjectExtension::MoveToLayer(root, 5);
    EXPECT_EQ(grandchild.GetLayer(), 5);
    // A mask holds one bit for each layer, so layer 5 matches 1 << 5 = 32 but not 16.
    EXPECT_TRUE(SceneObjectExtension::IsInLayerMask(grandchild, 1u << 5));
    EXPECT_FALSE(SceneObjectExtension::IsInLayerMask(grandchild, 1u << 4));
    // The last argument decides whether descendants are tagged too.
    SceneObjectExtension::MoveToTag(root, "Enemy", false);
    EXPECT_EQ(child.GetTag(), "Untagged");
    SceneObjectExtension::MoveToTag(root, "Enemy", true);
    EXPECT_EQ(grandchild.GetTag(), "Enemy");
    // Nothing in the hierarchy has a Target yet, so one is added to the root. The next call must
    // find that same component and not add a second.
    auto& target = SceneObjectExtension::GetInChildrenOrAddComponent<Target>(root);
    EXPECT_EQ(&SceneObjectExtension::GetOrAddComponent<Target>(root), &target);
    EXPECT_TRUE(SceneObjectExtension::HasComponent<Target>(root));

    // The parent sits unrotated at the origin, so local and world positions agree and the two
    // calls combine to (3, 2, 4).
    TransformExtensions::SetXZPosLocal(child.GetTransform(), 3, 4);
    TransformExtensions::SetYPos(child.GetTransform(), 2);
    EXPECT_EQ(child.GetTransform().GetPosition(), Vector3(3, 2, 4));
    EXPECT_TRUE(Vec3::Equal(TransformExtensions::DirectionTo(root.GetTransform(), child.GetTransform()),
                            Vec3::Normalize({3, 2, 4})));
    EXPECT_EQ(TransformExtensions::backward(root.GetTransform()), Vec3::Back);

    std::vector<Target*> list{&target};
    // The list still holds a live component, but its object is inactive, so it doesn't count.
    root.SetActive(false);
    EXPECT_EQ(ComponentExtensions::GetSingleActive(list), nullptr);
}

TEST_F(EngineExtensionsTest, UiHelpersAndSettings)
{
    auto& canvasObject = SceneObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    auto& panel = SceneObject::Create("panel");
    auto& rect = panel.AddComponent<RectTransform>();
    panel.GetTransform().SetParent(&canvasObject.GetTransform(), false);
    // Anchors stretched over the whole parent make the offsets act as margins.
    rect.SetAnchors({0, 0}, {1, 1});
    using namespace Keelhart::Modules::Extensions::UI;
    RectTransformExtensions::SetMarginLeft(rect, 10);
    RectTransformExtensions::SetMarginRight(rect, 20);
    RectTransformExtensions::SetMarginTop(rect, 30);
    RectTransformExtensions::SetMarginBottom(rect, 40);
    // Left and bottom go into the minimum corner as they are. Right and top are negated in the
    // maximum corner, because they are measured inwards from the parent's upper right.
    EXPECT_EQ(rect.GetOffsetMin(), Vector2(10, 40));
    EXPECT_EQ(rect.GetOffsetMax(), Vector2(-20, -30));
    RectTransformExtensions::SetPivotY(rect, 1);
    EXPECT_EQ(rect.GetPivot(), Vector2(0.5f, 1));

    auto& field = panel.AddComponent<InputField>();
    std::vector<std::string> submitted;
    TextInputFieldExtensions::OnActuallySubmitted(field, [&](const std::string& t) { submitted.push_back(t); });
    field.ActivateInputField();
    UiSystem::Of(world).SendText("go");
    UiSystem::Of(world).SendSubmit();
    // The field is activated again to end an edit by cancelling. That must not report text, so
    // "go" stays the only entry.
    field.ActivateInputField();
    UiSystem::Of(world).SendCancel();
    EXPECT_EQ(submitted, (std::vector<std::string>{"go"}));

    ::Extensions::Structs::ExtendedTweenParameters parameters;
    EXPECT_FLOAT_EQ(parameters.GetDuration(), 0.2f);
    // Comparing the numbers pins the default enum values, so reordering the enumerators would show
    // up here.
    EXPECT_EQ(static_cast<int>(parameters.Update), 0);
    EXPECT_EQ(static_cast<int>(parameters.Ease), 1);
    EXPECT_TRUE(LanguageTools::IsFlagSet(Flags::AB, Flags::B));
    // All requested bits must be present: 1 & 3 is 1, not 3, so A alone doesn't satisfy AB.
    EXPECT_FALSE(LanguageTools::IsFlagSet(Flags::A, Flags::AB));
}

TEST_F(EngineExtensionsTest, TweenSettingsAndIncrementsAreData)
{
    using namespace ::Extensions::Structs;
    Tidewall::RegisterCoreTypes(TypeRegistry::Main());
    // Text that doesn't parse gives false before the value is touched.
    auto read = [](std::string_view text, auto& value) {
        std::optional<Json> json = Serializer::Parse(text, "data");
        return json && Serializer::FromJson(*json, value, "data");
    };
    ExtendedTweenParameters tween;
    // The enum fields are given by name, not by number.
    ASSERT_TRUE(read(R"({"Duration": 0.5, "Update": "Late", "Ease": "OutBack"})", tween));
    EXPECT_FLOAT_EQ(tween.GetDuration(), 0.5f);
    EXPECT_EQ(tween.Update, UpdateKind::Late);
    EXPECT_EQ(tween.Ease, Ease::OutBack);
    // Starts from defaults that differ from the values read, so the checks show that all three
    // fields survive writing and reading back.
    ExtendedTweenParameters copy;
    ASSERT_TRUE(Serializer::FromJson(Serializer::ToJson(tween), copy));
    EXPECT_FLOAT_EQ(copy.GetDuration(), 0.5f);
    EXPECT_EQ(copy.Ease, Ease::OutBack);
    EXPECT_EQ(copy.Update, UpdateKind::Late);

    IntIncrement steps;
    ASSERT_TRUE(read(R"({"DefaultValue": 3, "Increment": 2})", steps));
    EXPECT_EQ(steps.DefaultValue, 3);
    EXPECT_EQ(steps.Increment, 2);
    FloatIncrement growth;
    ASSERT_TRUE(read(R"({"DefaultValue": 1.5, "Increment": 0.25})", growth));
    EXPECT_FLOAT_EQ(growth.DefaultValue, 1.5f);
    EXPECT_FLOAT_EQ(growth.Increment, 0.25f);
    EXPECT_EQ(Errors(), 0);
}
