// quest_samples.h: sample components showing the quests at work (demonstration scenes only).
//
// - QuestsWindow lists the handed-out quests in QuestPanels and ticks the quests itself every
//   _updateDelay seconds of game time (on top of the start-up updater, with its own remembered
//   time, so with both running a game-time lifetime counts twice).
// - QuestPanel shows one quest; its earn button collects a completed quest that is still handed out.
// - AddQuest hands out its quest; WolfKiller feeds the statistic "wolfs kills".
// Sections: QuestPanel, QuestsWindow, AddQuest, WolfKiller
#pragma once

#include "engine/component.h"
#include "engine/resources/template.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "meta/quests/quest_manager.h"

#include <vector>

namespace Keelhart::Meta::Usage::Quests::Scripts::UI {

class QuestPanel final : public ::Engine::Behaviour {
    ENG_OBJECT(QuestPanel, ::Engine::Behaviour)
public:
    /// Hides the panel without data; shows the quest otherwise.
    void UpdateData(const ::Core::Meta::Quests::QuestDataPtr& data);
    /// The earn button.
    void CompleteQuest();

    static void Bind(::Engine::TypeBuilder<QuestPanel>& type);

private:
    ::Engine::Ref<::Engine::TextLabel> _questNameText;
    ::Engine::Ref<::Engine::TextLabel> _questDescriptionText;
    ::Engine::Ref<::Engine::Slider> _progressSlider;
    ::Engine::Ref<::Engine::TextLabel> _startValueText;
    ::Engine::Ref<::Engine::TextLabel> _currentValueText;
    ::Engine::Ref<::Engine::TextLabel> _endValueText;
    ::Engine::Ref<::Engine::TextLabel> _remainingTimeText;
    ::Engine::Ref<::Engine::Button> _earnRewardButton;
    ::Core::Meta::Quests::QuestDataPtr _data;
};

} // namespace Keelhart::Meta::Usage::Quests::Scripts::UI

namespace Keelhart::Meta::Usage::Quests::Scripts {

class QuestsWindow final : public ::Engine::Behaviour {
    ENG_OBJECT(QuestsWindow, ::Engine::Behaviour)
public:
    ::Engine::Ref<::Engine::Template> Template;
    ::Engine::Ref<::Engine::Transform> Parent;

    void UpdatePanels();
    const std::vector<::Engine::Ref<UI::QuestPanel>>& GetPanels() const { return _questPanels; }

    /// The game time of the window's last tick, shared by every window.
    static inline double _previewTickTime = 0.0;

    static void Bind(::Engine::TypeBuilder<QuestsWindow>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    ::Engine::Routine TickQuests();

    float _updateDelay = 0.9f;
    std::vector<::Engine::Ref<UI::QuestPanel>> _questPanels;
};

class AddQuest final : public ::Engine::Behaviour {
    ENG_OBJECT(AddQuest, ::Engine::Behaviour)
public:
    ::Engine::Ref<::Keelhart::Meta::Runtime::Quests::Quest> SO;

    void Give();

    static void Bind(::Engine::TypeBuilder<AddQuest>& type);
};

class WolfKiller final : public ::Engine::Behaviour {
    ENG_OBJECT(WolfKiller, ::Engine::Behaviour)
public:
    static constexpr const char* VariableKey = "wolfs kills";

    void KillWolf();

    static void Bind(::Engine::TypeBuilder<WolfKiller>& type);

protected:
    void OnFirstFrame() override;

private:
    void Show();

    ::Engine::Ref<::Engine::TextLabel> _KillBar;
    int _wolfsKills = 0;
};

} // namespace Keelhart::Meta::Usage::Quests::Scripts
