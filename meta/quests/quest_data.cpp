/*
 * Ties a saved quest record to its asset and computes the figures read from it. The asset
 * reference is a cache that Scriptable fills from the saved name, and the progress and value
 * readings go through it, take a fresh snapshot and hand it to the completion kind with StartData.
 * Remaining time takes another path: it comes from the asset's lifetime object, not from this
 * record's own ticks.
 */
#include "meta/quests/quest_data.h"

#include "engine/resources/resources.h"
#include "meta/quests/quests_config.h"

namespace Core::Meta::Quests {

using ::Keelhart::Modules::Meta::Runtime::Quests::Configuration::QuestsConfig;

QuestData::QuestData(Quest* quest, uint64_t startTime) : QuestData(quest, startTime, startTime) {}

// A null quest is accepted: the snapshot is then a default one and ScriptableName stays empty.
QuestData::QuestData(Quest* quest, uint64_t startTime, uint64_t currentTime)
    : QuestData(quest, startTime, currentTime, quest ? quest->AttachedVariable.GetData() : VariableData{})
{
}

QuestData::QuestData(Quest* quest, uint64_t startTime, uint64_t currentTime, VariableData startData)
    : StartData(std::move(startData)), StartTime(startTime), Time(currentTime)
{
    SetScriptable(quest);
}

bool QuestData::IsPlainAssetName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return false;
    // The name is joined into a resource path, so both kinds of slash are refused, as is a null
    // character, where a C string would end. "a..b" passes, since dots are refused only as the
    // whole name.
    return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

Quest* QuestData::Scriptable()
{
    // A found asset is kept, but a failed lookup is not remembered and is tried again on the next
    // call.
    if (!_scriptable && IsPlainAssetName(ScriptableName)) {
        const std::string folder = QuestsConfig::Instance()->ScriptablesResourcesPath;
        _scriptable = ::Engine::Ref<Quest>(::Engine::Resources::Load<Quest>(folder + "/" + ScriptableName));
    }
    return _scriptable.Get();
}

void QuestData::SetScriptable(Quest* quest)
{
    _scriptable = ::Engine::Ref<Quest>(quest);
    // Passing null drops the reference but keeps the name, so the next Scriptable call looks that
    // name up again.
    if (quest != nullptr) ScriptableName = quest->GetName();
}

VariableData QuestData::CurrentData()
{
    Quest* quest = Scriptable();
    return quest ? quest->AttachedVariable.GetData() : VariableData{};
}

float QuestData::Progress()
{
    Quest* quest = Scriptable();
    if (quest == nullptr || !quest->CompletionType) return 0.0f;
    return quest->CompletionType->Progress(StartData, CurrentData());
}

float QuestData::Value()
{
    Quest* quest = Scriptable();
    if (quest == nullptr || !quest->CompletionType) return 0.0f;
    return quest->CompletionType->Value(StartData, CurrentData());
}

float QuestData::StartValue()
{
    Quest* quest = Scriptable();
    if (quest == nullptr || !quest->CompletionType) return 0.0f;
    return quest->CompletionType->StartValue(StartData, CurrentData());
}

float QuestData::EndValue()
{
    Quest* quest = Scriptable();
    if (quest == nullptr || !quest->CompletionType) return 0.0f;
    // Value is already counted from StartValue: with a start of 50, a target of 10 and a Value of
    // 7, the quest stands at 57 of 60.
    return StartValue() + quest->CompletionType->TargetScore();
}

bool QuestData::TryGetRemainingTime(::Engine::TimeSpan& time)
{
    Quest* quest = Scriptable();
    auto* counted = quest ? quest->GetCountedLifeTime() : nullptr;
    if (counted == nullptr) return false;
    time = ::Engine::TimeSpan(static_cast<int64_t>(counted->RemainingTicks()));
    return true;
}

void QuestData::Bind(::Engine::TypeBuilder<QuestData>& type)
{
    type.Field("ScriptableName", &QuestData::ScriptableName);
    type.Field("StartData", &QuestData::StartData);
    type.Field("StartTime", &QuestData::StartTime);
    type.Field("Time", &QuestData::Time);
}

} // namespace Core::Meta::Quests
