/*
 * Keeps a graph's nodes in two matching lists, one that owns them and one of plain pointers for
 * readers, and fills both from Json. AddNode, RemoveNode and Clear change the two together, so
 * their contents and order agree. Loading creates the nodes and collects their ids, then reads
 * each node's fields, then connects ports. FindById and FindPort turn a connection's ids and names
 * into pointers, or report and return null, which skips that connection.
 */
#include "engine/graph/node_graph.h"

#include "engine/serialization/serializer.h"
#include "engine/types/type_registry.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {

NodeGraph::~NodeGraph()
{
    Clear();
}

// `node` must not be null, as it is written to at once. The returned reference outlasts growth of
// the lists, because only the owning pointer moves and not the node.
Node& NodeGraph::AddNode(std::unique_ptr<Node> node)
{
    node->graph = this;
    order.push_back(node.get());
    nodes.push_back(std::move(node));
    return *nodes.back();
}

void NodeGraph::RemoveNode(Node& node)
{
    auto it = std::find_if(nodes.begin(), nodes.end(), [&](const auto& owned) { return owned.get() == &node; });
    if (it == nodes.end()) return;
    // Holding the node here keeps it alive until the function ends, so it is destroyed only after
    // both lists have let go of it.
    std::unique_ptr<Node> removed = std::move(*it);
    nodes.erase(it);
    std::erase(order, removed.get());
}

void NodeGraph::Clear()
{
    order.clear();
    // Connections are dropped by the nodes' ports as each node goes.
    while (!nodes.empty())
        nodes.pop_back();
}

namespace {

Node* FindById(const std::unordered_map<int64_t, Node*>& ids, const Json& value, const char* key, ReadContext& context)
{
    auto it = value.find(key);
    if (it == value.end() || !it->is_number_integer()) {
        context.Error(std::string("needs a node id in \"") + key + "\"");
        return nullptr;
    }
    auto found = ids.find(it->get<int64_t>());
    if (found == ids.end()) {
        context.Error("names the node " + it->dump() + ", which the graph does not have");
        return nullptr;
    }
    return found->second;
}

// Searches only ports of the wanted direction, so an input port named under "output" is reported
// as missing.
NodePort* FindPort(Node& node, const Json& value, const char* key, PortDirection direction, ReadContext& context)
{
    auto it = value.find(key);
    if (it == value.end() || !it->is_string()) {
        context.Error(std::string("needs a port name in \"") + key + "\"");
        return nullptr;
    }
    const std::string portName = it->get<std::string>();
    NodePort* port = direction == PortDirection::Input ? node.GetInputPort(portName) : node.GetOutputPort(portName);
    if (port == nullptr)
        context.Error("the node '" + node.GetName() + "' has no " +
                      (direction == PortDirection::Input ? "input" : "output") + " port '" + portName + "'");
    return port;
}

} // namespace

void NodeGraph::ReadData(const Json& data, ReadContext& context)
{
    // The old nodes go before the data is checked, so bad data leaves an empty graph.
    Clear();
    if (!data.is_object()) {
        context.WrongKind("an object", data);
        return;
    }
    Json ownFields = data;
    ownFields.erase("nodes");
    ownFields.erase("connections");
    DataAsset::ReadData(ownFields, context);

    // Used for a list the data lacks. It must live to the end of the function, because nodeList
    // and links may refer to it.
    const Json empty = Json::array();
    auto nodesIt = data.find("nodes");
    const Json& nodeList = nodesIt == data.end() ? empty : *nodesIt;
    if (!nodeList.is_array()) {
        ReadContext::FieldScope scope(context, "nodes");
        context.WrongKind("a list", nodeList);
        return;
    }

    // Every node exists before any fields are read, so nodes can reference each other by id.
    const TypeInfo* nodeType = context.registry.Find<Node>();
    // Pairs each created node with its Json, as skipped items have no node. The pointers lead into
    // `data`, which is not changed here.
    std::vector<std::pair<Node*, const Json*>> built;
    std::unordered_map<int64_t, Node*> ids;
    for (size_t i = 0; i < nodeList.size(); ++i) {
        ReadContext::FieldScope scope(context, "nodes[" + std::to_string(i) + "]");
        const Json& item = nodeList[i];
        if (!item.is_object()) {
            context.WrongKind("a node", item);
            continue;
        }
        auto typeIt = item.find("$type");
        const TypeInfo* type = typeIt != item.end() && typeIt->is_string()
                                   ? context.registry.FindByName(typeIt->get<std::string>())
                                   : nullptr;
        if (type == nullptr || nodeType == nullptr || !type->IsA(*nodeType)) {
            context.Error("names no node class: " +
                          (typeIt == item.end() ? std::string("no \"$type\"") : typeIt->dump()));
            continue;
        }
        std::unique_ptr<Object> object = type->CreateObject();
        // The object stays owned during the cast, so one that is no Node is freed by `continue`.
        // Ownership moves to the graph only once the cast has succeeded.
        auto* node = dynamic_cast<Node*>(object.get());
        if (node == nullptr) {
            context.Error("names " + type->GetFullName() + ", which can't be created");
            continue;
        }
        object.release();
        AddNode(std::unique_ptr<Node>(node));
        auto idIt = item.find("$id");
        if (idIt != item.end()) {
            // A node with a missing, malformed or repeated id stays in the graph and still gets
            // its fields. With ids 1, 2, 2, connections to 2 reach the second node, because
            // emplace keeps the first entry.
            if (!idIt->is_number_integer()) {
                context.WrongKind("a whole number id", *idIt);
            } else if (!ids.emplace(idIt->get<int64_t>(), node).second) {
                context.Error("repeats the node id " + idIt->dump());
            } else {
                context.localIds[idIt->get<int64_t>()] = Ref<Object>(node);
            }
        }
        built.emplace_back(node, &item);
    }
    for (size_t i = 0; i < built.size(); ++i) {
        auto [node, item] = built[i];
        ReadContext::FieldScope scope(context, "nodes[" + std::to_string(i) + "]");
        Serializer::ReadInto(*node, *item, context);
        // Runs before the fields of later nodes are read, so a node can't count on their values
        // here.
        node->OnLoaded();
    }

    auto linksIt = data.find("connections");
    const Json& links = linksIt == data.end() ? empty : *linksIt;
    if (!links.is_array()) {
        ReadContext::FieldScope scope(context, "connections");
        context.WrongKind("a list", links);
        return;
    }
    for (size_t i = 0; i < links.size(); ++i) {
        ReadContext::FieldScope scope(context, "connections[" + std::to_string(i) + "]");
        const Json& link = links[i];
        if (!link.is_object()) {
            context.WrongKind("{\"from\", \"output\", \"to\", \"input\"}", link);
            continue;
        }
        // Both ends are looked up before the test, so a link with two bad ids reports both.
        Node* from = FindById(ids, link, "from", context);
        Node* to = FindById(ids, link, "to", context);
        if (from == nullptr || to == nullptr) continue;
        NodePort* output = FindPort(*from, link, "output", PortDirection::Output, context);
        NodePort* input = FindPort(*to, link, "input", PortDirection::Input, context);
        if (output == nullptr || input == nullptr) continue;
        // Tested ahead of Connect so that a repeat gets its own message.
        if (output->IsConnectedTo(*input))
            context.Error("repeats a connection");
        else if (!output->Connect(*input))
            context.Error("joins two ports of one node");
    }
}

} // namespace Engine
