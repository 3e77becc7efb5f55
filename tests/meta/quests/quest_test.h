// quest_test.h: GameTest with quest assets of its own under "TestQuests/" and a QuestsConfig
// reading them.
#pragma once

#include "meta/quests/quest_manager.h"
#include "meta/quests/quests_config.h"
#include "services/analytics/variable_tracker.h"

#include <string>

#include "support/game_test.h"

class QuestTest : public GameTest {
protected:
    using Quest = Keelhart::Meta::Runtime::Quests::Quest;
    using QuestManager = Core::Meta::Quests::QuestManager;
    using QuestDataPtr = Core::Meta::Quests::QuestDataPtr;

    static constexpr const char* Stat = "Test Kills";

    void SetUp() override
    {
        GameTest::SetUp();
        WriteConfig("", "");
    }

    /// QuestsConfig over "TestQuests" with the two pools' JSON bodies (empty: no pool).
    void WriteConfig(const std::string& daily, const std::string& weekly, float updateTime = 0.9f)
    {
        WriteAsset("Configs/QuestsConfig",
                   R"({"$type": "Keelhart.Modules.Meta.Runtime.Quests.Configuration.QuestsConfig",
                       "ScriptablesResourcesPath": "TestQuests", "UpdateQuestsTime": )" +
                       std::to_string(updateTime) + (daily.empty() ? "" : R"(, "DailyQuests": )" + daily) +
                       (weekly.empty() ? "" : R"(, "WeeklyQuests": )" + weekly) + "}");
    }

    /// A GetScore quest on Stat with `target`, and the lifetime JSON given (null: none).
    void WriteQuest(const std::string& name, float target, const std::string& lifeTime,
                    const std::string& completion = {}, const std::string& reward = "null")
    {
        std::string kind =
            completion.empty()
                ? R"({"$type": "Keelhart.Meta.Runtime.Quests.CompletionTypes.GetScore", "_targetScore": )" +
                      std::to_string(target) + "}"
                : completion;
        WriteAsset("TestQuests/" + name, R"({"$type": "Keelhart.Meta.Runtime.Quests.Quest", "HeaderName": ")" + name +
                                             R"(", "CompletionType": )" + kind + R"(, "AttachedVariable": {"Key": ")" +
                                             Stat + R"("}, "Reward": )" + reward + R"(, "LifeTime": )" + lifeTime +
                                             "}");
    }
    static std::string InGame(int seconds)
    {
        return R"({"$type": "Keelhart.Meta.Runtime.Quests.LifeTimeTypes.InGameTime", "Seconds": )" +
               std::to_string(seconds) + "}";
    }
    static std::string Real(int seconds)
    {
        return R"({"$type": "Keelhart.Meta.Runtime.Quests.LifeTimeTypes.RealTime", "Seconds": )" +
               std::to_string(seconds) + "}";
    }
    static constexpr const char* Forever = R"({"$type": "Keelhart.Meta.Runtime.Quests.LifeTimeTypes.Infinity"})";

    static Quest* Load(const std::string& name) { return Engine::Resources::Load<Quest>("TestQuests/" + name); }

    /// The asset names of the handed-out quests, in order.
    static std::string Names()
    {
        std::string names;
        for (const auto& data : QuestManager::QuestsData())
            names += (names.empty() ? "" : " ") + data->ScriptableName;
        return names;
    }

    /// Forgets the list in memory, as a restart does (the store keeps it).
    static void Restart()
    {
        QuestManager::SetQuestsData({});
        QuestManager::Reset();
    }
};
