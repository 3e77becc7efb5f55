// node_graph.h: graph assets: nodes with named ports and the connections between them.
//
//   auto* graph = Resources::Load<NodeGraph>("Graphs/Popups");
//   for (Node* node : graph->GetNodes()) ...
//   NodePort* next = graph->GetNodes()[0]->GetOutputPort("Output")->GetConnection(0);
//
// A graph file (any registered class deriving from NodeGraph; its own fields sit beside these):
//
//   {"$type": "Engine.NodeGraph",
//    "nodes": [{"$type": "<node class>", "$id": 1, "name": "Start", <node fields>}, ...],
//    "connections": [{"from": 1, "output": "Output", "to": 2, "input": "Input"}, ...]}
//
// - Nodes are built in file order, which is the graph's node order. Every node is created before
//   any node's fields are read, so a node field may reference another node as {"$ref": id}.
// - After its fields are read, each node's OnLoaded runs (dynamic port lists are built there);
//   then the connections are made, output to input, by node id and port name.
// - Bad data is reported through the read context and skipped, the rest loads: a node without a
//   known node class, a repeated id, a connection naming a missing node or port, joining two
//   ports of one direction or of one node, or made twice.
// - The graph owns its nodes; removing a node (or destroying the graph) drops its connections.
// Sections: NodeGraph
#pragma once

#include "engine/graph/node.h"
#include "engine/resources/data_asset.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

class NodeGraph : public DataAsset {
    ENG_OBJECT(NodeGraph, DataAsset)
public:
    NodeGraph() = default;
    ~NodeGraph() override;

    void ReadData(const Json& data, ReadContext& context) override;

    /// The nodes in graph order (valid until a node is added or removed).
    const std::vector<Node*>& GetNodes() const { return order; }
    /// Takes ownership of `node` and appends it; returns it.
    Node& AddNode(std::unique_ptr<Node> node);
    template <class T>
    requires std::is_base_of_v<Node, T> T& AddNode() { return static_cast<T&>(AddNode(std::make_unique<T>())); }
    /// Removes the node with its connections and frees it. Nodes of other graphs are ignored.
    void RemoveNode(Node& node);
    /// Removes every node.
    void Clear();

    /// The first node that is a T, in graph order; null when there is none.
    template <class T> T* FindNode() const
    {
        for (Node* node : order)
            if (T* typed = dynamic_cast<T*>(node)) return typed;
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<Node*> order;
};

} // namespace Engine
