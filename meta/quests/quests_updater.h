// quests_updater.h: the persistent "Quests Updater" that ticks the quests.
//
// - CreateUpdater is a start-up hook (before the first scene loads): with quests enabled in
//   MetaGameConfig it makes the object "Quests Updater", kept across scene loads; otherwise quests
//   never tick.
// - Enabled, it waits QuestsConfig's UpdateQuestsTime of game time (read again before each wait)
//   and ticks the quests with the game time passed since its previous tick (the first tick gets
//   the clock's reading).
// Sections: QuestsUpdater
#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "meta/quests/quests_config.h"

namespace Core::Meta::Quests {

class QuestsUpdater final : public ::Engine::Behaviour {
    ENG_OBJECT(QuestsUpdater, ::Engine::Behaviour)
public:
    static constexpr const char* ObjectName = "Quests Updater";

    static ::Keelhart::Modules::Meta::Runtime::Quests::Configuration::QuestsConfig& Config();
    /// Start-up hook.
    static void CreateUpdater();

protected:
    void OnEnabled() override;

private:
    ::Engine::Routine UpdateQuests();
};

} // namespace Core::Meta::Quests
