// quest_data.h: one handed-out quest, as it is stored under "Quests." + its position.
//
//   {"ScriptableName": "KillEnemies", "StartData": {...statistic at hand-out...},
//    "StartTime": 0, "Time": 120000000}
//
// - The asset is found by name in QuestsConfig's folder. A name that could reach anything else
//   (empty, a separator, "." or "..") finds no asset.
// - Progress, Value and StartValue apply the asset's completion kind to (StartData, the statistic
//   now); without an asset or a completion kind they read 0.
// Sections: QuestData
#pragma once

#include "engine/date_time.h"
#include "meta/quests/quest.h"

#include <cstdint>
#include <string>

namespace Core::Meta::Quests {

using ::Core::Meta::Analytics::VariableData;
using ::Keelhart::Meta::Runtime::Quests::Quest;

class QuestData {
public:
    std::string ScriptableName;
    VariableData StartData;
    uint64_t StartTime = 0;
    uint64_t Time = 0;

    QuestData() = default;
    /// Snapshots the quest's statistic now; Time = startTime.
    QuestData(Quest* quest, uint64_t startTime);
    QuestData(Quest* quest, uint64_t startTime, uint64_t currentTime);
    QuestData(Quest* quest, uint64_t startTime, uint64_t currentTime, VariableData startData);

    /// The asset, loaded by ScriptableName on first use; null when it cannot be found.
    Quest* Scriptable();
    /// Sets the asset and ScriptableName with it.
    void SetScriptable(Quest* quest);

    float Progress();
    float Value();
    float StartValue();
    /// StartValue + the completion kind's target.
    float EndValue();
    bool IsCompleted() { return Progress() >= 1.0f; }
    /// The time left of a counted lifetime; false for none or Infinity.
    bool TryGetRemainingTime(::Engine::TimeSpan& time);

    /// Whether `name` can only name an asset directly inside the quests folder.
    static bool IsPlainAssetName(const std::string& name);

    static void Bind(::Engine::TypeBuilder<QuestData>& type);

private:
    VariableData CurrentData();

    ::Engine::Ref<Quest> _scriptable;
};

} // namespace Core::Meta::Quests
