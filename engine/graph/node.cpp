/*
 * Connections are raw pointers held by both ports, so each change is made on both sides: Connect
 * adds the pair, Disconnect removes it, and a dying port drops its own through ClearConnections. A
 * node owns its ports and adds them through AddPort, which refuses a taken name. SyncPortList
 * builds on this to match dynamic ports to the length of a list.
 */
#include "engine/graph/node.h"

#include "engine/graph/node_graph.h"
#include "engine/log.h"
#include "engine/types/type_registry.h"

#include <algorithm>

namespace Engine {

NodePort* NodePort::GetConnection(int index) const
{
    if (index < 0 || index >= static_cast<int>(connections.size())) return nullptr;
    return connections[static_cast<size_t>(index)];
}

bool NodePort::IsConnectedTo(const NodePort& other) const
{
    return std::find(connections.begin(), connections.end(), &other) != connections.end();
}

bool NodePort::Connect(NodePort& other)
{
    // The checks come before either list is touched, so a refusal changes nothing. Refusing an
    // existing pair keeps a port at most once in the other's list, which lets Disconnect erase a
    // single entry per side.
    if (&other.GetNode() == node || other.direction == direction || IsConnectedTo(other)) return false;
    if (node->GetGraph() != other.GetNode().GetGraph()) return false;
    connections.push_back(&other);
    other.connections.push_back(this);
    return true;
}

void NodePort::Disconnect(NodePort& other)
{
    auto mine = std::find(connections.begin(), connections.end(), &other);
    if (mine == connections.end()) return;
    connections.erase(mine);
    auto theirs = std::find(other.connections.begin(), other.connections.end(), this);
    if (theirs != other.connections.end()) other.connections.erase(theirs);
}

void NodePort::ClearConnections()
{
    // Disconnect shortens this vector on each pass, so the loop takes the last entry afresh
    // instead of holding an iterator that the erase would invalidate.
    while (!connections.empty())
        Disconnect(*connections.back());
}

Node::~Node()
{
    // Ports first: each drops its connections from the other side while this node still exists.
    ports.clear();
}

NodePort* Node::GetPort(std::string_view portName) const
{
    for (const auto& port : ports)
        if (port->GetName() == portName) return port.get();
    return nullptr;
}

NodePort* Node::GetInputPort(std::string_view portName) const
{
    // Names are shared by both directions, so an output of this name gives null here rather than a
    // search for an input.
    NodePort* port = GetPort(portName);
    return port != nullptr && port->IsInput() ? port : nullptr;
}

NodePort* Node::GetOutputPort(std::string_view portName) const
{
    NodePort* port = GetPort(portName);
    return port != nullptr && port->IsOutput() ? port : nullptr;
}

std::vector<NodePort*> Node::GetPorts() const
{
    std::vector<NodePort*> result;
    result.reserve(ports.size());
    // Two passes, because `ports` is in order of adding and a static port may sit after a dynamic
    // one. Each group keeps its own order.
    for (const auto& port : ports)
        if (!port->IsDynamic()) result.push_back(port.get());
    for (const auto& port : ports)
        if (port->IsDynamic()) result.push_back(port.get());
    return result;
}

NodePort* Node::AddPort(std::string portName, PortDirection direction, bool dynamic)
{
    if (GetPort(portName) != nullptr) {
        Log::Error("Node '" + GetName() + "' already has a port named '" + portName + "'.");
        return nullptr;
    }
    // Each port is allocated on its own, so pointers held by callers and connections stay valid
    // when the vector grows or closes a gap.
    ports.push_back(std::make_unique<NodePort>(*this, std::move(portName), direction, dynamic));
    return ports.back().get();
}

NodePort& Node::AddInput(std::string portName)
{
    NodePort* port = AddPort(portName, PortDirection::Input, false);
    // AddPort got a copy of the name, so it is still usable here. It fails only when the name is
    // taken, so GetPort finds a port.
    return port != nullptr ? *port : *GetPort(portName); // a repeated name keeps the first port
}

NodePort& Node::AddOutput(std::string portName)
{
    NodePort* port = AddPort(portName, PortDirection::Output, false);
    return port != nullptr ? *port : *GetPort(portName);
}

NodePort* Node::AddDynamicInput(std::string portName)
{
    return AddPort(std::move(portName), PortDirection::Input, true);
}

NodePort* Node::AddDynamicOutput(std::string portName)
{
    return AddPort(std::move(portName), PortDirection::Output, true);
}

void Node::RemoveDynamicPort(std::string_view portName)
{
    auto it = std::find_if(ports.begin(), ports.end(),
                           [&](const auto& port) { return port->IsDynamic() && port->GetName() == portName; });
    // Erasing destroys the port, and its destructor removes it from the ports it was joined to.
    if (it != ports.end()) ports.erase(it);
}

std::string Node::PortListName(std::string_view listName, size_t index)
{
    return std::string(listName) + " " + std::to_string(index);
}

void Node::SyncPortList(std::string_view listName, PortDirection direction, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        std::string portName = PortListName(listName, i);
        NodePort* port = GetPort(portName);
        // A static port or one of the other direction keeps its name; that index is logged and
        // gets no port, and the remaining indexes are still handled.
        if (port != nullptr && (!port->IsDynamic() || port->GetDirection() != direction)) {
            Log::Error("Node '" + GetName() + "' has a port '" + portName + "' that is not in its list.");
            continue;
        }
        if (port == nullptr) AddPort(std::move(portName), direction, true);
    }
    // Drop the list's ports past the end: "<list> <n>" with n >= count.
    std::string prefix = std::string(listName) + " ";
    // With list "Exit" and count 2, "Exit 1" stays and "Exit 2" goes. "Exit 1 5" stays too: its
    // rest, "1 5", is not all digits, so it can belong to a list named "Exit 1".
    std::erase_if(ports, [&](const std::unique_ptr<NodePort>& port) {
        if (!port->IsDynamic() || port->GetDirection() != direction) return false;
        std::string_view portName = port->GetName();
        if (portName.size() <= prefix.size() || portName.substr(0, prefix.size()) != prefix) return false;
        std::string_view digits = portName.substr(prefix.size());
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
        // Nine digits fit in any unsigned long, so stoul cannot overflow; a longer number counts
        // as past the end without being parsed.
        return digits.size() > 9 || std::stoul(std::string(digits)) >= count;
    });
}

void Node::Bind(TypeBuilder<Node>& type)
{
    type.Property(
        "name", [](const Node& node) { return node.GetName(); },
        [](Node& node, std::string value) { node.SetName(std::move(value)); });
}

} // namespace Engine
