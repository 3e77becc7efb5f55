// quests_config.h: the quest pools and the ticker's period (Configs/QuestsConfig).
#pragma once

#include "core/configuration/object_config.h"
#include "meta/quests/quest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Keelhart::Modules::Meta::Runtime::Quests::Configuration {

class QuestsConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<QuestsConfig> {
    ENG_OBJECT(QuestsConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<QuestsConfig>)
public:
    /// One pool: its quests, its refresh period and how many quests a refresh hands out.
    struct QuestsTypeInfo {
        std::vector<::Engine::Ref<::Keelhart::Meta::Runtime::Quests::Quest>> Quests;
        uint32_t RefusedTimeSeconds = 86400;
        uint32_t AddedQuestCount = 0;

        /// Whether `quest` is one of the pool's quests.
        bool Contains(const ::Keelhart::Meta::Runtime::Quests::Quest* quest) const;

        static void Bind(::Engine::TypeBuilder<QuestsTypeInfo>& type);
    };

    QuestsTypeInfo DailyQuests;
    QuestsTypeInfo WeeklyQuests;
    /// Seconds of game time between two ticks of the quests.
    float UpdateQuestsTime = 0.9f;
    /// The resource folder of the quest assets.
    std::string ScriptablesResourcesPath = "Quests";

    static void Bind(::Engine::TypeBuilder<QuestsConfig>& type);
};

} // namespace Keelhart::Modules::Meta::Runtime::Quests::Configuration
