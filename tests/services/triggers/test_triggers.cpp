#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "services/triggers/mono_triggers.h"
#include "services/triggers/physical_triggers.h"

#include "trigger_test.h"

using namespace Engine;
using namespace Utils::TriggerAction;
using namespace Utils::TriggerAction::Triggers;
using namespace Utils::TriggerAction::Triggers::Physical;
using Conditions::ColliderTagCondition;
using Conditions::NotFirstTimeCondition;

namespace {

std::shared_ptr<ColliderTagCondition> Tag(std::string tag)
{
    auto condition = std::make_shared<ColliderTagCondition>();
    condition->_targetTag = std::move(tag);
    return condition;
}

/// Counts how often it is asked; answers `answer`.
class AskedCondition final : public Conditions::PhysicalCondition {
public:
    explicit AskedCondition(bool value) : answer(value) {}
    bool IsMet(Collider&) override
    {
        ++asked;
        return answer;
    }
    bool answer;
    int asked = 0;
};

Collider& TaggedBox(const std::string& name, const std::string& tag, Vector3 position = {0, 0, 0})
{
    SceneObject& object = SceneObject::Create(name);
    object.SetTag(tag);
    object.GetTransform().SetPosition(position);
    return object.AddComponent<BoxCollider>();
}

/// A body that moves through the origin along x.
SceneObject& Runner(const std::string& tag)
{
    SceneObject& ball = SceneObject::Create("runner");
    ball.SetTag(tag);
    ball.GetTransform().SetPosition({-3, 0, 0});
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({6, 0, 0});
    return ball;
}

} // namespace

TEST_F(TriggerTest, StartFiresOnceOnTheFirstFrameAndUpdateEveryFrameWhileEnabled)
{
    RecordingAction& start = Recorder("start");
    RecordingAction& update = Recorder("update");
    auto& startTrigger = SceneObject::Create("a").AddComponent<Mono::StartMonoTrigger>();
    startTrigger.Action = &start;
    auto& updateTrigger = SceneObject::Create("b").AddComponent<Mono::UpdateMonoTrigger>();
    updateTrigger.Action = &update;
    SceneObject::Create("empty").AddComponent<Mono::UpdateMonoTrigger>();
    EXPECT_EQ(start.count, 0);

    Step(3);
    EXPECT_EQ(start.count, 1);
    EXPECT_EQ(update.count, 3);
    updateTrigger.SetEnabled(false);
    Step(2);
    EXPECT_EQ(update.count, 3);
    Destroy(&start.GetSceneObject());
    Step();
    startTrigger.FireAction(); // a destroyed action is skipped
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TriggerTest, ButtonTriggersFireInTheirOwnMode)
{
    struct Case {
        Mono::ButtonMonoTrigger::Mode mode;
        std::vector<int> fires; // per frame: press, held, held, release, idle
    };
    const Case cases[] = {
        {Mono::ButtonMonoTrigger::Mode::Down, {1, 0, 0, 0, 0}},
        {Mono::ButtonMonoTrigger::Mode::Hold, {1, 1, 1, 0, 0}},
        {Mono::ButtonMonoTrigger::Mode::Up, {0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        RecordingAction& action = Recorder("button");
        auto& trigger = SceneObject::Create("trigger").AddComponent<Mono::ButtonMonoTrigger>();
        EXPECT_EQ(trigger._buttonName, "Fire 1");
        trigger._mode = c.mode;
        trigger.Action = &action;
        Step();
        std::vector<int> fires;
        for (size_t frame = 0; frame < c.fires.size(); ++frame) {
            if (frame == 0 || frame == 3)
                Input::Get().Push({frame == 0 ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp,
                                   {0, 0},
                                   0,
                                   0,
                                   KeyCode::LeftControl});
            int before = action.count;
            Step();
            fires.push_back(action.count - before);
        }
        EXPECT_EQ(fires, c.fires) << static_cast<int>(c.mode);
        DestroyImmediate(&trigger.GetSceneObject());
    }
}

TEST_F(TriggerTest, AGroupFiresItsTriggersInOrderAndIsFilledOnlyWhenReset)
{
    SceneObject& groupObject = SceneObject::Create("group");
    std::vector<Ref<Base::MonoTrigger>> triggers;
    for (const char* name : {"first", "second", "third"}) {
        SceneObject& child = SceneObject::Create(name);
        child.GetTransform().SetParent(&groupObject.GetTransform());
        auto& trigger = child.AddComponent<Mono::UpdateMonoTrigger>();
        trigger.Action = &Recorder(name);
        trigger.SetEnabled(false);
        triggers.emplace_back(&trigger);
    }
    auto& group = groupObject.AddComponent<TriggerGroup>();
    group.FireAll();
    EXPECT_TRUE(group._triggers.empty()) << "an empty group stays empty at run time";
    EXPECT_TRUE(fired.empty());
    group.Reset();
    ASSERT_EQ(group._triggers.size(), 3u);
    std::swap(group._triggers[0], group._triggers[2]);
    group.FireAll();
    EXPECT_EQ(fired, (std::vector<std::string>{"third", "second", "first"}));
}

TEST_F(TriggerTest, PhysicalConditionsAreAskedInOrderUntilOneFails)
{
    Collider& player = TaggedBox("player", "Player");
    Collider& crate = TaggedBox("crate", "Untagged", {5, 0, 0});
    RecordingAction& action = Recorder("hit");
    auto& trigger = SceneObject::Create("box").AddComponent<Casts::BoxTrigger>();
    trigger.Action = &action;

    trigger.Process(player);
    trigger.Process(crate);
    EXPECT_EQ(action.count, 2) << "no conditions: every contact fires";

    auto first = std::make_shared<AskedCondition>(false);
    auto second = std::make_shared<AskedCondition>(true);
    trigger._conditions = {first, second};
    trigger.Process(player);
    EXPECT_EQ(action.count, 2);
    EXPECT_EQ(second->asked, 0) << "asking stops at the first unmet condition";

    trigger._conditions = {Tag("Player")};
    trigger.Process(crate);
    trigger.Process(player);
    EXPECT_EQ(action.count, 3);

    auto notFirst = std::make_shared<NotFirstTimeCondition>();
    notFirst->_condition = Tag("Player");
    trigger._conditions = {notFirst};
    trigger.Process(crate);
    EXPECT_EQ(action.count, 3);
    EXPECT_TRUE(notFirst->_isFirstTime) << "untagged contacts leave the mark";
    trigger.Process(player);
    EXPECT_EQ(action.count, 4);
    EXPECT_FALSE(notFirst->_isFirstTime);
    trigger.Process(player);
    EXPECT_EQ(action.count, 5);
}

TEST_F(TriggerTest, ColliderTriggersHearTheirVolumeAndSwitchItsCollider)
{
    struct Kind {
        const char* name;
        std::function<Abstract::ColliderTriggerTrigger&(SceneObject&)> add;
        bool triggerAtCreation;
        bool fires; // once (enter, exit) or every step (stay)
    };
    const Kind kinds[] = {
        {"enter",
         [](SceneObject& o) -> Abstract::ColliderTriggerTrigger& {
             return o.AddComponent<ColliderTrigger::ColliderTriggerEnterTrigger>();
         },
         true, false},
        {"exit",
         [](SceneObject& o) -> Abstract::ColliderTriggerTrigger& {
             return o.AddComponent<ColliderTrigger::ColliderTriggerExitTrigger>();
         },
         false, false},
        {"stay",
         [](SceneObject& o) -> Abstract::ColliderTriggerTrigger& {
             return o.AddComponent<ColliderTrigger::ColliderTriggerStayTrigger>();
         },
         false, true},
    };
    for (const Kind& kind : kinds) {
        SceneObject& gate = SceneObject::Create("gate");
        auto& box = gate.AddComponent<BoxCollider>();
        box.SetSize({2, 2, 2});
        Abstract::ColliderTriggerTrigger& trigger = kind.add(gate);
        EXPECT_EQ(box.IsTrigger(), kind.triggerAtCreation) << kind.name;
        trigger.Disable();
        EXPECT_TRUE(box.IsTrigger()) << kind.name;
        EXPECT_FALSE(box.IsEnabled()) << kind.name;
        trigger.Enable();
        EXPECT_TRUE(box.IsEnabled()) << kind.name;
        trigger._conditions = {Tag("Enemy")};
        RecordingAction& action = Recorder(kind.name);
        trigger.Action = &action;

        SceneObject& enemy = Runner("Enemy");
        StepSeconds(1.2, 0.02f);
        if (kind.fires)
            EXPECT_GT(action.count, 3) << kind.name;
        else
            EXPECT_EQ(action.count, 1) << kind.name;
        DestroyImmediate(&enemy);
        SceneObject& friendly = Runner("Untagged");
        int before = action.count;
        StepSeconds(1.2, 0.02f);
        EXPECT_EQ(action.count, before) << kind.name << ": the condition filters";
        DestroyImmediate(&friendly);
        DestroyImmediate(&gate);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TriggerTest, ColliderTriggersWithoutAColliderReportItAndDoNothing)
{
    SceneObject& bare = SceneObject::Create("bare");
    auto& trigger = bare.AddComponent<ColliderTrigger::ColliderTriggerExitTrigger>();
    trigger.Enable();
    trigger.Disable();
    EXPECT_EQ(Errors(), 2);
    EXPECT_TRUE(log.Contains("\"bare\" has no collider to enable"));
    EXPECT_TRUE(log.Contains("\"bare\" has no collider to disable"));
    EXPECT_EQ(trigger.GetCollider(), nullptr);
}

TEST_F(TriggerTest, CollisionTriggersFireOnlyWhileEnabled)
{
    SceneObject& wall = SceneObject::Create("wall");
    wall.AddComponent<BoxCollider>().SetSize({1, 4, 4});
    auto& enter = wall.AddComponent<Collision::CollisionEnterTrigger>();
    auto& exit = wall.AddComponent<Collision::CollisionExitTrigger>();
    enter.Action = &Recorder("enter");
    exit.Action = &Recorder("exit");
    exit.Disable();
    EXPECT_FALSE(exit.IsEnabled());

    Runner("Untagged");
    StepSeconds(1.5, 0.02f);
    EXPECT_EQ(fired, (std::vector<std::string>{"enter"}));
}

TEST_F(TriggerTest, ABoxTriggerQueriesItsBoxEachPhysicsStep)
{
    for (int i = 0; i < 20; ++i)
        TaggedBox("crate", "Crate", {0.1f * static_cast<float>(i), 0, 0}).SetTrigger(true);
    TaggedBox("far", "Crate", {10, 0, 0});
    RecordingAction& action = Recorder("found");
    auto& box = Make<Casts::BoxTrigger>("box", [&](Casts::BoxTrigger& trigger) {
        trigger._size = {6, 2, 2};
        trigger.Action = &action;
        trigger._conditions = {Tag("Crate")};
    });
    Step(1, 0.02f); // physics-step calls begin once the trigger has started
    int64_t steps = world.GetTime().physicsStepCount;
    Step(3, 0.02f);
    steps = world.GetTime().physicsStepCount - steps;
    ASSERT_GT(steps, 0);
    EXPECT_EQ(action.count, 20 * steps) << "every collider in the box, more than one buffer's worth";
    box.SetEnabled(false);
    int before = action.count;
    Step(3, 0.02f);
    EXPECT_EQ(action.count, before);
}
