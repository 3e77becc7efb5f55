/*
 * Introduces the services to the engine in two steps: reset callbacks for the static managers,
 * then a long list that ties C++ types to text names in the type registry. RegisterServicesTypes
 * is the entry point and runs both steps on the registry it is given. The managers with a reset
 * callback are not in the type list, and the listed types have no callback. Within the list a base
 * or interface comes ahead of the types that name it in a Base call. Braces split the list by
 * module, so short names such as Mono can mean another namespace in each block.
 */
#include "services/register_services_types.h"

#include "engine/static_state.h"
#include "engine/types/type_registry.h"
#include "services/analytics/analytics_config.h"
#include "services/analytics/currency_tracker.h"
#include "services/analytics/tracking_variable.h"
#include "services/analytics/variable_data.h"
#include "services/analytics/variable_tracker.h"
#include "services/asset_events/game_event.h"
#include "services/asset_events/game_event_listener.h"
#include "services/asset_events/game_event_sender.h"
#include "services/asset_events/game_variable.h"
#include "services/bus/bus_extras.h"
#include "services/economy/currency.h"
#include "services/economy/currency_config.h"
#include "services/economy/mono_product.h"
#include "services/economy/prices.h"
#include "services/economy/products.h"
#include "services/economy/rewards.h"
#include "services/events/dynamic_event_manager.h"
#include "services/events/event_manager.h"
#include "services/events/toolkit/event_listener_view.h"
#include "services/events/toolkit/listener_views.h"
#include "services/events/toolkit/toolkit_game_event.h"
#include "services/notifications/push_notifications.h"
#include "services/pools/component_storage.h"
#include "services/pools/pool_handler.h"
#include "services/pools/pool_in_game.h"
#include "services/save/file_save_service.h"
#include "services/save/preferences_save_service.h"
#include "services/save/save_config.h"
#include "services/save/save_manager.h"
#include "services/saving/transform_savers.h"
#include "services/sound/background_music.h"
#include "services/sound/play_sound_action.h"
#include "services/sound/sound_factory.h"
#include "services/sound/sound_fx.h"
#include "services/sound/sound_library.h"
#include "services/sound/sound_player.h"
#include "services/sound/sound_system.h"
#include "services/state_machines/state_machine_behaviour.h"
#include "services/triggers/actions.h"
#include "services/triggers/mono_triggers.h"
#include "services/triggers/object_actions.h"
#include "services/triggers/physical_triggers.h"
#include "services/vibration/vibration_services.h"
#include "services/visuals/sky_parameters.h"
#include "services/visuals/visual_config.h"
#include "services/visuals/visual_manager.h"
#include "services/visuals/visual_variant.h"

namespace Tidewall {
namespace {

/// The services' process-wide state, reset between tests.
void RegisterServicesStatics()
{
    using Engine::StaticState;
    // The lambda captures nothing and does not run here; it is only stored under the name, so
    // registering leaves the manager's present state alone.
    StaticState::Register("EventManager", [] { EventSystem::Runtime::Core::Managers::EventManager::Reset(); });
    StaticState::Register("DynamicEventManager",
                          [] { EventSystem::Runtime::Core::Managers::DynamicEventManager::Reset(); });
    // SaveManager takes its back end from SaveConfig again.
    StaticState::Register("SaveManager", [] { Keelhart::Modules::Saving::Runtime::SaveManager::SetService(nullptr); });
    // The tracker's state is static and so outlives the objects of one test. Its registered types,
    // such as TrackingVariable, are listed in the analytics block further down.
    StaticState::Register("VariableTracker", [] { Keelhart::Meta::Runtime::Analytics::VariableTracker::Reset(); });
    // VisualManager has an entry here and none in the visual block below, which lists the visual
    // data, configs and parameters instead.
    StaticState::Register("VisualManager", [] { Keelhart::Modules::Visual::Runtime::VisualManager::Reset(); });
    // Reset destroys the pools themselves. A PoolInGame that lives on keeps its own currentPool
    // pointer, so it must run Initialize again before its next GetObject or Return. That second
    // Initialize can reuse the same PoolKey, because the registry no longer holds it.
    StaticState::Register("PoolHandler", [] { Keelhart::Modules::Pooling::Runtime::PoolHandler::Reset(); });
    // The component storage is state apart from PoolHandler: GetObject puts beacons and components
    // into it, and PoolUtility::ReturnToPool_Beacon looks the beacon up there. Clearing the pools
    // alone would leave those entries behind, hence a callback of its own.
    StaticState::Register("ComponentStorage", [] { Zq::ComponentStorage::ComponentStorage::Reset(); });
    // SoundPlayer is reached through static calls, like the other managers here, so no scene
    // object's end clears it.
    StaticState::Register("SoundPlayer", [] { Keelhart::Modules::Sound::Runtime::Core::SoundPlayer::Reset(); });
}

} // namespace

// Fills the given registry block by block. A new type belongs after any base it names, with its
// header included above; the text name is written by hand and is not derived from the C++ name, so
// a rename in code leaves the registered name as it was.
void RegisterServicesTypes(Engine::TypeRegistry& registry)
{
    // The resets do not use the registry argument, so they are added on each call of this
    // function, whichever registry is passed.
    RegisterServicesStatics();
    {
        using namespace Keelhart::Modules::Saving::Runtime;
        // The interface goes in first because both save services below name it as their base.
        registry.Class<Interfaces::IRawSaveService>("Keelhart.Modules.Saving.Runtime.Interfaces.IRawSaveService");
        registry
            .Class<Services::PreferencesSaveService>("Keelhart.Modules.Saving.Runtime.Services.PreferencesSaveService")
            .Base<Interfaces::IRawSaveService>();
        // Enums have their own registry call, which takes only the type and its name here and no
        // list of values.
        registry.Enum<Data::SaveGamePath>("Keelhart.Modules.Saving.Runtime.Data.SaveGamePath");
        // Field pairs a text name with a member pointer. Renaming the C++ member breaks the build
        // at the pointer but not at the string, so the two have to be kept in step by hand. The
        // members must also be accessible from this function for their address to be taken.
        registry.Class<Services::FileSaveService>("Keelhart.Modules.Saving.Runtime.Services.FileSaveService")
            .Base<Interfaces::IRawSaveService>()
            .Field("_folderName", &Services::FileSaveService::_folderName)
            .Field("_fileFormat", &Services::FileSaveService::_fileFormat)
            .Field("_saveGameFolder", &Services::FileSaveService::_saveGameFolder);
        // SaveConfig is where SaveManager takes its back end from once the reset callback above
        // has set the service to null. No fields are listed for it at this point.
        registry.Register<Configuration::SaveConfig>("Keelhart.Modules.Saving.Runtime.Configuration.SaveConfig");
    }
    {
        using namespace Utils::SO::Events;
        // This Void belongs to Utils::SO::Events. The toolkit block below registers another Void
        // from its own Structs namespace, and the two stay apart by their full text names.
        registry.Class<Void>("Utils.SO.Events.Void");
        registry.Register<VoidEvent>("Utils.SO.Events.VoidEvent");
        registry.Register<IntEvent>("Utils.SO.Events.IntEvent");
        registry.Register<BoolEvent>("Utils.SO.Events.BoolEvent");
        // The three listeners mirror the three events above: void, int and bool. Of the senders,
        // only the void one is in this block.
        registry.Register<VoidListener>("Utils.SO.Events.VoidListener");
        registry.Register<IntListener>("Utils.SO.Events.IntListener");
        registry.Register<BoolListener>("Utils.SO.Events.BoolListener");
        registry.Register<Senders::DifferentTypes::VoidSender>("Utils.SO.Events.Senders.DifferentTypes.VoidSender");
        using namespace Utils::ScriptableVariables;
        // The variables come from the second namespace opened just above. The events namespace
        // stays open to the end of the block, so a type name present in both would be ambiguous
        // here.
        registry.Register<IntVariable>("Utils.ScriptableVariables.IntVariable");
        registry.Register<FloatVariable>("Utils.ScriptableVariables.FloatVariable");
    }
    {
        using namespace EventSystem::Integrations::Toolkit;
        using Keelhart::Modules::Events::Integrations::Toolkit::Registration::Senders::VoidSender;
        // Being in a new block, the short names of the previous module are gone. SO now means the
        // one inside the toolkit namespace, not Utils::SO.
        registry.Class<SO::Structs::Void>("EventSystem.Integrations.Toolkit.SO.Structs.Void");
        registry.Register<SO::Events::VoidGameEvent>("EventSystem.Integrations.Toolkit.SO.Events.VoidGameEvent");
        registry.Register<VoidListenerView>("EventSystem.Integrations.Toolkit.VoidListenerView");
        // VoidSender is brought in by a using declaration for that single name, since it lives
        // outside the toolkit namespace opened for this block. It is a different type from the
        // VoidSender in the block before.
        registry.Register<VoidSender>("Keelhart.Modules.Events.Integrations.Toolkit.Registration.Senders.VoidSender");
        // The text name ends in IEventListenerContainer while the C++ class is ListenerContainer.
        // Search by the string as well as by the class when looking for uses of this entry.
        registry.Class<ListenerContainer>("EventSystem.Runtime.Core.Registration.IEventListenerContainer");
        // Both containers name ListenerContainer as their base, so that entry has to stay above
        // them.
        registry.Register<SingleEventContainer>("EventSystem.Integrations.Toolkit.SingleEventContainer")
            .Base<ListenerContainer>();
        registry.Register<GameEventContainer>("EventSystem.Integrations.Toolkit.GameEventContainer")
            .Base<ListenerContainer>();
        registry.Register<EventListenerView>("EventSystem.Integrations.Toolkit.EventListenerView");
    }
    {
        using namespace Keelhart::Meta::Runtime::Economic;
        // Currencies, Prices, Rewards and Products are all namespaces inside the one opened for
        // this block, which is why the paths in code are much shorter than the strings.
        registry.Register<Currencies::Currency>("Keelhart.Meta.Runtime.Economic.Currencies.Currency");
        registry.Register<Currencies::LimitedCurrency>("Keelhart.Meta.Runtime.Economic.Currencies.LimitedCurrency");
        registry.Register<Currencies::RuntimeCurrency>("Keelhart.Meta.Runtime.Economic.Currencies.RuntimeCurrency");
        registry.Register<Currencies::CurrencyConfig>("Keelhart.Meta.Runtime.Economic.Currencies.CurrencyConfig");

        using Prices::Interfaces::IPrice;
        // IPrice is registered with Class and is the base of the three prices that follow. A new
        // kind of price needs the same Base call to be linked to it in this list.
        registry.Class<IPrice>("Keelhart.Meta.Runtime.Economic.Prices.Interfaces.IPrice");
        registry
            .Register<Prices::DifferentTypes::CurrencyPrice>(
                "Keelhart.Meta.Runtime.Economic.Prices.DifferentTypes.CurrencyPrice")
            .Base<IPrice>();
        registry.Register<Prices::DifferentTypes::Free>("Keelhart.Meta.Runtime.Economic.Prices.DifferentTypes.Free")
            .Base<IPrice>();
        // MultiplePrice is linked to IPrice just as the single prices are, so it counts as a price
        // itself wherever an IPrice is expected.
        registry
            .Register<Prices::DifferentTypes::MultiplePrice>(
                "Keelhart.Meta.Runtime.Economic.Prices.DifferentTypes.MultiplePrice")
            .Base<IPrice>();

        using Rewards::Interfaces::IReward;
        // IReward plays the same part for rewards as IPrice does for prices: it comes first and
        // the five types below it name it as their base.
        registry.Class<IReward>("Keelhart.Meta.Runtime.Economic.Rewards.Interfaces.IReward");
        registry
            .Register<Rewards::DifferentTypes::CurrencyReward>(
                "Keelhart.Meta.Runtime.Economic.Rewards.DifferentTypes.CurrencyReward")
            .Base<IReward>();
        registry
            .Register<Rewards::DifferentTypes::CustomEventReward>(
                "Keelhart.Meta.Runtime.Economic.Rewards.DifferentTypes.CustomEventReward")
            .Base<IReward>();
        registry
            .Register<Rewards::DifferentTypes::VoidEventReward>(
                "Keelhart.Meta.Runtime.Economic.Rewards.DifferentTypes.VoidEventReward")
            .Base<IReward>();
        registry
            .Register<Rewards::DifferentTypes::IntEventReward>(
                "Keelhart.Meta.Runtime.Economic.Rewards.DifferentTypes.IntEventReward")
            .Base<IReward>();
        // The leading colons start the lookup at the global namespace, because this reward lives
        // under Core and not under the economy namespace opened above. Its base is still the
        // IReward of this block.
        registry.Register<::Core::Meta::Economic::Rewards::ChestReward>("Core.Meta.Economic.Rewards.ChestReward")
            .Base<IReward>();

        // Only Product names IProduct as its base in this list; ProductEvents and MonoProduct are
        // registered without a Base call.
        registry.Class<Products::Interfaces::IProduct>("Keelhart.Meta.Runtime.Economic.Products.Interfaces.IProduct");
        registry.Register<Products::Product>("Keelhart.Meta.Runtime.Economic.Products.Product")
            .Base<Products::Interfaces::IProduct>();
        registry.Register<Products::ProductEvents>("Keelhart.Meta.Runtime.Economic.Products.ProductEvents");
        registry.Register<Products::MonoProduct>("Keelhart.Meta.Runtime.Economic.Products.MonoProduct");
    }
    {
        using namespace Core::Meta::Analytics;
        // The two enums have similar names but are separate types, each with an entry of its own
        // ahead of the data types.
        registry.Enum<TrackingVariableType>("Core.Meta.Analytics.TrackingVariableType");
        registry.Enum<TrackingType>("Core.Meta.Analytics.TrackingType");
        registry.Register<VariableData>("Core.Meta.Analytics.VariableData");
        registry.Register<AnalyticsConfig>("Core.Meta.Analytics.AnalyticsConfig");
        // TrackingVariable is written out in full because it comes from another analytics
        // namespace than the one opened here, and its text name follows that other path.
        registry.Register<Keelhart::Meta::Runtime::Analytics::TrackingVariable>(
            "Keelhart.Meta.Runtime.Analytics.TrackingVariable");
        // The plus sign joins a nested type to the class around it, the way .NET writes such
        // names. Data is nested in CurrencyTracker, so its name is CurrencyTracker+Data and not
        // CurrencyTracker.Data.
        registry.Register<CurrencyTracker::Data>("Core.Meta.Analytics.CurrencyTracker+Data");
        registry.Register<CurrencyTracker>("Core.Meta.Analytics.CurrencyTracker");
    }
    {
        using namespace Keelhart::Modules::Pooling::Runtime;
        // The pool types give their parent class in ENG_OBJECT inside the class, so there is no
        // Base call here.
        registry.Register<PoolableSceneObject>("Keelhart.Modules.Pooling.Runtime.PoolableSceneObject");
        // The settings are not listed here but in PoolBehaviorBase::Bind. PoolInGame is a template
        // and has no entry: only its plain base can be named once for all component types.
        registry.Register<PoolBehaviorBase>("Keelhart.Modules.Pooling.Runtime.PoolBehaviorBase");
        // The beacon object inside PoolBeacon is run-time state that GetObject replaces on each
        // hand-out, and this entry names no field for it.
        registry.Register<PoolBeacon>("Keelhart.Modules.Pooling.Runtime.PoolBeacon");
    }
    {
        using namespace Keelhart::Modules::Visual::Runtime;
        // These entries rely on the visual namespace opened for the block, so the C++ names stand
        // alone while each string still spells out the whole path.
        registry.Register<VisualData>("Keelhart.Modules.Visual.Runtime.VisualData");
        registry.Register<UnlockableVisualData>("Keelhart.Modules.Visual.Runtime.UnlockableVisualData");
        registry.Register<VisualConfig>("Keelhart.Modules.Visual.Runtime.VisualConfig");
        registry.Register<VisualVariant>("Keelhart.Modules.Visual.Runtime.VisualVariant");
        registry.Register<VisualSwitcher>("Keelhart.Modules.Visual.Runtime.VisualSwitcher");
        registry.Register<SkyColorParameters>("Keelhart.Modules.Visual.Runtime.SkyColorParameters");
        registry.Register<SkyParameters>("Keelhart.Modules.Visual.Runtime.SkyParameters");
        registry.Register<FogParameters>("Keelhart.Modules.Visual.Runtime.FogParameters");
        registry.Register<SkyboxHandler>("Keelhart.Modules.Visual.Runtime.SkyboxHandler");
    }
    {
        // Triggers and actions come before the sound module: its PlaySoundAction is an ActionBase.
        using namespace Utils::Triggers::Actions;
        // ActionBase leads the actions. None of the entries below it makes a Base call here, so
        // the link to it is not visible in this list.
        registry.Register<ActionBase>("Utils.Triggers.Actions.ActionBase");
        registry.Register<CallbackAction>("Utils.Triggers.Actions.CallbackAction");
        registry.Register<CooldownAction>("Utils.Triggers.Actions.CooldownAction");
        registry.Register<DebugAction>("Utils.Triggers.Actions.DebugAction");
        registry.Register<DelayedAction>("Utils.Triggers.Actions.DelayedAction");
        registry.Register<DestroyObjectAction>("Utils.Triggers.Actions.DestroyObjectAction");
        registry.Register<DestroyObjectsAction>("Utils.Triggers.Actions.DestroyObjectsAction");
        registry.Register<HitPauseAction>("Utils.Triggers.Actions.HitPauseAction");
        registry.Register<OnceAction>("Utils.Triggers.Actions.OnceAction");
        // A second PlaySoundAction, from the sound module, is registered further down. The strings
        // differ in their path, so both can be listed, but the bare class name does not tell them
        // apart.
        registry.Register<PlaySoundAction>("Utils.Triggers.Actions.PlaySoundAction");
        registry.Register<QueueAnimationAction>("Utils.Triggers.Actions.QueueAnimationAction");
        registry.Register<RandomChanceAction>("Utils.Triggers.Actions.RandomChanceAction");
        registry.Register<RandomPositionAction>("Utils.Triggers.Actions.RandomPositionAction");
        registry.Register<RandomSampleAction>("Utils.Triggers.Actions.RandomSampleAction");
        registry.Register<SendInspectorEventAction>("Utils.Triggers.Actions.SendInspectorEventAction");
        registry.Register<SeriesAction>("Utils.Triggers.Actions.SeriesAction");
        registry.Register<SetActiveAction>("Utils.Triggers.Actions.SetActiveAction");
        registry.Register<ShiftSplitterAction>("Utils.Triggers.Actions.ShiftSplitterAction");
        registry.Register<SpawnTemplateAction>("Utils.Triggers.Actions.SpawnTemplateAction");
        registry.Register<ToggleAction>("Utils.Triggers.Actions.ToggleAction");

        using namespace Utils::TriggerAction;
        using namespace Utils::TriggerAction::Triggers;
        // Base, Mono and Physical are namespaces inside Utils::TriggerAction::Triggers and can be
        // used without a prefix because that namespace is open.
        registry.Register<Base::MonoTrigger>("Utils.TriggerAction.Triggers.Base.MonoTrigger");
        registry.Register<Mono::StartMonoTrigger>("Utils.TriggerAction.Triggers.Mono.StartMonoTrigger");
        registry.Register<Mono::UpdateMonoTrigger>("Utils.TriggerAction.Triggers.Mono.UpdateMonoTrigger");
        // Mode is an enum nested in ButtonMonoTrigger, so it takes the plus sign too, and it is
        // registered ahead of the class that holds it.
        registry.Enum<Mono::ButtonMonoTrigger::Mode>("Utils.TriggerAction.Triggers.Mono.ButtonMonoTrigger+Mode");
        registry.Register<Mono::ButtonMonoTrigger>("Utils.TriggerAction.Triggers.Mono.ButtonMonoTrigger");
        // TriggerGroup sits directly in Utils::TriggerAction, one level above the triggers, which
        // is why both namespaces are opened.
        registry.Register<TriggerGroup>("Utils.TriggerAction.TriggerGroup");

        using namespace Physical::Conditions;
        // The conditions form a chain of two steps: ColliderTagCondition and NotFirstTimeCondition
        // name PhysicalCondition, which in turn names ICondition. The entries follow that order
        // from the root down.
        registry.Class<Misc::Conditions::ICondition>("Misc.Conditions.ICondition");
        registry.Class<PhysicalCondition>("Utils.TriggerAction.Triggers.Physical.Conditions.PhysicalCondition")
            .Base<Misc::Conditions::ICondition>();
        registry.Register<ColliderTagCondition>("Utils.TriggerAction.Triggers.Physical.Conditions.ColliderTagCondition")
            .Base<PhysicalCondition>();
        registry
            .Register<NotFirstTimeCondition>("Utils.TriggerAction.Triggers.Physical.Conditions.NotFirstTimeCondition")
            .Base<PhysicalCondition>();
        // The two types from Abstract come ahead of the enter, exit and stay triggers, though no
        // Base call ties them together here.
        registry.Register<Physical::Abstract::PhysicalTrigger>(
            "Utils.TriggerAction.Triggers.Physical.Abstract.PhysicalTrigger");
        registry.Register<Physical::Abstract::ColliderTriggerTrigger>(
            "Utils.TriggerAction.Triggers.Physical.Abstract.ColliderTriggerTrigger");
        registry.Register<Physical::ColliderTrigger::ColliderTriggerEnterTrigger>(
            "Utils.TriggerAction.Triggers.Physical.ColliderTrigger.ColliderTriggerEnterTrigger");
        registry.Register<Physical::ColliderTrigger::ColliderTriggerExitTrigger>(
            "Utils.TriggerAction.Triggers.Physical.ColliderTrigger.ColliderTriggerExitTrigger");
        registry.Register<Physical::ColliderTrigger::ColliderTriggerStayTrigger>(
            "Utils.TriggerAction.Triggers.Physical.ColliderTrigger.ColliderTriggerStayTrigger");
        // Collision has the same trio of enter, exit and stay as the collider triggers, with
        // CollisionTrigger registered ahead of them.
        registry.Register<Physical::Collision::CollisionTrigger>(
            "Utils.TriggerAction.Triggers.Physical.Collision.CollisionTrigger");
        registry.Register<Physical::Collision::CollisionEnterTrigger>(
            "Utils.TriggerAction.Triggers.Physical.Collision.CollisionEnterTrigger");
        registry.Register<Physical::Collision::CollisionExitTrigger>(
            "Utils.TriggerAction.Triggers.Physical.Collision.CollisionExitTrigger");
        registry.Register<Physical::Collision::CollisionStayTrigger>(
            "Utils.TriggerAction.Triggers.Physical.Collision.CollisionStayTrigger");
        registry.Register<Physical::Casts::BoxTrigger>("Utils.TriggerAction.Triggers.Physical.Casts.BoxTrigger");
    }
    {
        namespace Sound = Keelhart::Modules::Sound::Runtime;
        // Sound is an alias for the long namespace and lasts only to the end of this block. Unlike
        // a using directive it brings in no bare names, so each type below keeps its Sound prefix.
        registry.Register<Sound::Configuration::SoundEntry>("Keelhart.Modules.Sound.Runtime.Configuration.SoundEntry");
        registry.Register<Sound::Configuration::SoundConfig>(
            "Keelhart.Modules.Sound.Runtime.Configuration.SoundConfig");
        // SoundFactory and SoundPool both name this interface as their base, so either can stand
        // where an ISoundFactory is wanted.
        registry.Class<Sound::Core::Factory::ISoundFactory>(
            "Keelhart.Modules.Sound.Runtime.Core.Factory.ISoundFactory");
        registry.Class<Sound::Core::Factory::SoundFactory>("Keelhart.Modules.Sound.Runtime.Core.Factory.SoundFactory")
            .Base<Sound::Core::Factory::ISoundFactory>();
        registry.Class<Sound::Core::Factory::SoundPool>("Keelhart.Modules.Sound.Runtime.Core.Factory.SoundPool")
            .Base<Sound::Core::Factory::ISoundFactory>();
        registry.Register<Sound::Core::SoundFx>("Keelhart.Modules.Sound.Runtime.Core.SoundFx");
        registry.Register<Sound::Core::SoundSystem>("Keelhart.Modules.Sound.Runtime.Core.SoundSystem");
        registry.Register<Sound::Background::BackgroundMusic>(
            "Keelhart.Modules.Sound.Runtime.Background.BackgroundMusic");
        // This entry must stay after the trigger block, where ActionBase is registered.
        registry.Register<Sound::Utils::PlaySoundAction>("Keelhart.Modules.Sound.Runtime.Utils.PlaySoundAction");
    }
    {
        namespace Toolkit = Halvek::Toolkit::StateMachines::Runtime::Core;
        using namespace Keelhart::Modules::StateMachines::Runtime;
        // The path is spelled out in full because a global Core namespace is visible here as well.
        // A bare Core would match both that one and the Core of the state machine namespace opened
        // above.
        registry.Class<Keelhart::Modules::StateMachines::Runtime::Core::Interfaces::IStateTransitionCondition>(
            "Keelhart.Modules.StateMachines.Runtime.Core.Interfaces.IStateTransitionCondition");
        // StateTransition and State come from the toolkit namespace behind the alias, while the
        // behaviours below come from the namespace opened for the block.
        registry.Register<Toolkit::StateTransition>("Halvek.Toolkit.StateMachines.Runtime.Core.StateTransition");
        registry.Register<Toolkit::State>("Halvek.Toolkit.StateMachines.Runtime.Core.State");
        // Mono here is the state machine module's namespace, not the one used for the triggers.
        registry.Register<Mono::StateBehaviorBase>("Keelhart.Modules.StateMachines.Runtime.Mono.StateBehaviorBase");
        registry.Register<Mono::StateBehavior>("Keelhart.Modules.StateMachines.Runtime.Mono.StateBehavior");
        registry.Register<Mono::StateMachineBehaviour>(
            "Keelhart.Modules.StateMachines.Runtime.Mono.StateMachineBehaviour");
        registry.Register<Mono::StateMachineInitialization>(
            "Keelhart.Modules.StateMachines.Runtime.Mono.StateMachineInitialization");
    }
    // The two bus types stand outside any block, so no namespace is open and both are written in
    // full. The Engine in the second path is nested inside Bus and is not the top-level Engine of
    // the registry.
    registry.Enum<EventSystem::Runtime::Bus::Enums::HandlerPriority>("EventSystem.Runtime.Bus.Enums.HandlerPriority");
    registry.Register<EventSystem::Runtime::Bus::Engine::BehaviourProxy>(
        "EventSystem.Runtime.Bus.Engine.BehaviourProxy");
    {
        using namespace Keelhart::Modules::Saving::Runtime;
        // The name comes from a constant of the class instead of a literal, so a change of
        // FullName reaches this entry without an edit here.
        registry.Class<Data::StateDictionary>(Data::StateDictionary::FullName);
        registry.Register<Data::TransformData>("Keelhart.Modules.Saving.Runtime.Data.TransformData");
        registry.Register<Data::TransformNode>("Keelhart.Modules.Saving.Runtime.Data.TransformNode");
        registry.Register<Data::TransformDataContainer>("Keelhart.Modules.Saving.Runtime.Data.TransformDataContainer");
        // With the saving namespace open again, Mono and Data mean the ones of the saving module.
        registry.Register<Mono::SaveableEntity>("Keelhart.Modules.Saving.Runtime.Mono.SaveableEntity");
        registry.Register<Mono::SaveNode>("Keelhart.Modules.Saving.Runtime.Mono.SaveNode");
        // This string and the two after it have a Transform part that the C++ path lacks:
        // Mono::PathSaver is registered as Mono.Transform.PathSaver.
        registry.Register<Mono::SaveableTransform>("Keelhart.Modules.Saving.Runtime.Mono.Transform.SaveableTransform");
        registry.Register<Mono::PathSaver>("Keelhart.Modules.Saving.Runtime.Mono.Transform.PathSaver");
        registry.Register<Mono::TransformRecorder>("Keelhart.Modules.Saving.Runtime.Mono.Transform.TransformRecorder");
        using namespace Keelhart::Modules::Vibration;
        // Runtime is now the one inside the vibration namespace. The saving directive earlier in
        // the block opened the contents of its own Runtime, not that name, so the two do not
        // clash.
        registry.Enum<Runtime::VibrationType>("Keelhart.Modules.Vibration.Runtime.VibrationType");
        registry.Class<Runtime::IVibrationService>("Keelhart.Modules.Vibration.Runtime.IVibrationService");
        using Integrations::Haptics::HapticsVibrationService;
        // Both vibration services name IVibrationService as their base and list three fields here,
        // one each for light, medium and hard.
        registry
            .Class<HapticsVibrationService>("Keelhart.Modules.Vibration.Integrations.Haptics.HapticsVibrationService")
            .Base<Runtime::IVibrationService>()
            .Field("_light", &HapticsVibrationService::_light)
            .Field("_medium", &HapticsVibrationService::_medium)
            .Field("_hard", &HapticsVibrationService::_hard);
        using Integrations::SimpleVibrations::SimpleVibrationService;
        // The field names differ from those of the haptics service: these end in Duration, so a
        // name bound for one service does not fit the other.
        registry
            .Class<SimpleVibrationService>(
                "Keelhart.Modules.Vibration.Integrations.SimpleVibrations.SimpleVibrationService")
            .Base<Runtime::IVibrationService>()
            .Field("_lightDuration", &SimpleVibrationService::_lightDuration)
            .Field("_mediumDuration", &SimpleVibrationService::_mediumDuration)
            .Field("_hardDuration", &SimpleVibrationService::_hardDuration);
        registry.Register<Runtime::VibrationConfig>("Keelhart.Modules.Vibration.Runtime.VibrationConfig");
        // The text name has no dotted path, unlike the literal type names above it.
        registry.Register<PushNotifications>("PushNotifications");
    }
}

} // namespace Tidewall
