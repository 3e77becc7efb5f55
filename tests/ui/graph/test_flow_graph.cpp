/*
 * Builds popup flow graphs from short JSON texts, runs them and checks the current state, the
 * events raised and the errors logged. Initialize comes first and makes the listeners live,
 * RunFromStart then follows the connections until a state waits or a port leads nowhere, and
 * Dispose ends the run. Manual states hold the flow until the test completes them, while invoker
 * states turn an entry into an event the fixture counts. The counts and their subscriptions live
 * in the fixture, so a test that loops resets both in each round.
 */
#include "engine/graph/node_graph.h"
#include "engine/prefs/prefs.h"
#include "services/save/save_manager.h"
#include "ui/graph/event_states.h"
#include "ui/graph/states.h"
#include "ui/graph/ui_graph_executor.h"

#include "flow_graph_test.h"

using namespace Core::UI::Popups::Graph;
using FlowGraphTests::ManualState;
using Keelhart::Modules::Saving::Runtime::SaveManager;

TEST_F(FlowGraphTest, ExecutorRunsTheChainUpToTheWaitingStateBeforeItsFirstFrame)
{
    // With no acceptance saved, node 2 leaves through False, so the path is 1, 2, 3 and then 4
    // once node 3 is completed with Done.
    Graph* graph = MakeGraph(Node(Start, 1, "Start") + "," + Node(Condition, 2, "Terms?", Eula) + "," +
                                 Node(Manual, 3, "Terms") + "," + Node(Manual, 4, "Tutorial"),
                             Link(1, "Output", 2, "Input") + "," + Link(2, "False", 3, "Input") + "," +
                                 Link(2, "True", 4, "Input") + "," + Link(3, "Done", 4, "Input"));
    ASSERT_NE(graph, nullptr);
    // The template names the asset by path. MakeGraph numbers its files from 1, so Graphs/Flow1 is
    // right only while the graph above is the first one made in this test; the checks on graph
    // also need the executor to run that same loaded object.
    WriteAsset("Templates/Flow", R"({"$type": "Engine.Template", "root": {"name": "Flow", "components": [
        {"$type": "Core.UI.Popups.Graph.UIGraphExecutor", "UIGraph": {"$asset": "Graphs/Flow1"}}]}})");
    Engine::SceneObject* flow = Engine::Resources::Load<Engine::Template>("Templates/Flow")->Instantiate();
    ASSERT_NE(flow, nullptr);
    auto* terms = NodeNamed<ManualState>(*graph, "Terms");
    EXPECT_EQ(graph->CurrentState(), nullptr) << "created: initialised, not started";

    Step();
    EXPECT_EQ(graph->CurrentState(), terms);
    EXPECT_EQ(terms->runs, 1);
    // Complete moves the machine inside the call, so the next state is checked without another
    // step.
    terms->Complete("Done");
    EXPECT_EQ(graph->CurrentState(), NodeNamed<State>(*graph, "Tutorial"));

    Engine::Destroy(flow);
    Step();
    EXPECT_EQ(graph->CurrentState(), nullptr) << "destroying the executor disposes the graph";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FlowGraphTest, TermsConditionFollowsTheSavedAcceptance)
{
    struct Case {
        const char* name;
        bool save;
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {"never saved", false, 0, "False"}, {"declined", true, 0, "False"}, {"accepted", true, 1, "True"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SaveManager::DeleteKey("LicenseAccept");
        if (test.save) SaveManager::Save<int>("LicenseAccept", test.value);
        // Each invoker's node name equals its event key, so test.expected works below both as the
        // key to count and as the name of the node to find.
        Graph* graph = MakeGraph(Node(Start, 1, "Start") + "," + Node(Condition, 2, "Terms?", Eula) + "," +
                                     Invoker(3, "True") + "," + Invoker(4, "False"),
                                 Link(1, "Output", 2, "Input") + "," + Link(2, "True", 3, "Input") + "," +
                                     Link(2, "False", 4, "Input"));
        ASSERT_NE(graph, nullptr);
        raised.clear();
        Listen("True");
        Listen("False");
        graph->Initialize();
        graph->RunFromStart();
        EXPECT_EQ(Count(test.expected), 1);
        EXPECT_EQ(Count("True") + Count("False"), 1);
        EXPECT_EQ(graph->CurrentState(), NodeNamed<State>(*graph, test.expected)) << "an invoker never completes";
        graph->Dispose();
        // Drops this round's two listeners. If they stayed, the next round's Listen would add a
        // second counter for each key and one raise would count as 2.
        disposal.Dispose();
    }
}

TEST_F(FlowGraphTest, MissingStartNodeAndMissingPortAreLoggedAndChangeNothing)
{
    Graph* idle = MakeGraph(Node(Manual, 1, "Lonely"), "");
    ASSERT_NE(idle, nullptr);
    idle->Initialize();
    idle->RunFromStart();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "start node not found in the graph"), 1);
    EXPECT_EQ(idle->CurrentState(), nullptr);
    EXPECT_EQ(NodeNamed<ManualState>(*idle, "Lonely")->runs, 0);

    Graph* graph = MakeGraph(Node(Start, 1, "Start") + "," + Node(Manual, 2, "Wait") + "," + Node(Manual, 3, "Next"),
                             Link(1, "Output", 2, "Input") + "," + Link(2, "Done", 3, "Input"));
    graph->Initialize();
    graph->RunFromStart();
    auto* wait = NodeNamed<ManualState>(*graph, "Wait");
    // An unknown port name logs an error and leaves the state current and not done, so the valid
    // completion below still works.
    wait->Complete("Nope");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "output is null"), 1);
    EXPECT_EQ(graph->CurrentState(), wait);
    EXPECT_FALSE(wait->IsDone());
    wait->Complete("Done");
    EXPECT_TRUE(wait->IsDone());
    EXPECT_EQ(wait->NextState(), NodeNamed<State>(*graph, "Next"));
    EXPECT_EQ(graph->CurrentState(), wait->NextState());
    EXPECT_EQ(Errors(), 2);
}

TEST_F(FlowGraphTest, APortThatLeadsNowhereEndsTheFlowQuietly)
{
    SaveManager::Save<int>("LicenseAccept", 1);
    // The accepted terms leave through "True", which has no connection.
    Graph* graph =
        MakeGraph(Node(Start, 1, "Start") + "," + Node(Condition, 2, "Terms?", Eula) + "," + Invoker(3, "False"),
                  Link(1, "Output", 2, "Input") + "," + Link(2, "False", 3, "Input"));
    ASSERT_NE(graph, nullptr);
    Listen("False");
    graph->Initialize();
    graph->RunFromStart();
    auto* condition = NodeNamed<State>(*graph, "Terms?");
    // Having no successor still counts as done: the state finishes, its next state is null and the
    // machine's current state becomes null with it.
    EXPECT_TRUE(condition->IsDone());
    EXPECT_EQ(condition->NextState(), nullptr);
    EXPECT_EQ(graph->CurrentState(), nullptr) << "the flow ended";
    EXPECT_EQ(Count("False"), 0);
    EXPECT_EQ(Errors(), 0);

    // Completing the finished state again does not wake the machine either.
    condition->Complete("False");
    EXPECT_EQ(Count("False"), 0);
    EXPECT_EQ(graph->CurrentState(), nullptr);
}

TEST_F(FlowGraphTest, ListenerJumpsFromAWaitingStateWhoseLaterCompletionIsIgnored)
{
    struct Case {
        const char* name;
        std::string listener;
        void (*raise)();
    };
    // Both listeners use id 3 and an Output port, so the same connections serve either case.
    const Case cases[] = {
        {"text key",
         Node("Core.UI.Popups.Graph.Events.VoidEventListenerState", 3, "OnPause", R"("EventKey": "ShowPause")"),
         [] { EventManager::Invoke("ShowPause"); }},
        {"game state",
         Node("Core.UI.Popups.Graph.Events.GameStatesListenerState", 3, "OnEnd", R"("GameState": "EndGame")"),
         [] { EventManager::Invoke(GameStatesEM::EndGame); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        raised.clear();
        Listen("Paused");
        Listen("Closed");
        // No connection leads into node 3; only its event enters it. It hands on to node 4, while
        // the popup's Done would lead to node 5.
        Graph* graph = MakeGraph(Node(Start, 1, "Start") + "," + Node(Manual, 2, "Popup") + "," + test.listener + "," +
                                     Invoker(4, "Paused") + "," + Invoker(5, "Closed"),
                                 Link(1, "Output", 2, "Input") + "," + Link(3, "Output", 4, "Input") + "," +
                                     Link(2, "Done", 5, "Input"));
        ASSERT_NE(graph, nullptr);
        graph->Initialize();
        test.raise();
        EXPECT_EQ(Count("Paused"), 1) << "listeners are live from initialisation, before the start";
        // The early raise has already run the Paused invoker; the start still takes the path from
        // node 1 and stops in Popup.
        graph->RunFromStart();
        auto* popup = NodeNamed<ManualState>(*graph, "Popup");
        ASSERT_EQ(graph->CurrentState(), popup);

        test.raise();
        EXPECT_EQ(Count("Paused"), 2) << "an invoker raises once per entry";
        EXPECT_EQ(graph->CurrentState(), NodeNamed<State>(*graph, "Paused"));
        popup->Complete("Done");
        EXPECT_TRUE(popup->IsDone());
        EXPECT_EQ(Count("Closed"), 0) << "the state left by the jump no longer moves the machine";
        EXPECT_EQ(graph->CurrentState(), NodeNamed<State>(*graph, "Paused"));

        // The graph is disposed before the test's own listeners, because the counter must still be
        // subscribed to show that the raise reached no invoker.
        graph->Dispose();
        test.raise();
        EXPECT_EQ(Count("Paused"), 2) << "disposing ends the listener subscriptions";
        disposal.Dispose();
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FlowGraphTest, WaitTimeCountsRealSecondsOnTheDispatcher)
{
    CreateDispatcher();
    Graph* graph = MakeGraph(Node(Start, 1, "Start") + "," +
                                 Node("Core.UI.Popups.Graph.States.WaitTime", 2, "Wait", R"("Second": 2)") + "," +
                                 Invoker(3, "Timeout"),
                             Link(1, "Output", 2, "StartTimer") + "," + Link(2, "OnTimeout", 3, "Input"));
    ASSERT_NE(graph, nullptr);
    Listen("Timeout");
    Engine::Time::SetTimeScale(0.0f);
    graph->Initialize();
    graph->RunFromStart();
    // 19 steps of 0.1 s stay just short of the 2 s wait; two more make 2.1 s, which leaves room
    // for rounding in the summed steps.
    Step(19, 0.1f);
    EXPECT_EQ(Count("Timeout"), 0) << "1.9 s";
    Step(2, 0.1f);
    EXPECT_EQ(Count("Timeout"), 1) << "2 s of real time with the game clock frozen";
    EXPECT_EQ(graph->CurrentState(), NodeNamed<State>(*graph, "Timeout"));
}

TEST_F(FlowGraphTest, ADisposedGraphIgnoresCompletionsThatArriveLate)
{
    CreateDispatcher();
    Graph* graph = MakeGraph(Node(Start, 1, "Start") + "," +
                                 Node("Core.UI.Popups.Graph.States.WaitTime", 2, "Wait", R"("Second": 1)") + "," +
                                 Node(Manual, 3, "Popup") + "," + Invoker(4, "Late"),
                             Link(1, "Output", 2, "StartTimer") + "," + Link(2, "OnTimeout", 4, "Input") + "," +
                                 Link(3, "Done", 4, "Input"));
    ASSERT_NE(graph, nullptr);
    Listen("Late");
    graph->Initialize();
    graph->RunFromStart();
    // Node 2 is current with its 1 s timer running, and the 1.5 s that follow would be enough to
    // reach node 4.
    graph->Dispose();
    StepSeconds(1.5);
    EXPECT_EQ(Count("Late"), 0) << "the timer of the state current at disposal";
    EXPECT_EQ(graph->CurrentState(), nullptr);

    // A handler ahead of the machine's disposes it inside the completion's raise; the machine's
    // handler still runs in that raise (it walks a snapshot) and must not move on.
    graph->Initialize();
    auto* popup = NodeNamed<ManualState>(*graph, "Popup");
    // Nothing connects into node 3, so the test enters it directly, without RunFromStart.
    graph->SetState(popup);
    Engine::Subscription<State*> disposeFirst =
        popup->Completed.Subscribe(Engine::Delegate<State*>([graph](State*) { graph->Dispose(); }));
    // Entering the state has already subscribed the machine's handler. Removing and adding it
    // again puts it behind the disposing one; the removal relies on a delegate built from the same
    // object and method comparing equal.
    popup->Completed.Remove(Engine::Delegate<State*>(graph, &StateMachineGraph::OnStateCompleted));
    popup->Completed.Add(Engine::Delegate<State*>(graph, &StateMachineGraph::OnStateCompleted));
    popup->Complete("Done");
    // Done leads to node 4, so a machine that moved on here would count 1.
    EXPECT_EQ(Count("Late"), 0);
    EXPECT_EQ(graph->CurrentState(), nullptr);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FlowGraphTest, AStateOutsideAStateMachineCannotReachItsGraph)
{
    Engine::NodeGraph plain;
    auto& state = plain.AddNode<ManualState>();
    EXPECT_THROW(
        {
            try {
                state.Graph();
            } catch (const std::exception& error) {
                EXPECT_STREQ(error.what(), "Cannot use state out of state machine");
                // The rethrow is what EXPECT_THROW sees; if the handler swallowed the error, the
                // macro would report that nothing was thrown.
                throw;
            }
        },
        std::exception);
    Graph machine;
    auto& inside = machine.AddNode<ManualState>();
    EXPECT_EQ(&inside.Graph(), &machine);
}
