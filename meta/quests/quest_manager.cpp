/*
 * Keeps the handed-out quests in memory, moves their clocks forward and mirrors the list to the
 * save as a count plus numbered records. Access goes through QuestsData, which loads on first use,
 * so callers need no separate load step. Ticks live in two places, on the saved record and on the
 * asset's lifetime that does the counting: loading copies them to the asset, and ticking copies
 * the current time back. Event handlers may change the list, so removal finds its entry again by
 * pointer after they have run.
 */
#include "meta/quests/quest_manager.h"

#include "engine/log.h"
#include "services/save/save_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Core::Meta::Quests {

using ::Keelhart::Modules::Saving::Runtime::SaveManager;

namespace {
std::string RecordKey(int position)
{
    return QuestManager::QUESTS_KEY + std::to_string(position);
}

void CopyTicksToLifeTime(QuestData& data)
{
    Quest* quest = data.Scriptable();
    if (auto* counted = quest ? quest->GetCountedLifeTime() : nullptr) {
        // Must happen before the first Tick after loading, which would otherwise write the asset's
        // own CurrentTicks over the saved Time.
        counted->StartTicks = data.StartTime;
        counted->CurrentTicks = data.Time;
    }
}
} // namespace

std::vector<QuestDataPtr>& QuestManager::QuestsData()
{
    // Tests the flag and not emptiness, because a list whose quests are all gone must not be
    // loaded again.
    if (!_loaded) LoadQuests();
    return _questsData;
}

void QuestManager::SetQuestsData(std::vector<QuestDataPtr> value)
{
    _questsData = std::move(value);
    // Without this the next QuestsData call would replace the given list with the saved one.
    _loaded = true;
}

void QuestManager::LoadQuests()
{
    int count = SaveManager::Load(QUESTS_COUNT_KEY, 0);
    if (count < 0 || count > MaxStoredQuests) {
        ::Engine::Log::Warning("\"" + std::string(QUESTS_COUNT_KEY) + "\" holds " + std::to_string(count) +
                               "; reading at most " + std::to_string(MaxStoredQuests) + " quests");
        count = std::clamp(count, 0, MaxStoredQuests);
    }
    std::vector<QuestDataPtr> loaded;
    loaded.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string key = RecordKey(i);
        // Skipped records close the gap: if 1 is missing from 0, 1 and 2, record 2 moves to
        // position 1 and is stored there by the next full save.
        if (!SaveManager::HasKey(key)) continue;
        auto data = std::make_shared<QuestData>(SaveManager::Load(key, QuestData{}));
        if (data->Scriptable() == nullptr) continue;
        CopyTicksToLifeTime(*data);
        loaded.push_back(std::move(data));
    }
    // The list is built aside and put in place last, so an exception while reading leaves the old
    // one untouched.
    _questsData = std::move(loaded);
    _loaded = true;
}

void QuestManager::SaveRecord(int position)
{
    SaveManager::Save(RecordKey(position), *_questsData[static_cast<size_t>(position)]);
}

void QuestManager::SaveQuestsData()
{
    // Forces the load first; otherwise a save before any other access would write a count of 0
    // over the stored quests.
    QuestsData();
    // Records past a shrunken count are not deleted here, but loading stops at the count and does
    // not reach them.
    SaveManager::Save(QUESTS_COUNT_KEY, static_cast<int>(_questsData.size()));
    for (size_t i = 0; i < _questsData.size(); ++i)
        SaveRecord(static_cast<int>(i));
}

QuestDataPtr QuestManager::GiveQuest(Quest* quest)
{
    if (quest == nullptr) throw std::invalid_argument("quest is null");
    uint64_t ticks = 0;
    if (auto* counted = quest->GetCountedLifeTime()) {
        ticks = counted->InitStartTime();
        counted->StartTicks = ticks;
        counted->CurrentTicks = ticks;
    }
    auto data = std::make_shared<QuestData>(quest, ticks);
    // Goes through QuestsData so that stored quests are loaded before the new one is appended; its
    // position is then size - 1.
    QuestsData().push_back(data);
    SaveManager::Save(QUESTS_COUNT_KEY, static_cast<int>(_questsData.size()));
    SaveRecord(static_cast<int>(_questsData.size()) - 1);
    // Raised after saving, so handlers find the quest already in the list and in the save.
    QuestReceived.Invoke(data);
    AnyQuestDataChanged.Invoke();
    return data;
}

void QuestManager::Tick(float dt)
{
    if (_questIndexesForRemove.capacity() == 0) _questIndexesForRemove.reserve(10);
    _questIndexesForRemove.clear();
    // Handlers of CompletionTimeOut may touch the list: walk a copy.
    const std::vector<QuestDataPtr> records = QuestsData();
    for (size_t i = 0; i < records.size(); ++i) {
        const QuestDataPtr& data = records[i];
        Quest* quest = data->Scriptable();
        if (quest == nullptr || !quest->LifeTime) continue;
        if (auto* counted = quest->GetCountedLifeTime()) {
            counted->Tick(dt);
            data->Time = counted->CurrentTicks;
        }
        if (quest->LifeTime->Progress() >= 1.0f) {
            _questIndexesForRemove.push_back(static_cast<int>(i));
            // The expired quest is still in the list while handlers run, and the index is its
            // position when this tick began.
            CompletionTimeOut.Invoke(data, static_cast<int>(i));
        }
    }
    // Highest first, each record once, found again by identity in case a handler moved it.
    for (auto it = _questIndexesForRemove.rbegin(); it != _questIndexesForRemove.rend(); ++it) {
        const QuestDataPtr& data = records[static_cast<size_t>(*it)];
        auto found = std::find(_questsData.begin(), _questsData.end(), data);
        if (found != _questsData.end()) _questsData.erase(found);
    }
    if (IsAutoSave) SaveQuestsData();
    // Raised on each tick, even when nothing expired, so listeners can follow the running time.
    AnyQuestDataChanged.Invoke();
}

void QuestManager::RemoveQuest(const QuestDataPtr& data)
{
    std::vector<QuestDataPtr>& list = QuestsData();
    auto found = std::find(list.begin(), list.end(), data);
    if (found == list.end()) return;
    QuestDataPtr kept = data; // the caller's reference may be the list's own entry
    const int index = static_cast<int>(found - list.begin());
    QuestRemoved.Invoke(kept, index);
    // A handler may have changed the list and invalidated the iterator, or removed the entry
    // itself.
    found = std::find(list.begin(), list.end(), kept);
    if (found != list.end()) list.erase(found);
    AnyQuestDataChanged.Invoke();
    // Saved last, so changes made by the handlers of both events are included.
    if (IsAutoSave) SaveQuestsData();
}

bool QuestManager::Contains(const QuestDataPtr& data)
{
    if (!data) return false;
    const std::vector<QuestDataPtr>& list = QuestsData();
    // Compares pointers, not contents: two records of the same quest asset are different entries.
    return std::find(list.begin(), list.end(), data) != list.end();
}

void QuestManager::Reset()
{
    _questsData.clear();
    // The save is left alone, so the next access reads the quests from it again.
    _loaded = false;
    _questIndexesForRemove = {};
    IsAutoSave = true;
    CompletionTimeOut = {};
    QuestReceived = {};
    QuestRemoved = {};
    AnyQuestDataChanged = {};
}

} // namespace Core::Meta::Quests
