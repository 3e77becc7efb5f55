/*
 * Checks that a node graph keeps its ports and connections consistent at both ends, whether it's
 * loaded from JSON or changed in code. LoadGraph writes an asset from two JSON fragments and loads
 * it back, and the tests then walk from nodes to ports to the ports on the far side. ListNode has
 * ports that follow the length of a list, which brings in ports that come and go after
 * construction. For bad data the log is part of the result: a mistake must cost one error and
 * leave the rest of the graph intact.
 */
#include "engine/graph/node_graph.h"
#include "engine/types/type_registry.h"

#include "../resources/resource_test.h"

using namespace Engine;

namespace {

// A node with one static port of each direction and an output per entry of `Items`.
class ListNode : public Node {
    ENG_OBJECT(ListNode, Node)
public:
    // The static ports are made here, so they exist on a node that was loaded as well as on one
    // made by AddNode.
    ListNode()
    {
        AddInput("In");
        AddOutput("Out");
    }
    // The length of Items is known only once the fields have been read, so the ports "Items 0",
    // "Items 1" and so on are made here. Connections that name them can't be joined before this
    // has run.
    void OnLoaded() override { SyncPortList("Items", PortDirection::Output, Items.size()); }
    void Resize(size_t count)
    {
        Items.resize(count);
        // Changing the vector doesn't touch the ports by itself, so the same sync that follows
        // loading is run again by hand.
        OnLoaded();
    }
    static void Bind(TypeBuilder<ListNode>& type)
    {
        // These names are the keys that the JSON of a node uses for its fields.
        type.Field("Items", &ListNode::Items).Field("Peer", &ListNode::Peer);
    }

    std::vector<int> Items;
    Ref<Node> Peer;
};

class NodeGraphTest : public ResourceTest {
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        // The name is the one that "$type" holds in the JSON below; without it the loader would
        // know no class for these nodes.
        TypeRegistry::Main().Register<ListNode>("Tests.Graph.ListNode");
    }

    NodeGraph* LoadGraph(const std::string& nodes, const std::string& connections)
    {
        // The counter gives each graph a path of its own, G1, G2 and so on, so a test that loads
        // several can't get back one it loaded before.
        WriteAsset("Graphs/G" + std::to_string(++count), R"({"$type": "Engine.NodeGraph", "nodes": [)" + nodes +
                                                             R"(], "connections": [)" + connections + "]}");
        return Resources::Load<NodeGraph>("Graphs/G" + std::to_string(count));
    }

    static std::vector<std::string> Names(const std::vector<NodePort*>& ports)
    {
        std::vector<std::string> names;
        // Keeps the order of the ports, so comparing the names also checks the order, and a
        // failure prints names instead of addresses.
        for (NodePort* port : ports)
            names.push_back(port->GetNode().GetName() + "." + port->GetName());
        return names;
    }

    int count = 0;
};

// The nodes get the ids 1 to 3, and both "$ref" and the connections use those ids, not positions
// in the list. A refers to C before C has been read.
const char* const ThreeNodes =
    R"({"$type": "Tests.Graph.ListNode", "$id": 1, "name": "A", "Items": [7, 8], "Peer": {"$ref": 3}},
    {"$type": "Tests.Graph.ListNode", "$id": 2, "name": "B"},
    {"$type": "Tests.Graph.ListNode", "$id": 3, "name": "C"})";

} // namespace

TEST_F(NodeGraphTest, LoadsNodesInOrderWithFieldsPortListsAndConnections)
{
    NodeGraph* graph = LoadGraph(ThreeNodes, R"({"from": 1, "output": "Out", "to": 2, "input": "In"},
        {"from": 1, "output": "Items 1", "to": 3, "input": "In"},
        {"from": 2, "output": "Out", "to": 3, "input": "In"})");
    ASSERT_NE(graph, nullptr);
    // Warnings count as well, since sound data should load without any remark.
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
    ASSERT_EQ(graph->GetNodes().size(), 3u);
    auto* a = dynamic_cast<ListNode*>(graph->GetNodes()[0]);
    Node* b = graph->GetNodes()[1];
    Node* c = graph->GetNodes()[2];
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetName(), "A");
    EXPECT_EQ(a->GetGraph(), graph);
    EXPECT_EQ(a->Items, (std::vector<int>{7, 8}));
    EXPECT_EQ(a->Peer.Get(), c) << "a node field references a node declared after it";
    EXPECT_EQ(Names(a->GetPorts()), (std::vector<std::string>{"A.In", "A.Out", "A.Items 0", "A.Items 1"}));
    EXPECT_TRUE(a->GetPort("Items 0")->IsDynamic());
    EXPECT_FALSE(a->GetPort("Items 0")->IsConnected());
    // Compares pointers, so the connection must lead to the very port that C hands out, not to an
    // equal copy.
    EXPECT_EQ(a->GetOutputPort("Items 1")->GetConnection(0), c->GetInputPort("In"));
    EXPECT_EQ(a->GetOutputPort("Out")->GetConnection(0), b->GetInputPort("In"));
    // Out has one connection, so index 1 lies past the end and must give null.
    EXPECT_EQ(a->GetOutputPort("Out")->GetConnection(1), nullptr);
    // The far side lists its connections in the order the JSON gives them, A's before B's.
    EXPECT_EQ(Names(c->GetInputPort("In")->GetConnections()), (std::vector<std::string>{"A.Items 1", "B.Out"}));
    EXPECT_EQ(a->GetInputPort("Out"), nullptr) << "a port is found only in its own direction";
    // All three nodes are ListNodes, so the search has to return the first.
    EXPECT_EQ(graph->FindNode<ListNode>(), a);
}

TEST_F(NodeGraphTest, BadDataIsReportedAndSkippedWhileTheRestLoads)
{
    const std::string good = R"({"from": 1, "output": "Out", "to": 2, "input": "In"})";
    struct Case {
        const char* name;
        std::string extraNode;
        std::string extraConnection;
        const char* message;
    };
    // Each case adds one faulty node or one faulty connection to data that is otherwise sound.
    // "not a node" uses a type the registry knows but which is no node, so knowing the name isn't
    // enough.
    const Case cases[] = {
        {"unknown class", R"({"$type": "Tests.Graph.Nope", "$id": 9})", "", "names no node class"},
        {"not a node", R"({"$type": "Engine.NodeGraph", "$id": 9})", "", "names no node class"},
        {"repeated id", R"({"$type": "Tests.Graph.ListNode", "$id": 2})", "", "repeats the node id 2"},
        {"missing node", "", R"({"from": 1, "output": "Out", "to": 42, "input": "In"})", "does not have"},
        {"missing port", "", R"({"from": 1, "output": "Items 5", "to": 3, "input": "In"})", "no output port 'Items 5'"},
        {"input as output", "", R"({"from": 2, "output": "In", "to": 3, "input": "In"})", "no output port 'In'"},
        {"same node", "", R"({"from": 3, "output": "Out", "to": 3, "input": "In"})", "joins two ports of one node"},
        {"twice", "", good, "repeats a connection"},
        {"no port name", "", R"({"from": 1, "to": 3, "input": "In"})", "needs a port name"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        log.Clear();
        std::string nodes = ThreeNodes;
        // The faulty node goes last, so A and B keep the indices 0 and 1 used below.
        if (!test.extraNode.empty()) nodes += ", " + test.extraNode;
        std::string links = good;
        if (!test.extraConnection.empty()) links += ", " + test.extraConnection;
        NodeGraph* graph = LoadGraph(nodes, links);
        ASSERT_NE(graph, nullptr);
        // The two counts work together: one error has the expected text, and there is no other
        // error beside it.
        EXPECT_EQ(log.Count(LogLevel::Error, test.message), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        ASSERT_GE(graph->GetNodes().size(), 3u);
        Node* a = graph->GetNodes()[0];
        Node* b = graph->GetNodes()[1];
        // Compares the whole list, so a repeated connection that slipped in would show up as a
        // second entry. It also shows that id 2 still means B after another node has claimed it.
        EXPECT_EQ(a->GetOutputPort("Out")->GetConnections(), (std::vector<NodePort*>{b->GetInputPort("In")}));
    }
}

TEST_F(NodeGraphTest, PortListFollowsItsListAndDropsConnectionsOfRemovedEntries)
{
    NodeGraph* graph = LoadGraph(ThreeNodes, R"({"from": 1, "output": "Items 0", "to": 2, "input": "In"},
        {"from": 1, "output": "Items 1", "to": 3, "input": "In"})");
    ASSERT_NE(graph, nullptr);
    auto* a = static_cast<ListNode*>(graph->GetNodes()[0]);
    NodePort* bIn = graph->GetNodes()[1]->GetInputPort("In");
    NodePort* cIn = graph->GetNodes()[2]->GetInputPort("In");

    a->Resize(1);
    EXPECT_EQ(a->GetPort("Items 1"), nullptr);
    EXPECT_FALSE(cIn->IsConnected()) << "the far side forgets a removed port";
    EXPECT_EQ(a->GetOutputPort("Items 0")->GetConnection(0), bIn);

    // Growing again must add ports at the end without rebuilding "Items 0", or its connection to B
    // would be lost.
    a->Resize(3);
    EXPECT_EQ(Names(a->GetPorts()), (std::vector<std::string>{"A.In", "A.Out", "A.Items 0", "A.Items 1", "A.Items 2"}));
    EXPECT_EQ(a->GetOutputPort("Items 0")->GetConnection(0), bIn) << "kept entries keep their connections";
    EXPECT_FALSE(a->GetPort("Items 2")->IsConnected());

    // An empty list leaves just the static ports, and B's input must let go of the port that was
    // removed.
    a->Resize(0);
    EXPECT_EQ(Names(a->GetPorts()), (std::vector<std::string>{"A.In", "A.Out"}));
    EXPECT_FALSE(bIn->IsConnected());
}

TEST_F(NodeGraphTest, ConnectionRulesAndRemovingANodeLeaveNoDanglingPorts)
{
    NodeGraph graph;
    auto& a = graph.AddNode<ListNode>();
    auto& b = graph.AddNode<ListNode>();
    NodeGraph other;
    auto& stranger = other.AddNode<ListNode>();

    EXPECT_FALSE(a.GetPort("Out")->Connect(*a.GetPort("In"))) << "same node";
    EXPECT_FALSE(a.GetPort("Out")->Connect(*b.GetPort("Out"))) << "same direction";
    EXPECT_FALSE(a.GetPort("Out")->Connect(*stranger.GetPort("In"))) << "another graph";
    // Called on the input with the output as its argument, yet it makes the same connection, so
    // the same pair the other way round on the next line is a repeat.
    EXPECT_TRUE(b.GetPort("In")->Connect(*a.GetPort("Out"))) << "either side may start the connection";
    EXPECT_FALSE(a.GetPort("Out")->Connect(*b.GetPort("In"))) << "twice";
    EXPECT_TRUE(b.GetPort("Out")->Connect(*a.GetPort("In")));
    EXPECT_EQ(a.AddDynamicOutput("Out"), nullptr) << "port names are unique per node";
    // The single error belongs to the second "Out", so the refused Connect calls above must have
    // returned false without logging.
    EXPECT_EQ(Errors(), 1);

    NodePort* extra = a.AddDynamicOutput("Extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->Connect(*b.GetPort("In")));
    a.RemoveDynamicPort("Extra");
    a.RemoveDynamicPort("Out"); // a static port stays
    EXPECT_NE(a.GetPort("Out"), nullptr);
    // B's input had two connections, from Out and Extra. A count of 0 would mean that the static
    // port had gone too, and 2 that Extra had left its end behind.
    EXPECT_EQ(b.GetPort("In")->GetConnectionCount(), 1);

    // The two nodes are joined in both directions, so the removal has to clear an input and an
    // output of B.
    graph.RemoveNode(a);
    EXPECT_EQ(graph.GetNodes(), (std::vector<Node*>{&b}));
    EXPECT_FALSE(b.GetPort("In")->IsConnected());
    EXPECT_FALSE(b.GetPort("Out")->IsConnected());
}
