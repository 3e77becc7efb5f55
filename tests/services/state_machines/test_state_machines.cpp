/*
 * Checks a state machine whose states are child objects of the machine, the current one being the
 * child that is active. The fixture builds a machine with three states, and the first Step enters
 * the starting state. From then on a state changes either by a direct call, by index, name,
 * pointer or direction, or by a transition that the frame tick follows. Enter and exit listeners
 * write to a shared event list, so the tests can check the order of the calls as well as the
 * resulting state.
 */
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "services/state_machines/state_machine_behaviour.h"

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Modules::StateMachines::Runtime::Mono;

namespace {

// The states are kept in child order, so states[1] is B and index 1 means the same child to the
// machine. They are plain pointers that nothing clears, so Active must not be called once a state
// has been destroyed.
class StateMachineTest : public GameTest {
protected:
    /// A machine with states A, B, C (A starting) and an initializer; events go to `events`.
    StateMachineBehaviour& Build(bool withStart = true)
    {
        SceneObject& top = SceneObject::Create("Machine");
        machine = &top.AddComponent<StateMachineBehaviour>();
        for (const char* name : {"A", "B", "C"}) {
            SceneObject& child = SceneObject::Create(name);
            child.GetTransform().SetParent(&top.GetTransform());
            StateBehavior& state = child.AddComponent<StateBehavior>();
            // The listeners run long after the loop has ended, so each one captures its own copy
            // of the label.
            std::string label = name;
            state._onEnter.AddListener([this, label] { events.push_back("+" + label); });
            state._onExit.AddListener([this, label] { events.push_back("-" + label); });
            states.push_back(&state);
        }
        // Left empty when withStart is false, which is how the test without a starting state gets
        // its machine.
        if (withStart) machine->_startingState = Ref<StateBehavior>(states[0]);
        top.AddComponent<StateMachineInitialization>();
        return *machine;
    }
    std::string Active() const
    {
        // Joins the names of all active states, so a state that was left on by mistake shows up as
        // "AB" instead of going unnoticed.
        std::string result;
        for (StateBehavior* state : states)
            if (state->GetSceneObject().IsActiveSelf()) result += state->GetName();
        return result;
    }

    StateMachineBehaviour* machine = nullptr;
    std::vector<StateBehavior*> states;
    std::vector<std::string> events;
};

} // namespace

TEST_F(StateMachineTest, NextWalksTheChildrenAndExitsAfterTheLast)
{
    StateMachineBehaviour& m = Build();
    // The children are already inactive when Build returns, yet no state is entered until the
    // first frame.
    EXPECT_EQ(Active(), "");
    Step();
    EXPECT_EQ(Active(), "A");
    EXPECT_EQ(events, (std::vector<std::string>{"+A", "-A", "+A"})); // the inner machine enters first
    EXPECT_TRUE(m.GetAtFirst());
    events.clear();

    EXPECT_EQ(m.Next(false), states[1]);
    EXPECT_EQ(Active(), "B");
    EXPECT_FALSE(m.GetAtFirst());
    EXPECT_EQ(m.Next(false), states[2]);
    EXPECT_TRUE(m.GetAtLast());
    // At the last child, false means stay: C is returned and no event is raised, so the list below
    // ends with "+C". With true the machine leaves C and has no current state.
    EXPECT_EQ(m.Next(false), states[2]);
    EXPECT_EQ(events, (std::vector<std::string>{"-A", "+B", "-B", "+C"}));
    EXPECT_EQ(m.Next(true), nullptr);
    EXPECT_EQ(m.CurrentState(), nullptr);
    EXPECT_EQ(Active(), "");
    EXPECT_FALSE(m.GetAtLast());

    events.clear();
    EXPECT_EQ(m.Previous(false), states[0]);           // no current state: the first child
    EXPECT_EQ(events, std::vector<std::string>{"+A"}); // the exited C is not exited again
    // The same rule at the other end: false stays on the first child, true leaves it.
    EXPECT_EQ(m.Previous(false), states[0]);
    EXPECT_EQ(m.Previous(true), nullptr);
}

TEST_F(StateMachineTest, RefusedChangesKeepTheCurrentState)
{
    StateMachineBehaviour& m = Build();
    m._verbose = true;
    Step();
    SceneObject& grandchild = SceneObject::Create("Deep");
    // Deep sits under B, a grandchild of the machine, so it must be refused just like a state from
    // elsewhere; only direct children count.
    grandchild.GetTransform().SetParent(&states[1]->GetTransform());
    StateBehavior& deep = grandchild.AddComponent<StateBehavior>();
    SceneObject& other = SceneObject::Create("Elsewhere");
    StateBehavior& outsider = other.AddComponent<StateBehavior>();

    // A change that must be refused, with the text it has to log. The change yields null when the
    // machine stayed in A.
    struct Case {
        std::function<StateBehavior*()> change;
        const char* logged;
    };
    const Case cases[] = {
        {[&] { return m.ChangeState(5); }, "Index is greater than the amount of states in the StateMachine Machine"},
        {[&] { return m.ChangeState(-1); }, "Index is greater than the amount of states in the StateMachine Machine"},
        {[&] { return m.ChangeState(std::string("X")); }, "Machine does not contain a state by the name of X"},
        {[&] {
             // The result of the call is ignored here; still being in A is turned into null to fit
             // the check shared by the table.
             m.ChangeState(&deep);
             return m.CurrentState() == states[0] ? nullptr : m.CurrentState();
         },
         "State Deep is not a child of Machine StateMachine state change canceled."},
        {[&] { return m.ChangeState(std::string("Deep")); }, "does not contain a state by the name of Deep"},
        {[&] {
             m.ChangeState(&outsider);
             return m.CurrentState() == states[0] ? nullptr : m.CurrentState();
         },
         "is not a child of Machine"},
        {[&] { return m.ChangeState(0); }, "State change ignored. State machine Machine already in A state."},
    };
    for (const Case& c : cases) {
        // Cleared for each case, as several share a message and an old entry could pass for a new
        // one.
        log.Clear();
        EXPECT_EQ(c.change(), nullptr) << c.logged;
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        EXPECT_EQ(m.CurrentState(), states[0]);
        EXPECT_EQ(Active(), "A");
    }
    // The refusals leave nothing behind that blocks a valid change.
    EXPECT_EQ(m.ChangeState(std::string("C")), states[2]);

    m._verbose = false;
    log.Clear();
    // A refused change is silent when verbose is off.
    m.ChangeState(7);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(StateMachineTest, ReentryExitsAndEntersAgainOnlyWhenAllowed)
{
    StateMachineBehaviour& m = Build();
    Step();
    events.clear();
    // Re-entry is off by default, so asking for the current state gives null and raises no events.
    EXPECT_EQ(m.ChangeState(0), nullptr);
    EXPECT_TRUE(events.empty());
    m._allowReentry = true;
    EXPECT_EQ(m.ChangeState(0), states[0]);
    EXPECT_EQ(events, (std::vector<std::string>{"-A", "+A"}));
    EXPECT_EQ(Active(), "A");
}

TEST_F(StateMachineTest, TheFrameTickFollowsAnUnconditionalTransition)
{
    StateMachineBehaviour& m = Build();
    Step(); // starts in A
    EXPECT_EQ(m.CurrentState(), states[0]);
    // The empty condition list always lets the transition through, so one frame takes the machine
    // from A straight to C, past B.
    states[0]->_transitions.push_back({Ref<StateBehavior>(states[2]), {}});
    Step();
    EXPECT_EQ(m.CurrentState(), states[2]);
    EXPECT_EQ(Active(), "C");
    EXPECT_TRUE(m.GetAtLast());
}

TEST_F(StateMachineTest, ADestroyedCurrentStateIsDroppedNotCalled)
{
    StateMachineBehaviour& m = Build();
    Step();
    events.clear();
    // The destroyed A gets no exit event: the list below holds just "+B".
    DestroyImmediate(&states[0]->GetSceneObject());
    Step(2); // the tick must not ask the destroyed state for its transitions
    EXPECT_EQ(m.CurrentState(), nullptr);
    EXPECT_EQ(m.Next(false), states[1]); // now the first child
    EXPECT_EQ(events, std::vector<std::string>{"+B"});
    EXPECT_EQ(Errors(), 0);
}

TEST_F(StateMachineTest, WithoutAStartingStateTheMachineDoesNothing)
{
    StateMachineBehaviour& m = Build(false);
    Step(3);
    EXPECT_EQ(m.CurrentState(), nullptr);
    EXPECT_EQ(Active(), "");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Errors(), 0);
    // The machine can still be started by hand, and with no current state Next begins at the first
    // child.
    EXPECT_EQ(m.Next(false), states[0]);
}

TEST_F(StateMachineTest, TheAuthoredTrafficLightCyclesBackToRed)
{
    auto* light = Resources::Load<Template>("Templates/Tools/TrafficLight");
    ASSERT_NE(light, nullptr);
    SceneObject* object = light->Instantiate();
    ASSERT_NE(object, nullptr);
    auto* m = object->GetComponent<StateMachineBehaviour>();
    ASSERT_NE(m, nullptr);
    Step();
    EXPECT_EQ(m->CurrentState()->GetName(), "Red");
    EXPECT_EQ(m->Next(false)->GetName(), "Green");
    // A change by name may jump to any child; Yellow then goes back to Red by its own transition
    // in the next frame.
    EXPECT_EQ(m->ChangeState(std::string("Yellow"))->GetName(), "Yellow");
    Step(); // Yellow's transition has no conditions
    EXPECT_EQ(m->CurrentState()->GetName(), "Red");
    EXPECT_FALSE(object->GetTransform().Find("Yellow")->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(Errors(), 0);
}
