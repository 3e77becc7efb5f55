// ui_graph_executor.h: the scene component that runs the popup flow graph.
//
// Initialises the graph when created, enters its start node before its first frame and disposes
// it when destroyed.
#pragma once

#include "engine/component.h"
#include "ui/graph/state_machine_graph.h"

namespace Core::UI::Popups::Graph {

class UIGraphExecutor final : public ::Engine::Behaviour {
    ENG_OBJECT(UIGraphExecutor, ::Engine::Behaviour)
public:
    ::Engine::Ref<PopupsGraph> UIGraph;

    static void Bind(::Engine::TypeBuilder<UIGraphExecutor>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

} // namespace Core::UI::Popups::Graph
