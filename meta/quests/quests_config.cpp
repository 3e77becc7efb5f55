/*
 * Answers whether a quest belongs to a pool, and registers the fields of the pools and of the
 * config that holds them.
 */
#include "meta/quests/quests_config.h"

#include <algorithm>

namespace Keelhart::Modules::Meta::Runtime::Quests::Configuration {

bool QuestsConfig::QuestsTypeInfo::Contains(const ::Keelhart::Meta::Runtime::Quests::Quest* quest) const
{
    // Must come before the search, where an empty pool entry would otherwise match a null quest.
    if (quest == nullptr) return false;
    return std::any_of(Quests.begin(), Quests.end(), [quest](const auto& entry) { return entry.Get() == quest; });
}

void QuestsConfig::QuestsTypeInfo::Bind(::Engine::TypeBuilder<QuestsTypeInfo>& type)
{
    type.Field("Quests", &QuestsTypeInfo::Quests);
    type.Field("RefusedTimeSeconds", &QuestsTypeInfo::RefusedTimeSeconds);
    type.Field("AddedQuestCount", &QuestsTypeInfo::AddedQuestCount);
}

void QuestsConfig::Bind(::Engine::TypeBuilder<QuestsConfig>& type)
{
    type.Field("DailyQuests", &QuestsConfig::DailyQuests);
    type.Field("WeeklyQuests", &QuestsConfig::WeeklyQuests);
    type.Field("UpdateQuestsTime", &QuestsConfig::UpdateQuestsTime);
    // QuestData adds "/" and the asset name, so "Quests" and "KillEnemies" give
    // "Quests/KillEnemies"; the path needs no trailing slash.
    type.Field("ScriptablesResourcesPath", &QuestsConfig::ScriptablesResourcesPath);
}

} // namespace Keelhart::Modules::Meta::Runtime::Quests::Configuration
