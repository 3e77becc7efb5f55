// quest_manager.h: the handed-out quests, loaded from and written to the save system.
//
//   QuestManager::GiveQuest(quest);          // saved at once, QuestReceived, AnyQuestDataChanged
//   QuestManager::Tick(0.9f);                // lifetimes advance; expired quests go (CompletionTimeOut)
//   QuestManager::RemoveQuest(data);         // QuestRemoved, AnyQuestDataChanged, saved
//
// - "Quests.Count" holds the number of records, "Quests." + position each record. Loading bounds
//   the count to 0..MaxStoredQuests and skips records that cannot be read or whose asset is gone.
// - Records are shared: the list, the events and the rows hold the same QuestData, so a row can
//   tell whether its quest is still handed out (Contains).
// - A quest's completion does not remove it; the end of its lifetime or a collection does.
// - Main thread only. Reset() forgets the list and every handler (tests, a restart).
// Sections: QuestManager
#pragma once

#include "engine/event.h"
#include "meta/quests/quest_data.h"

#include <memory>
#include <vector>

namespace Core::Meta::Quests {

using QuestDataPtr = std::shared_ptr<QuestData>;

class QuestManager {
public:
    static constexpr const char* QUESTS_COUNT_KEY = "Quests.Count";
    static constexpr const char* QUESTS_KEY = "Quests.";
    /// More stored records than this are not read (a damaged count).
    static constexpr int MaxStoredQuests = 1000;

    static inline ::Engine::Event<const QuestDataPtr&, int> CompletionTimeOut;
    static inline ::Engine::Event<const QuestDataPtr&> QuestReceived;
    static inline ::Engine::Event<const QuestDataPtr&, int> QuestRemoved;
    static inline ::Engine::Event<> AnyQuestDataChanged;

    /// Whether ticks and removals write the list (GiveQuest always does).
    static inline bool IsAutoSave = true;

    /// The handed-out quests in the order given; loaded on first use.
    static std::vector<QuestDataPtr>& QuestsData();
    static void SetQuestsData(std::vector<QuestDataPtr> value);

    static void LoadQuests();
    static void SaveQuestsData();
    /// Throws std::invalid_argument "quest is null" without a quest.
    static QuestDataPtr GiveQuest(Quest* quest);
    /// `dt` in seconds.
    static void Tick(float dt);
    /// Does nothing for a record that is not handed out.
    static void RemoveQuest(const QuestDataPtr& data);
    static bool Contains(const QuestDataPtr& data);

    static void Reset();

private:
    static void SaveRecord(int position);

    static inline std::vector<QuestDataPtr> _questsData;
    static inline bool _loaded = false;
    static inline std::vector<int> _questIndexesForRemove;
};

} // namespace Core::Meta::Quests
