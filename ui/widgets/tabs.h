// tabs.h: tab buttons that switch panels; one tab is active at a time.
//
// - TabGroup::OnTabSelected(button): the active tab is deselected; clicking the active tab again
//   deselects it and hides its panel when the group may have no tab (_isCanBeInactive), otherwise
//   selects it again; any other button becomes the active (and last selected) tab, its panel (same
//   index) is shown and every other panel hidden. Then every button but the active one is
//   deselected.
// - When created the group numbers its buttons; before the first frame it selects the first
//   (unless it may have no tab); when enabled without an active tab it reselects the last one or
//   shows the next.
// - ShowNextTab / ShowPreviousTab wrap around; ShowPreviousTab needs an active tab.
// - Panels show and hide through their root providers; a button paints its background in the
//   group's idle or active colour and reports enter, exit (unless selected), select and deselect.
// Sections: TabGroupElement, TabButton, TabGroup
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/types/bound_event.h"
#include "engine/ui/ui_events.h"
#include "ui/root_providers/root_provider.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
}

namespace Core::UI::TabSystem {

class TabGroup;

class TabGroupElement final : public ::Engine::Behaviour {
    ENG_OBJECT(TabGroupElement, ::Engine::Behaviour)
public:
    void Show();
    void Hide();

    static void Bind(::Engine::TypeBuilder<TabGroupElement>& type);

    std::shared_ptr<::Misc::RootProviders::Runtime::Base::RootProvider> _root;
};

class TabButton final : public ::Engine::Behaviour,
                        public ::Engine::PointerEnterHandler,
                        public ::Engine::PointerExitHandler,
                        public ::Engine::PointerClickHandler {
    ENG_OBJECT(TabButton, ::Engine::Behaviour)
public:
    int Index = 0;

    void Init(TabGroup* group, int index);
    void Select();
    void Deselect();
    void SetColor(::Engine::Color color);
    bool IsSelected() const { return _isSelected; }

    void OnPointerEnter(::Engine::PointerEventData& data) override;
    void OnPointerExit(::Engine::PointerEventData& data) override;
    void OnPointerClick(::Engine::PointerEventData& data) override;

    static void Bind(::Engine::TypeBuilder<TabButton>& type);

    std::shared_ptr<::Misc::RootProviders::Runtime::Base::RootProvider> _root;
    ::Engine::BoundEvent<> _onTabEnter;
    ::Engine::BoundEvent<> _onTabExit;
    ::Engine::BoundEvent<> _onTabSelected;
    ::Engine::BoundEvent<> _onTabDeselected;

private:
    ::Engine::Image* Background();

    ::Engine::Ref<::Engine::Image> _background;
    bool _isSelected = false;
    ::Engine::Ref<TabGroup> _tabGroup;
};

class TabGroup final : public ::Engine::Behaviour {
    ENG_OBJECT(TabGroup, ::Engine::Behaviour)
public:
    ::Engine::Color TabIdleColor() const { return _tabIdleColor; }
    ::Engine::Color TabActiveColor() const { return _tabActiveColor; }
    TabButton* GetActiveTab() const { return _activeTab.Get(); }

    void OnTabSelected(TabButton* button);
    void ShowNextTab();
    void ShowPreviousTab();
    void ResetTabs();
    void OnPanelClosed(TabGroupElement* panel);
    /// Replaces both lists; the buttons are not numbered again.
    void Init(std::vector<::Engine::Ref<TabButton>> buttons, std::vector<::Engine::Ref<TabGroupElement>> panels);

    static void Bind(::Engine::TypeBuilder<TabGroup>& type);

    std::vector<::Engine::Ref<TabButton>> _tabButtons;
    std::vector<::Engine::Ref<TabGroupElement>> _elements;
    std::shared_ptr<::Misc::RootProviders::Runtime::Base::RootProvider> _temp;
    ::Engine::Color _tabIdleColor = ::Engine::Color::White();
    ::Engine::Color _tabActiveColor{1.0f, 0.0f, 0.0f, 1.0f};
    bool _isCanBeInactive = false;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    TabGroupElement* PanelOf(const TabButton& button) const;
    int ActiveIndex() const;

    ::Engine::Ref<TabButton> _activeTab;
    ::Engine::Ref<TabButton> _lastSelectedTab;
};

} // namespace Core::UI::TabSystem
