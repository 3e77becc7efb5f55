#include "ui/graph/ui_graph_executor.h"

#include "engine/types/type_registry.h"

namespace Core::UI::Popups::Graph {

void UIGraphExecutor::OnCreated()
{
    UIGraph->Initialize();
}

void UIGraphExecutor::OnFirstFrame()
{
    UIGraph->RunFromStart();
}

void UIGraphExecutor::OnDestroyed()
{
    // The graph asset may already be gone when the whole world is torn down.
    if (PopupsGraph* graph = UIGraph.Get()) graph->Dispose();
}

void UIGraphExecutor::Bind(::Engine::TypeBuilder<UIGraphExecutor>& type)
{
    type.Field("UIGraph", &UIGraphExecutor::UIGraph);
}

} // namespace Core::UI::Popups::Graph
