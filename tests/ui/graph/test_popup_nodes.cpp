/*
 * Runs flow graphs whose states open popups under the popup parent, and checks how opening,
 * closing and named exits move the machine. Entering a popup node shows its template; the popup's
 * close leaves through OnClose, and a named transition leaves through the port at that name's
 * index. Once the machine has left the node, the popup may stay open but no longer moves it. The
 * tests step a few frames after each close, since it does not finish inside the call.
 */
#include "gameplay/startup/run_events.h"
#include "services/save/save_manager.h"
#include "ui/graph/popup_nodes.h"
#include "ui/popups/popup_with_condition.h"

#include "../popups/popup_fixture.h"
#include "flow_graph_test.h"

using namespace Core::UI::Popups::Graph;
using Keelhart::Modules::Saving::Runtime::SaveManager;
using Keelhart::UI::Popups::Abstract::Popup;

namespace {

// A popup whose wish to open is set by the test (read on the template's prototype).
class ConditionalPopup final : public Core::UI::Popups::Abstract::PopupWithCondition {
    ENG_OBJECT(ConditionalPopup, Core::UI::Popups::Abstract::PopupWithCondition)
public:
    // Static because the wish is read from the prototype, before any popup is opened; a value set
    // on an opened instance would come too late. Set it before the graph enters the node.
    static inline bool wanted = true;
    bool IsOpen() override { return wanted; }

protected:
    void OnAwake() override {}
    void OnStart() override {}
};

class PopupNodesTest : public FlowGraphFixture<PopupTests::PopupTest> {
protected:
    void SetUp() override
    {
        // The base set-up goes first, as it prepares the popup fixture that the writes below use.
        // The conditional type is registered before any graph loads the Offer template that names
        // it.
        FlowGraphFixture::SetUp();
        Engine::TypeRegistry::Main().Register<ConditionalPopup>("Tests.Flow.ConditionalPopup");
        WritePopup("Terms", "Tests.Popups.TestPopup", TransformRootJson());
        WritePopup("Tutorial", "Tests.Popups.TestPopup", TransformRootJson());
        WritePopup("Offer", "Tests.Flow.ConditionalPopup", TransformRootJson());
        WriteConfig({"Terms", "Tutorial", "Offer"});
    }

    // The node name doubles as the template's file name: PopupNode(3, "Terms") shows
    // Templates/Popups/Terms. The exits text is the inside of a JSON array, so the empty default
    // gives a node without exit entries.
    static std::string PopupNode(int id, const std::string& name, const std::string& exits = "")
    {
        return Node("Core.UI.Popups.Graph.States.UIPopupNode", id, name,
                    R"("Template": {"$asset": "Templates/Popups/)" + name + R"("}, "ExitButtons": [)" + exits + "]");
    }
    /// The open popup (not closing) whose object is called `name`.
    Popup* Open(const std::string& name) const
    {
        // A popup that is closing can still be a child of the parent, so a name match alone is not
        // enough; with equal names the lowest child wins.
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            Engine::SceneObject& child = parent->ChildAt(i);
            if (child.GetName() != name || child.IsDestroyQueued()) continue;
            if (auto* popup = child.GetComponent<Popup>(); popup != nullptr && !popup->IsClosed()) return popup;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(PopupNodesTest, TermsThenTutorialOnAFreshInstallAndTheTutorialAloneOnceAccepted)
{
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "fresh install");
        SaveManager::DeleteKey("LicenseAccept");
        if (accepted) SaveManager::Save<int>("LicenseAccept", 1);
        // A fresh install goes 1, 2, 3 and reaches 4 by OnClose; once accepted, 2 leads straight
        // to 4.
        Graph* graph = MakeGraph(Node(Start, 1, "Start") + "," + Node(Condition, 2, "Accepted?", Eula) + "," +
                                     PopupNode(3, "Terms") + "," + PopupNode(4, "Tutorial"),
                                 Link(1, "Output", 2, "Input") + "," + Link(2, "False", 3, "Show") + "," +
                                     Link(2, "True", 4, "Show") + "," + Link(3, "OnClose", 4, "Show"));
        ASSERT_NE(graph, nullptr);
        graph->Initialize();
        graph->RunFromStart();
        if (!accepted) {
            EXPECT_EQ(Children(), (std::vector<std::string>{"PopupBackground", "Terms"}));
            ASSERT_NE(Open("Terms"), nullptr);
            Step();
            Open("Terms")->Close();
            // After these three frames the closed Terms popup is gone and the Tutorial has taken
            // its place.
            Step(3);
        }
        EXPECT_EQ(Children(), (std::vector<std::string>{"PopupBackground", "Tutorial"}));
        auto* tutorial = NodeNamed<States::UIPopupNode>(*graph, "Tutorial");
        EXPECT_EQ(graph->CurrentState(), tutorial);
        EXPECT_EQ(tutorial->GetInstance(), Open("Tutorial"));

        Step();
        Open("Tutorial")->Close();
        Step(3);
        EXPECT_EQ(Children(), std::vector<std::string>{});
        EXPECT_EQ(graph->CurrentState(), nullptr) << "the tutorial's OnClose leads nowhere: the flow ends";
        graph->Dispose();
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PopupNodesTest, ExitTransitionsLeaveThroughTheirPortsAndTheOpenPopupNoLongerSteers)
{
    Listen("Back");
    Listen("Next");
    Listen("Closed");
    Graph* graph =
        MakeGraph(Node(Start, 1, "Start") + "," +
                      PopupNode(2, "Terms", R"({"Target": "Back"}, {"Target": "Next"}, {"Target": "Skip"})") + "," +
                      Invoker(3, "Back") + "," + Invoker(4, "Next") + "," + Invoker(5, "Closed"),
                  Link(1, "Output", 2, "Show") + "," + Link(2, "ExitButtons 0", 3, "Input") + "," +
                      Link(2, "ExitButtons 1", 4, "Input") + "," + Link(2, "OnClose", 5, "Input"));
    ASSERT_NE(graph, nullptr);
    auto* node = NodeNamed<States::UIPopupNode>(*graph, "Terms");
    // Three exits make the ports ExitButtons 0 to 2, so index 3 has none. The port for Skip exists
    // although nothing is connected to it.
    EXPECT_NE(node->GetOutputPort("ExitButtons 2"), nullptr);
    EXPECT_EQ(node->GetOutputPort("ExitButtons 3"), nullptr);
    graph->Initialize();
    graph->RunFromStart();
    Step();
    Popup* popup = Open("Terms");
    ASSERT_NE(popup, nullptr);

    popup->CloseWithTransition("Next");
    EXPECT_EQ(Count("Next"), 1) << "the second name leaves through ExitButtons 1";
    EXPECT_EQ(Count("Back"), 0);
    EXPECT_EQ(Open("Terms"), popup) << "the popup stays open";
    popup->CloseWithTransition("Next");
    EXPECT_EQ(Count("Next"), 1) << "a node that has ended no longer hears its popup";
    // This is a full close; OnClose would lead to node 5 if the popup's node were still current.
    popup->Close();
    Step(3);
    EXPECT_EQ(Count("Closed"), 0) << "nor does its close move the machine";
    EXPECT_EQ(graph->CurrentState(), NodeNamed<State>(*graph, "Next"));
    EXPECT_EQ(Errors(), 0);
    graph->Dispose();

    // A name the node does not list is an argument error for the caller.
    Graph* narrow = MakeGraph(Node(Start, 1, "Start") + "," + PopupNode(2, "Tutorial", R"({"Target": "Back"})"),
                              Link(1, "Output", 2, "Show"));
    narrow->Initialize();
    narrow->RunFromStart();
    Step();
    ASSERT_NE(Open("Tutorial"), nullptr);
    try {
        Open("Tutorial")->CloseWithTransition("Next");
        // Reached only if the call returns normally; without this line a missing exception would
        // pass in silence.
        ADD_FAILURE() << "no argument error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Next");
    }
    // The failed transition leaves the machine where it was.
    EXPECT_EQ(narrow->CurrentState(), NodeNamed<State>(*narrow, "Tutorial"));
}

TEST_F(PopupNodesTest, AListenerTakesOverFromAnOpenPopupThatStaysOpen)
{
    Listen("PauseShown");
    Listen("Closed");
    // Node 3 has no incoming connection, so the Paused event alone takes the machine from node 2
    // to node 4.
    Graph* graph = MakeGraph(
        Node(Start, 1, "Start") + "," + PopupNode(2, "Tutorial") + "," +
            Node("Core.UI.Popups.Graph.Events.GameStatesListenerState", 3, "OnPause", R"("GameState": "Paused")") +
            "," + Invoker(4, "PauseShown") + "," + Invoker(5, "Closed"),
        Link(1, "Output", 2, "Show") + "," + Link(3, "Output", 4, "Input") + "," + Link(2, "OnClose", 5, "Input"));
    ASSERT_NE(graph, nullptr);
    graph->Initialize();
    graph->RunFromStart();
    Step();
    EventManager::Invoke(GameStatesEM::Paused);
    EXPECT_EQ(Count("PauseShown"), 1);
    // The jump changes the state only; the popup is still there and has to be closed by the test.
    ASSERT_NE(Open("Tutorial"), nullptr);
    Open("Tutorial")->Close();
    Step(3);
    EXPECT_EQ(Children(), std::vector<std::string>{});
    EXPECT_EQ(Count("Closed"), 0);
    EXPECT_EQ(graph->CurrentState(), NodeNamed<State>(*graph, "PauseShown"));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PopupNodesTest, AutoOpenPopupOpensOnlyWhenItsPopupWantsTo)
{
    for (bool wanted : {true, false}) {
        SCOPED_TRACE(wanted ? "wanted" : "not wanted");
        ConditionalPopup::wanted = wanted;
        raised.clear();
        Listen("Skipped");
        // Node 3 hangs on the port taken when the popup declines; OnClose is not connected, so
        // closing a wanted popup raises no event here.
        Graph* graph = MakeGraph(Node(Start, 1, "Start") + "," +
                                     Node("Core.UI.Popups.Graph.States.AutoOpenPopup", 2, "Offer",
                                          R"("Template": {"$asset": "Templates/Popups/Offer"})") +
                                     "," + Invoker(3, "Skipped"),
                                 Link(1, "Output", 2, "Show") + "," + Link(2, "DontAutoOpened", 3, "Input"));
        ASSERT_NE(graph, nullptr);
        graph->Initialize();
        graph->RunFromStart();
        EXPECT_EQ(Count("Skipped"), wanted ? 0 : 1);
        EXPECT_EQ(Children(),
                  wanted ? (std::vector<std::string>{"PopupBackground", "Offer"}) : std::vector<std::string>{});
        // The wanted popup is closed so that the second round starts with an empty parent; that
        // round expects no children at all.
        if (wanted) {
            Step();
            Open("Offer")->Close();
            Step(3);
        }
        graph->Dispose();
        // Without this the first round's listener would stay, and a single skip in the second
        // would count as 2.
        disposal.Dispose();
    }
    EXPECT_EQ(Errors(), 0);
}
