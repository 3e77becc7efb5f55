// node.h: nodes of a node graph and their named ports.
//
// - A node is an engine Object owned by its graph (node_graph.h); its serialised fields come from
//   the type registry like any record's.
// - Ports are named and are inputs or outputs. Static ports are added by the node's constructor;
//   dynamic ports are added and removed at run time, and a dynamic port list keeps one port per
//   entry of a list field, named "<list> <index>" ("ExitButtons 0", "ExitButtons 1", ...).
// - A connection joins one output to one input of another node and is kept on both ports. An
//   output may lead to several inputs and an input may receive several outputs; removing a port
//   or a node drops its connections on both sides, so no port ever points at a gone one.
// Sections: PortDirection, NodePort, Node
#pragma once

#include "engine/object.h"
#include "engine/types/enum_table.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Node;
class NodeGraph;
template <class T> class TypeBuilder;

ENG_ENUM(PortDirection, int, Input = 0, Output = 1)

class NodePort {
public:
    NodePort(Node& owner, std::string portName, PortDirection portDirection, bool dynamicPort)
        : node(&owner), name(std::move(portName)), direction(portDirection), dynamic(dynamicPort)
    {
    }
    ~NodePort() { ClearConnections(); }
    NodePort(const NodePort&) = delete;
    NodePort& operator=(const NodePort&) = delete;

    const std::string& GetName() const { return name; }
    PortDirection GetDirection() const { return direction; }
    bool IsInput() const { return direction == PortDirection::Input; }
    bool IsOutput() const { return direction == PortDirection::Output; }
    bool IsDynamic() const { return dynamic; }
    Node& GetNode() const { return *node; }

    bool IsConnected() const { return !connections.empty(); }
    int GetConnectionCount() const { return static_cast<int>(connections.size()); }
    /// The port at the other end of connection `index` (in the order they were made); null past the end.
    NodePort* GetConnection(int index = 0) const;
    const std::vector<NodePort*>& GetConnections() const { return connections; }
    bool IsConnectedTo(const NodePort& other) const;

    /// Joins this port and `other`: one output and one input, of two different nodes of the same
    /// graph, not joined yet. Returns false (and changes nothing) otherwise.
    bool Connect(NodePort& other);
    void Disconnect(NodePort& other);
    void ClearConnections();

private:
    Node* node;
    std::string name;
    PortDirection direction;
    bool dynamic;
    std::vector<NodePort*> connections;
};

class Node : public Object {
    ENG_OBJECT(Node, Object)
public:
    Node() = default;
    ~Node() override;

    /// The graph that owns the node; null before it is added to one.
    NodeGraph* GetGraph() const { return graph; }

    /// The port of that name, of either direction; null when there is none.
    NodePort* GetPort(std::string_view portName) const;
    NodePort* GetInputPort(std::string_view portName) const;
    NodePort* GetOutputPort(std::string_view portName) const;
    /// Every port: static ones in the order they were added, then dynamic ones.
    std::vector<NodePort*> GetPorts() const;

    /// Adds a dynamic port; null (with an error) when the node has a port of that name already.
    NodePort* AddDynamicInput(std::string portName);
    NodePort* AddDynamicOutput(std::string portName);
    /// Removes a dynamic port with its connections; static ports stay.
    void RemoveDynamicPort(std::string_view portName);

    /// Called once the node's fields have been read and before the graph's connections are made;
    /// nodes with dynamic port lists build their ports here.
    virtual void OnLoaded() {}

    static void Bind(TypeBuilder<Node>& type);

protected:
    /// Static ports, added by the constructor.
    NodePort& AddInput(std::string portName);
    NodePort& AddOutput(std::string portName);
    /// Keeps the dynamic ports "<listName> 0" .. "<listName> count-1" of `direction`: missing ones
    /// are added, ones past `count` are removed with their connections, the rest keep theirs.
    void SyncPortList(std::string_view listName, PortDirection direction, size_t count);
    /// "<listName> <index>", the name of a dynamic list's port.
    static std::string PortListName(std::string_view listName, size_t index);

private:
    friend class NodeGraph;

    NodePort* AddPort(std::string portName, PortDirection direction, bool dynamic);

    NodeGraph* graph = nullptr;
    std::vector<std::unique_ptr<NodePort>> ports;
};

} // namespace Engine
