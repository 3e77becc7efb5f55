#include "ui/register_ui_types.h"

#include "engine/types/type_registry.h"
#include "ui/counters/digital_counter.h"
#include "ui/counters/direct_counter_view.h"
#include "ui/counters/falling_counter.h"
#include "ui/counters/falling_text.h"
#include "ui/graph/event_states.h"
#include "ui/graph/states.h"
#include "ui/graph/ui_graph_executor.h"
#include "ui/windows/windows.h"

namespace Tidewall {

void RegisterUiTypes(Engine::TypeRegistry& registry)
{
    using namespace Core::UI::Counters;
    registry.Register<CounterViewBase>("Core.UI.Counters.CounterViewBase");
    registry.Register<DigitalCounter>("Core.UI.Counters.DigitalCounter");
    registry.Register<DirectCounterView>("Core.UI.Counters.DirectCounterView");
    registry.Class<FallingCounter::SpawnParameters::Ranges>("Core.UI.Counters.FallingCounter+SpawnParameters+Ranges")
        .Field("x", &FallingCounter::SpawnParameters::Ranges::x)
        .Field("y", &FallingCounter::SpawnParameters::Ranges::y)
        .Field("z", &FallingCounter::SpawnParameters::Ranges::z);
    registry.Class<FallingCounter::SpawnParameters>("Core.UI.Counters.FallingCounter+SpawnParameters")
        .Field("template", &FallingCounter::SpawnParameters::Template)
        .Field("spawnPoint", &FallingCounter::SpawnParameters::spawnPoint)
        .Field("ranges", &FallingCounter::SpawnParameters::ranges);
    registry.Class<FallingCounter::OptionalSettings>("Core.UI.Counters.FallingCounter+OptionalSettings")
        .Field("color", &FallingCounter::OptionalSettings::color);
    registry.Register<FallingCounter>("Core.UI.Counters.FallingCounter");
    registry.Register<FallingText>("Core.UI.Counters.FallingText");

    registry.Register<WindowObject>("WindowObject");
    registry.Register<WindowController>("WindowController");
    registry.Register<Keelhart::UI::Windows::FailWindow>("Keelhart.UI.Windows.FailWindow");
    registry.Register<::Core::UI::WInWindow>("Core.UI.WInWindow");

    {
        using namespace ::Core::UI::Popups::Graph;
        registry.Class<StateTransition>("Core.UI.Popups.Graph.StateTransition");
        registry.Class<PopupTransition>("Core.UI.Popups.Graph.PopupTransition")
            .Base<StateTransition>()
            .Field("Target", &PopupTransition::Target);
        registry.Register<State>("Core.UI.Popups.Graph.State");
        registry.Register<StateMachineGraph>("Core.UI.Popups.Graph.StateMachineGraph");
        registry.Register<PopupsGraph>("Core.UI.Popups.Graph.PopupsGraph");
        registry.Register<Events::EventListenerState>("Core.UI.Popups.Graph.Events.EventListenerState");
        registry.Register<Events::GameStatesListenerState>("Core.UI.Popups.Graph.Events.GameStatesListenerState");
        registry.Register<Events::VoidEventListenerState>("Core.UI.Popups.Graph.Events.VoidEventListenerState");
        registry.Register<Events::EventInvokerState>("Core.UI.Popups.Graph.Events.EventInvokerState");
        registry.Register<Events::CustomEventInvokerState>("Core.UI.Popups.Graph.Events.CustomEventInvokerState");
        registry.Register<Events::GameStatesInvokerState>("Core.UI.Popups.Graph.Events.GameStatesInvokerState");
        registry.Class<Conditions::ICondition>("Core.UI.Popups.Graph.Conditions.ICondition");
        registry.Class<Conditions::EulaAcceptedCondition>("Core.UI.Popups.Graph.Conditions.EulaAcceptedCondition")
            .Base<Conditions::ICondition>();
        registry.Register<States::StartupSceneNode>("Core.UI.Popups.Graph.States.StartupSceneNode");
        registry.Register<States::ConditionState>("Core.UI.Popups.Graph.States.ConditionState");
        registry.Register<States::WaitTime>("Core.UI.Popups.Graph.States.WaitTime");
        registry.Register<UIGraphExecutor>("Core.UI.Popups.Graph.UIGraphExecutor");
    }
}

} // namespace Tidewall
