#include "ui/register_ui_types.h"

#include "engine/types/type_registry.h"
#include "ui/counters/digital_counter.h"
#include "ui/counters/direct_counter_view.h"
#include "ui/counters/falling_counter.h"
#include "ui/counters/falling_text.h"
#include "ui/presenters/currency_presenters.h"
#include "ui/presenters/price_presenters.h"
#include "ui/presenters/reward_presentor.h"
#include "ui/widgets/main/selection.h"
#include "ui/widgets/main/ui_behaviour.h"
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
        using namespace ::Core::UI::Main;
        registry.Register<UIBehaviour>("Core.UI.Main.UIBehaviour");
        registry.Register<SelectionContext>("Core.UI.Main.SelectionContext");
        registry.Register<SelectionItem>("Core.UI.Main.SelectionItem");

        using namespace ::Core::UI::Economic;
        registry.Register<CurrencyPresenters::CurrencyPresenterBase>(
            "Core.UI.Economic.CurrencyPresenters.CurrencyPresenterBase");
        registry.Register<CurrencyPresenters::CurrencyCounterPresenter>(
            "Core.UI.Economic.CurrencyPresenters.CurrencyCounterPresenter");
        registry.Register<PriceVisuals::PriceVisualizerBase>("Core.UI.Economic.PriceVisuals.PriceVisualizerBase");
        registry.Register<PriceVisuals::CurrencyPriceVisualizer>(
            "Core.UI.Economic.PriceVisuals.CurrencyPriceVisualizer");
        registry.Register<PriceVisuals::FreePriceVisualizer>("Core.UI.Economic.PriceVisuals.FreePriceVisualizer");
        registry.Register<PricePresentor>("Core.UI.Economic.PricePresentor");
        registry.Register<PriceUI>("Core.UI.Economic.PriceUI");
        registry.Register<RewardPresentor>("Core.UI.Economic.RewardPresentor");
    }
}

} // namespace Tidewall
