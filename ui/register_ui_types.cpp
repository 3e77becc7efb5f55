/*
 * Fills the type registry with the user-interface classes under fixed string names.
 * RegisterUiTypes enters the counters and windows itself, hands root providers, popups and screens
 * to two local helpers, continues with widgets, presenters and emoji, calls RegisterGamePopups and
 * ends with the popup graph. Where an entry names a base with .Base, that base has been entered
 * earlier, and nested structs come before the class that holds them, so move an entry only with
 * the ones it refers to. The popup helper also registers reset callbacks for two classes that keep
 * static state.
 */
#include "ui/register_ui_types.h"

#include "engine/static_state.h"
#include "engine/types/type_registry.h"
#include "ui/counters/digital_counter.h"
#include "ui/counters/direct_counter_view.h"
#include "ui/counters/falling_counter.h"
#include "ui/counters/falling_text.h"
#include "ui/emoji/emoji_data.h"
#include "ui/emoji/emoji_views.h"
#include "ui/graph/event_states.h"
#include "ui/graph/popup_nodes.h"
#include "ui/graph/states.h"
#include "ui/graph/ui_graph_executor.h"
#include "ui/popups/game/register_game_popups.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_background.h"
#include "ui/popups/popup_with_condition.h"
#include "ui/popups/popups_config.h"
#include "ui/presenters/currency_presenters.h"
#include "ui/presenters/price_presenters.h"
#include "ui/presenters/reward_presentor.h"
#include "ui/root_providers/action_routers.h"
#include "ui/root_providers/animator_root.h"
#include "ui/root_providers/canvas_group_root.h"
#include "ui/root_providers/root_behavior.h"
#include "ui/root_providers/root_provider.h"
#include "ui/root_providers/transform_effects.h"
#include "ui/root_providers/transform_root.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/main_loader.h"
#include "ui/widgets/effects.h"
#include "ui/widgets/main/selection.h"
#include "ui/widgets/main/ui_behaviour.h"
#include "ui/widgets/progressbar.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/variable_views/float_views.h"
#include "ui/widgets/variable_views/range_views.h"
#include "ui/windows/windows.h"

namespace Tidewall {

namespace {

// Enters the root providers from the interface down, so each .Base names a type already entered
// above it. The aliases keep two similar namespace trees apart: Base alone is the Misc one, while
// Toolkit::Base is the Halvek one that holds UIRootProvider.
void RegisterRootProviders(Engine::TypeRegistry& registry)
{
    namespace Base = Misc::RootProviders::Runtime::Base;
    namespace Effects = Misc::RootProviders::Runtime::Effects;
    namespace Toolkit = Halvek::Toolkit::RootProviders::Runtime;
    registry.Class<Base::IRootProvider>("Misc.RootProviders.Runtime.Base.IRootProvider");
    registry.Register<Base::RootProvider>("Misc.RootProviders.Runtime.Base.RootProvider").Base<Base::IRootProvider>();
    registry.Register<Toolkit::Base::UIRootProvider>("Halvek.Toolkit.RootProviders.Runtime.Base.UIRootProvider")
        .Base<Base::RootProvider>();
    // This entry completes the longest chain here: CanvasGroupRoot to UIRootProvider to
    // RootProvider to IRootProvider. The class has no ENG_OBJECT line naming its base, so the link
    // is spelled out with .Base and must be changed together with the class declaration.
    registry
        .Register<Misc::RootProviders::Runtime::DifferentTypes::CanvasGroupRoot>(
            "Misc.RootProviders.Runtime.DifferentTypes.CanvasGroupRoot")
        .Base<Toolkit::Base::UIRootProvider>();
    // Hangs directly under RootProvider, not under UIRootProvider, although it shares the Halvek
    // namespace tree with the latter.
    registry
        .Register<Toolkit::DifferentTypes::TransformRoot>(
            "Halvek.Toolkit.RootProviders.Runtime.DifferentTypes.TransformRoot")
        .Base<Base::RootProvider>();
    registry
        .Register<Keelhart::Misc::RootProviders::Runtime::DifferentTypes::AnimatorRoot>(
            "Keelhart.Misc.RootProviders.Runtime.DifferentTypes.AnimatorRoot")
        .Base<Base::RootProvider>();
    // Entered ahead of the scale and move effects because both name it as their base.
    registry.Register<Effects::TransformSwitchEffect>("Misc.RootProviders.Runtime.Effects.TransformSwitchEffect");
    registry.Register<Effects::DoScaleTransformEffect>("Misc.RootProviders.Runtime.Effects.DoScaleTransformEffect")
        .Base<Effects::TransformSwitchEffect>();
    registry
        .Register<Effects::DoLocalMoveTransformEffect>("Misc.RootProviders.Runtime.Effects.DoLocalMoveTransformEffect")
        .Base<Effects::TransformSwitchEffect>();
    // An interface goes in through Class, as IRootProvider and ICondition do. The two routers
    // below carry no .Base for it; the base named in their ENG_OBJECT lines is their behaviour
    // class.
    registry.Class<Toolkit::Routers::IActionLifetimeRouter>(
        "Halvek.Toolkit.RootProviders.Runtime.Routers.IActionLifetimeRouter");
    registry.Register<Toolkit::Routers::AnimatedActionRouter>(
        "Halvek.Toolkit.RootProviders.Runtime.Routers.AnimatedActionRouter");
    registry.Register<Misc::RootProviders::Runtime::Routers::DelayedActionRouter>(
        "Misc.RootProviders.Runtime.Routers.DelayedActionRouter");
    registry.Register<Toolkit::Behaviors::RootBehavior>("Halvek.Toolkit.RootProviders.Runtime.Behaviors.RootBehavior");
    // Linked straight to the interface: it stands beside RootProvider in the hierarchy, not below
    // it.
    registry
        .Register<Toolkit::Behaviors::RootBehaviorRouter>(
            "Halvek.Toolkit.RootProviders.Runtime.Behaviors.RootBehaviorRouter")
        .Base<Base::IRootProvider>();
}

// Runs before RegisterGamePopups in RegisterUiTypes, so Popup and PopupWithCondition are already
// in the registry when the game's own popups are added.
void RegisterPopupsAndScreens(Engine::TypeRegistry& registry)
{
    using Keelhart::UI::Popups::Abstract::Popup;
    // The plus sign in the name marks a type nested in another. The fields are listed by hand, so
    // a member added to StateEvents stays out of this entry until a Field line is added for it.
    registry.Class<Popup::StateEvents>("Keelhart.UI.Popups.Abstract.Popup+StateEvents")
        .Field("Opened", &Popup::StateEvents::Opened)
        .Field("Closed", &Popup::StateEvents::Closed)
        .Field("ClosedByDefault", &Popup::StateEvents::ClosedByDefault)
        .Field("CloseCallbacks", &Popup::StateEvents::CloseCallbacks);
    registry.Register<Popup>("Keelhart.UI.Popups.Abstract.Popup");
    registry.Register<::Core::UI::Popups::Abstract::PopupWithCondition>("Core.UI.Popups.Abstract.PopupWithCondition");
    using ::Core::UI::Popups::PopupBackground;
    // Same pattern as StateEvents: the struct with the callbacks goes in first, then the class
    // that nests it.
    registry.Class<PopupBackground::CallbackEvents>("Core.UI.Popups.PopupBackground+CallbackEvents")
        .Field("OnOpen", &PopupBackground::CallbackEvents::OnOpen)
        .Field("OnClose", &PopupBackground::CallbackEvents::OnClose);
    registry.Register<PopupBackground>("Core.UI.Popups.PopupBackground");
    registry.Register<::Core::UI::Popups::PopupsConfig>("Core.UI.Popups.PopupsConfig");
    registry.Register<::Core::UI::Screens::Base::BaseScreen>("Core.UI.Screens.Base.BaseScreen");
    registry.Register<::Core::UI::MainLoader>("Core.UI.MainLoader");

    // Static members belong to no instance, so besides its type entry the class gets a named
    // callback that calls ResetStatics. The lambda captures nothing and therefore depends on
    // nothing local to this function. The same holds for MainLoader below.
    Engine::StaticState::Register("BaseScreen", [] { ::Core::UI::Screens::Base::BaseScreen::ResetStatics(); });
    Engine::StaticState::Register("MainLoader", [] { ::Core::UI::MainLoader::ResetStatics(); });
}

} // namespace

void RegisterUiTypes(Engine::TypeRegistry& registry)
{
    using namespace Core::UI::Counters;
    // The using directive above sits at function scope, so the counter names stay visible through
    // all the later blocks, unlike the directives inside those blocks, which end at the closing
    // brace.
    registry.Register<CounterViewBase>("Core.UI.Counters.CounterViewBase");
    registry.Register<DigitalCounter>("Core.UI.Counters.DigitalCounter");
    registry.Register<DirectCounterView>("Core.UI.Counters.DirectCounterView");
    // Innermost type first: Ranges is a field of SpawnParameters, which is in turn nested in
    // FallingCounter, so the three are entered in that order.
    registry.Class<FallingCounter::SpawnParameters::Ranges>("Core.UI.Counters.FallingCounter+SpawnParameters+Ranges")
        .Field("x", &FallingCounter::SpawnParameters::Ranges::x)
        .Field("y", &FallingCounter::SpawnParameters::Ranges::y)
        .Field("z", &FallingCounter::SpawnParameters::Ranges::z);
    // The registered name and the C++ member can differ. The field is called template in the
    // registry, but that word is reserved in C++, so the member behind it is Template. Changing
    // the string to match the member would change the registered name.
    registry.Class<FallingCounter::SpawnParameters>("Core.UI.Counters.FallingCounter+SpawnParameters")
        .Field("template", &FallingCounter::SpawnParameters::Template)
        .Field("spawnPoint", &FallingCounter::SpawnParameters::spawnPoint)
        .Field("ranges", &FallingCounter::SpawnParameters::ranges);
    registry.Class<FallingCounter::OptionalSettings>("Core.UI.Counters.FallingCounter+OptionalSettings")
        .Field("color", &FallingCounter::OptionalSettings::color);
    registry.Register<FallingCounter>("Core.UI.Counters.FallingCounter");
    registry.Register<FallingText>("Core.UI.Counters.FallingText");

    // Some classes are registered under a bare name with no namespace prefix, here and for
    // FillingBarZones, AnimatorBlur, PunchScaler and TweenAnimationSequence further down. A prefix
    // would make it a different name.
    registry.Register<WindowObject>("WindowObject");
    registry.Register<WindowController>("WindowController");
    registry.Register<Keelhart::UI::Windows::FailWindow>("Keelhart.UI.Windows.FailWindow");
    registry.Register<::Core::UI::WInWindow>("Core.UI.WInWindow");

    RegisterRootProviders(registry);
    RegisterPopupsAndScreens(registry);

    {
        using namespace ::Core::UI::Main;
        // UIBehaviour goes in before the classes built on it, such as PricePresentor and PriceUI.
        // The directives in this block add up as it goes on, so a short name that exists in two of
        // the opened namespaces becomes ambiguous and has to be qualified.
        registry.Register<UIBehaviour>("Core.UI.Main.UIBehaviour");
        registry.Register<SelectionContext>("Core.UI.Main.SelectionContext");
        registry.Register<SelectionItem>("Core.UI.Main.SelectionItem");

        using namespace ::Keelhart::UI::VariableViews::Base;
        registry.Register<ViewBase>("Keelhart.UI.VariableViews.Base.ViewBase");
        using namespace ::Misc::VariableViews::Float;
        // The leading underscore is part of the registered field name, just as in the Bind methods
        // of other classes.
        registry.Class<FloatView::FloatViewEvents>("Misc.VariableViews.Float.FloatView+FloatViewEvents")
            .Field("_onValueChanged", &FloatView::FloatViewEvents::_onValueChanged);
        registry.Register<FloatView>("Misc.VariableViews.Float.FloatView");
        registry.Register<DirectionalFloatView>("Misc.VariableViews.Float.DirectionalFloatView");
        using namespace ::Misc::VariableViews::Float::DifferentTypes;
        registry.Register<ImageFillView>("Misc.VariableViews.Float.DifferentTypes.ImageFillView");
        registry.Register<CircleFillView>("Misc.VariableViews.Float.DifferentTypes.CircleFillView");
        registry.Register<SemicircleFillView>("Misc.VariableViews.Float.DifferentTypes.SemicircleFillView");
        registry.Register<TweenImageFillView>("Misc.VariableViews.Float.DifferentTypes.TweenImageFillView");
        registry.Register<SliderView>("Misc.VariableViews.Float.DifferentTypes.SliderView");
        registry.Register<SemicircleWithArrowView>("Misc.VariableViews.Float.DifferentTypes.SemicircleWithArrowView");
        registry.Register<FloatTextView>("Misc.VariableViews.Float.DifferentTypes.FloatTextView");
        registry.Register<PercentageView>("Misc.VariableViews.Float.DifferentTypes.PercentageView");
        using namespace ::Misc::VariableViews::Range;
        // Unlike FloatViewEvents, this struct has two events: one for a changed value and one for
        // a reached limit.
        registry.Class<RangeView::RangeViewEvents>("Misc.VariableViews.Range.RangeView+RangeViewEvents")
            .Field("_onValueChanged", &RangeView::RangeViewEvents::_onValueChanged)
            .Field("_onLimitReached", &RangeView::RangeViewEvents::_onLimitReached);
        registry.Register<RangeView>("Misc.VariableViews.Range.RangeView");
        registry.Register<RangeTextView>("Misc.VariableViews.Range.RangeTextView");
        registry.Register<::Core::UI::Progressbar>("Core.UI.Progressbar");
        registry.Register<FillingBarZones>("FillingBarZones");
        using namespace ::Core::UI::TabSystem;
        registry.Register<TabGroupElement>("Core.UI.TabSystem.TabGroupElement");
        registry.Register<TabButton>("Core.UI.TabSystem.TabButton");
        registry.Register<TabGroup>("Core.UI.TabSystem.TabGroup");
        registry.Register<AnimatorBlur>("AnimatorBlur");
        registry.Register<PunchScaler>("PunchScaler");
        registry.Register<TweenAnimationSequence>("TweenAnimationSequence");
        registry.Register<::Core::UI::Debug::FPSCounter>("Core.UI.Debug.FPSCounter");

        using namespace ::Core::UI::Economic;
        registry.Register<CurrencyPresenters::CurrencyPresenterBase>(
            "Core.UI.Economic.CurrencyPresenters.CurrencyPresenterBase");
        registry.Register<CurrencyPresenters::CurrencyCounterPresenter>(
            "Core.UI.Economic.CurrencyPresenters.CurrencyCounterPresenter");
        // An abstract class can go through Register too: CanShowPrice and Show are pure virtual
        // here. PricePresentor and PriceUI both hold lists of references to this type, and it is
        // entered before either of them.
        registry.Register<PriceVisuals::PriceVisualizerBase>("Core.UI.Economic.PriceVisuals.PriceVisualizerBase");
        // Its direct C++ base is an instance of the PriceVisualizer template, which gets no entry
        // of its own in this function.
        registry.Register<PriceVisuals::CurrencyPriceVisualizer>(
            "Core.UI.Economic.PriceVisuals.CurrencyPriceVisualizer");
        // Declares no Bind of its own, since it has no fields to expose.
        registry.Register<PriceVisuals::FreePriceVisualizer>("Core.UI.Economic.PriceVisuals.FreePriceVisualizer");
        registry.Register<PricePresentor>("Core.UI.Economic.PricePresentor");
        registry.Register<PriceUI>("Core.UI.Economic.PriceUI");
        // The entry lists no fields because RewardPresentor names its three in its own Bind; a new
        // field belongs there.
        registry.Register<RewardPresentor>("Core.UI.Economic.RewardPresentor");
        registry.Register<CurrencyPresenters::CurrencyProgressPresenter>(
            "Core.UI.Economic.CurrencyPresenters.CurrencyProgressPresenter");

        using namespace ::Keelhart::Modules::Emoji::Runtime;
        // The Data and Presentation qualifiers resolve through the directive just above, and the
        // strings still carry the full path.
        registry.Register<Data::EmojiObject>("Keelhart.Modules.Emoji.Runtime.Data.EmojiObject");
        registry.Register<Data::EmojiConfig>("Keelhart.Modules.Emoji.Runtime.Data.EmojiConfig");
        registry.Register<Presentation::EmojiViewBase>("Keelhart.Modules.Emoji.Runtime.Presentation.EmojiViewBase");
        registry.Register<Presentation::EmojiImageView>("Keelhart.Modules.Emoji.Runtime.Presentation.EmojiImageView");
        registry.Register<Presentation::EmojiShowerBase>("Keelhart.Modules.Emoji.Runtime.Presentation.EmojiShowerBase");
        registry.Register<Presentation::EmojiCanvasShower>(
            "Keelhart.Modules.Emoji.Runtime.Presentation.EmojiCanvasShower");
        registry.Register<Presentation::EmojiSpawner>("Keelhart.Modules.Emoji.Runtime.Presentation.EmojiSpawner");
    }

    // Called after RegisterPopupsAndScreens, which has entered the popup base classes by now.
    RegisterGamePopups(registry);

    {
        using namespace ::Core::UI::Popups::Graph;
        // The graph gets its own block so that short names such as State do not mix with those
        // opened for the widgets. StateTransition comes first because PopupTransition names it as
        // base.
        registry.Class<StateTransition>("Core.UI.Popups.Graph.StateTransition");
        // Only the member that the derived type adds, Target, is listed here; the link to
        // StateTransition is given by .Base.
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
        // Conditions use Class with an explicit .Base, while the states around them use Register.
        // A further condition would follow EulaAcceptedCondition and come after the interface.
        registry.Class<Conditions::ICondition>("Core.UI.Popups.Graph.Conditions.ICondition");
        registry.Class<Conditions::EulaAcceptedCondition>("Core.UI.Popups.Graph.Conditions.EulaAcceptedCondition")
            .Base<Conditions::ICondition>();
        registry.Register<States::StartupSceneNode>("Core.UI.Popups.Graph.States.StartupSceneNode");
        registry.Register<States::ConditionState>("Core.UI.Popups.Graph.States.ConditionState");
        registry.Register<States::WaitTime>("Core.UI.Popups.Graph.States.WaitTime");
        registry.Register<States::UIPopupNode>("Core.UI.Popups.Graph.States.UIPopupNode");
        registry.Register<States::AutoOpenPopup>("Core.UI.Popups.Graph.States.AutoOpenPopup");
        registry.Register<UIGraphExecutor>("Core.UI.Popups.Graph.UIGraphExecutor");
    }
}

} // namespace Tidewall
