#include "meta/register_meta_types.h"

#include "engine/static_state.h"
#include "engine/types/type_registry.h"
#include "meta/quests/quest.h"
#include "meta/quests/quest_data.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quests_config.h"
#include "meta/quests/quests_updater.h"

namespace Tidewall {

void RegisterMetaTypes(Engine::TypeRegistry& registry)
{
    static_cast<void>(registry);

    {
        using namespace Keelhart::Meta::Runtime::Quests;
        Engine::StaticState::Register("QuestManager", [] { Core::Meta::Quests::QuestManager::Reset(); });
        Engine::StaticState::Register("QuestsUpdater",
                                      [] { Core::Meta::Quests::QuestsUpdater::IsQuestsEnabled = [] { return true; }; });
        registry.Class<ICompleteType>("Keelhart.Meta.Runtime.Quests.ICompleteType");
        registry.Register<CompletionTypes::GetScore>("Keelhart.Meta.Runtime.Quests.CompletionTypes.GetScore")
            .Base<ICompleteType>();
        registry.Register<CompletionTypes::MaxScore>("Keelhart.Meta.Runtime.Quests.CompletionTypes.MaxScore")
            .Base<ICompleteType>();
        registry.Class<ILifeTime>("Keelhart.Meta.Runtime.Quests.ILifeTime");
        registry.Register<LifeTimeTypes::Infinity>("Keelhart.Meta.Runtime.Quests.LifeTimeTypes.Infinity")
            .Base<ILifeTime>();
        registry.Register<LifeTimeTypes::CountedLifeTime>("Keelhart.Meta.Runtime.Quests.LifeTimeTypes.CountedLifeTime")
            .Base<ILifeTime>();
        registry.Register<LifeTimeTypes::RealTime>("Keelhart.Meta.Runtime.Quests.LifeTimeTypes.RealTime")
            .Base<LifeTimeTypes::CountedLifeTime>();
        registry.Register<LifeTimeTypes::InGameTime>("Keelhart.Meta.Runtime.Quests.LifeTimeTypes.InGameTime")
            .Base<LifeTimeTypes::CountedLifeTime>();
        registry.Register<Quest>("Keelhart.Meta.Runtime.Quests.Quest");
        using Keelhart::Modules::Meta::Runtime::Quests::Configuration::QuestsConfig;
        registry.Register<QuestsConfig::QuestsTypeInfo>(
            "Keelhart.Modules.Meta.Runtime.Quests.Configuration.QuestsConfig+QuestsTypeInfo");
        registry.Register<QuestsConfig>("Keelhart.Modules.Meta.Runtime.Quests.Configuration.QuestsConfig");
        registry.Register<Core::Meta::Quests::QuestData>("Core.Meta.Quests.QuestData");
        registry.Register<Core::Meta::Quests::QuestsUpdater>("Core.Meta.Quests.QuestsUpdater");
    }
}

} // namespace Tidewall
