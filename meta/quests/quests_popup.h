// quests_popup.h: the quests popup with its daily and weekly sections and their rows.
//
// - Waking, the popup initialises both sections from QuestsConfig. A section refreshes its pool
//   when its period has run out: the timer restarts first (so the change events of the refresh
//   find the period running), the pool's handed-out quests are removed, and AddedQuestCount quests
//   of the shuffled pool are handed out. This refresh is what hands quests out at all.
// - A section follows QuestManager::AnyQuestDataChanged while enabled (also after being enabled
//   again), so an open section updates every quest tick.
// - A row pays only for a completed quest that is still handed out, then forgets it.
// Sections: QuestProgressBar, QuestPresentor, QuestsSectionHeader, QuestsSection, QuestsPopup
#pragma once

#include "engine/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "meta/core/real_time_timer.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quests_config.h"
#include "ui/popups/popup.h"
#include "ui/presenters/reward_presentor.h"

#include <optional>
#include <string>
#include <vector>

namespace Core::UI::Quests {

class QuestProgressBar final : public ::Engine::Behaviour {
    ENG_OBJECT(QuestProgressBar, ::Engine::Behaviour)
public:
    /// The completed mark and text at current ≥ target; the fill is current ÷ target within 0..1,
    /// and full for a target of 0.
    void UpdateView(int currentValue, int targetValue);

    static void Bind(::Engine::TypeBuilder<QuestProgressBar>& type);

private:
    ::Engine::Ref<::Engine::TextLabel> _progressText;
    std::string _progressTextFormat = "{0}/{1}";
    std::string _completedText = "Collect!";
    ::Engine::Ref<::Engine::SceneObject> _completed;
    ::Engine::Ref<::Engine::Image> _filling;
};

class QuestPresentor final : public ::Engine::Behaviour {
    ENG_OBJECT(QuestPresentor, ::Engine::Behaviour)
public:
    void UpdateView(const ::Core::Meta::Quests::QuestDataPtr& data);
    /// The collect button.
    void EarnRewardButton();
    const ::Core::Meta::Quests::QuestDataPtr& GetData() const { return _data; }

    static void Bind(::Engine::TypeBuilder<QuestPresentor>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    ::Engine::Ref<::Engine::TextLabel> _headerText;
    ::Engine::Ref<::Engine::Image> _icon;
    ::Engine::Ref<QuestProgressBar> _progressBar;
    /// Shows the quest's reward.
    ::Engine::Ref<::Core::UI::Economic::RewardPresentor> pricePresentor;
    /// Runs EarnRewardButton when clicked.
    ::Engine::Ref<::Engine::Button> _collectButton;
    ::Core::Meta::Quests::QuestDataPtr _data;
};

} // namespace Core::UI::Quests

namespace Core::Meta::Quests {

class QuestsSectionHeader final : public ::Engine::Behaviour {
    ENG_OBJECT(QuestsSectionHeader, ::Engine::Behaviour)
public:
    /// The text shows the whole hours and the minutes left of the period.
    void SectionUpdate(const ::Core::Meta::RealTimeTimer& timer, bool isAnyQuestReceived);

    static void Bind(::Engine::TypeBuilder<QuestsSectionHeader>& type);

private:
    ::Engine::Ref<::Engine::TextLabel> _time;
    std::string _sectionHeaderTextFormat = "{0}:{1}";
};

} // namespace Core::Meta::Quests

namespace Core::UI::Quests {

class QuestsSection final : public ::Engine::Behaviour {
    ENG_OBJECT(QuestsSection, ::Engine::Behaviour)
public:
    using QuestsTypeInfo = ::Keelhart::Modules::Meta::Runtime::Quests::Configuration::QuestsConfig::QuestsTypeInfo;

    void Init(const std::string& timerKey, const QuestsTypeInfo& info);
    void UpdateData();
    void RequestToResetQuests();
    void UpdateQuests();
    bool IsAnyQuestReceived() const { return _isAnyQuestReceived; }
    const std::vector<::Engine::Ref<QuestPresentor>>& GetRows() const { return _questPresentors; }

    static void Bind(::Engine::TypeBuilder<QuestsSection>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Subscribe();
    void Unsubscribe();
    /// The handed-out quests of this section's pool, in list order.
    std::vector<::Core::Meta::Quests::QuestDataPtr> PoolQuests() const;

    ::Engine::Ref<::Core::Meta::Quests::QuestsSectionHeader> _header;
    std::vector<::Engine::Ref<QuestPresentor>> _questPresentors;
    std::optional<::Core::Meta::RealTimeTimer> _timer;
    QuestsTypeInfo _info;
    bool _initialized = false;
    bool _subscribed = false;
    bool _isAnyQuestReceived = false;
};

class QuestsPopup final : public ::Keelhart::UI::Popups::Abstract::Popup {
    ENG_OBJECT(QuestsPopup, ::Keelhart::UI::Popups::Abstract::Popup)
public:
    static constexpr const char* PREFS_KEY_DAILY = "Meta.QuestsRefushTime.Daily";
    static constexpr const char* PREFS_KEY_WEEKLY = "Meta.QuestsRefushTime.Weekly";

    static void Bind(::Engine::TypeBuilder<QuestsPopup>& type);

protected:
    void OnAwake() override;
    void OnStart() override {}

private:
    ::Engine::Ref<QuestsSection> _dailySecton;
    ::Engine::Ref<QuestsSection> _weeklySecton;
};

} // namespace Core::UI::Quests
