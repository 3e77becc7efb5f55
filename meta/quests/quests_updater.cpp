/*
 * Drives the quests from game time: CreateUpdater puts the component on a lasting object, enabling
 * it starts the UpdateQuests routine, and the routine calls QuestManager::Tick after every wait.
 */
#include "meta/quests/quests_updater.h"

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "meta/core/meta_game_config.h"
#include "meta/quests/quest_manager.h"

namespace Core::Meta::Quests {

using ::Keelhart::Modules::Meta::Runtime::Quests::Configuration::QuestsConfig;

QuestsConfig& QuestsUpdater::Config()
{
    return *QuestsConfig::Instance();
}

void QuestsUpdater::CreateUpdater()
{
    if (!::Core::Meta::MetaGameConfig::Instance()->EnableQuests()) return;
    ::Engine::SceneObject& object = ::Engine::SceneObject::Create(ObjectName);
    object.AddComponent<QuestsUpdater>();
    ::Engine::SceneManager::KeepAcrossLoads(object);
}

void QuestsUpdater::OnEnabled()
{
    StartRoutine(UpdateQuests());
}

::Engine::Routine QuestsUpdater::UpdateQuests()
{
    double remembered = 0.0;
    while (true) {
        co_await ::Engine::WaitSeconds(Config().UpdateQuestsTime);
        const double now = ::Engine::Time::GameTimeDouble();
        // The subtraction is done in double and only the difference becomes a float, so precision
        // holds when the clock reads high.
        QuestManager::Tick(static_cast<float>(now - remembered));
        remembered = now;
    }
}

} // namespace Core::Meta::Quests
