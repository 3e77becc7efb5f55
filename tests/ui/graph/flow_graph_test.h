// flow_graph_test.h: a fixture that writes flow graphs and counts the events they raise.
//
// - Graph(nodes, connections) writes a PopupsGraph asset from node and connection texts.
// - Count("Key") is how often the plain event "Key" was raised since Listen("Key").
// - ManualState is a state that waits until the test completes it (a popup stands in the same way).
#pragma once

#include "engine/resources/template.h"
#include "engine/types/type_registry.h"
#include "gameplay/startup/runtime_dispatcher.h"
#include "services/events/event_manager.h"
#include "ui/graph/state_machine_graph.h"

#include <map>
#include <string>

#include "support/game_test.h"

namespace FlowGraphTests {

class ManualState final : public Core::UI::Popups::Graph::State {
    ENG_OBJECT(ManualState, Core::UI::Popups::Graph::State)
public:
    ManualState()
    {
        AddInput("Input");
        AddOutput("Done");
    }
    void Run() override { ++runs; }
    int runs = 0;
};

} // namespace FlowGraphTests

/// The helpers over any GameTest fixture (the popup fixture too).
template <class Fixture> class FlowGraphFixture : public Fixture {
protected:
    using Graph = Core::UI::Popups::Graph::PopupsGraph;
    using EventManager = EventSystem::Runtime::Core::Managers::EventManager;

    void SetUp() override
    {
        Fixture::SetUp();
        Engine::TypeRegistry::Main().Register<FlowGraphTests::ManualState>("Tests.Flow.ManualState");
    }
    void TearDown() override
    {
        disposal.Dispose();
        Fixture::TearDown();
    }

    Graph* MakeGraph(const std::string& nodes, const std::string& connections)
    {
        std::string path = "Graphs/Flow" + std::to_string(++graphs);
        this->WriteAsset(path, R"({"$type": "Core.UI.Popups.Graph.PopupsGraph", "nodes": [)" + nodes +
                                   R"(], "connections": [)" + connections + "]}");
        return Engine::Resources::Load<Graph>(path);
    }
    /// The graph's node called `name` as a T.
    template <class T> static T* NodeNamed(Graph& graph, const std::string& name)
    {
        for (Engine::Node* node : graph.GetNodes())
            if (node->GetName() == name) return dynamic_cast<T*>(node);
        return nullptr;
    }
    void Listen(const std::string& key)
    {
        EventManager::Add(key, Engine::Delegate<>([this, key] { ++raised[key]; })).AddTo(disposal);
    }
    int Count(const std::string& key) const
    {
        auto it = raised.find(key);
        return it == raised.end() ? 0 : it->second;
    }
    /// The persistent dispatcher that hosts the graph's timers.
    void CreateDispatcher() { Engine::SceneObject::Create("Dispatcher").AddComponent<Core::RuntimeDispatcher>(); }

    static std::string Node(const std::string& type, int id, const std::string& name, const std::string& fields = {})
    {
        return R"({"$type": ")" + type + R"(", "$id": )" + std::to_string(id) + R"(, "name": ")" + name + "\"" +
               (fields.empty() ? "" : ", " + fields) + "}";
    }
    static std::string Link(int from, const std::string& output, int to, const std::string& input)
    {
        return R"({"from": )" + std::to_string(from) + R"(, "output": ")" + output + R"(", "to": )" +
               std::to_string(to) + R"(, "input": ")" + input + "\"}";
    }
    static std::string Invoker(int id, const std::string& key)
    {
        return Node("Core.UI.Popups.Graph.Events.CustomEventInvokerState", id, key, R"("EventKey": ")" + key + "\"");
    }

    static constexpr const char* Start = "Core.UI.Popups.Graph.States.StartupSceneNode";
    static constexpr const char* Condition = "Core.UI.Popups.Graph.States.ConditionState";
    static constexpr const char* Eula =
        R"("Condition": {"$type": "Core.UI.Popups.Graph.Conditions.EulaAcceptedCondition"})";
    static constexpr const char* Manual = "Tests.Flow.ManualState";

    EventSystem::Runtime::Core::Dispose::EventDisposal disposal;
    std::map<std::string, int> raised;
    int graphs = 0;
};

using FlowGraphTest = FlowGraphFixture<GameTest>;
