/*
 * Lets one tab button be active and shows the panel with the same index. A click goes from
 * TabButton to TabGroup::OnTabSelected, which calls Select or Deselect on the buttons and Show or
 * Hide on the panels; the first-frame, enable, next and previous paths end there too. _activeTab
 * holds the current choice, and _lastSelectedTab outlives it for use on enabling.
 * TabGroup::OnCreated has to number the buttons first, since panels are found by Index.
 */
#include "ui/widgets/tabs.h"

#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"

namespace Core::UI::TabSystem {

void TabGroupElement::Show()
{
    if (_root) _root->TryShow();
}

void TabGroupElement::Hide()
{
    if (_root) _root->TryHide();
}

void TabGroupElement::Bind(::Engine::TypeBuilder<TabGroupElement>& type)
{
    type.Field("_root", &TabGroupElement::_root);
    type.Method("Show", &TabGroupElement::Show);
    type.Method("Hide", &TabGroupElement::Hide);
}

::Engine::Image* TabButton::Background()
{
    if (!_background) _background = GetComponent<::Engine::Image>();
    return _background.Get();
}

void TabButton::Init(TabGroup* group, int index)
{
    _tabGroup = group;
    Index = index;
    SetColor(group->TabIdleColor());
}

void TabButton::Select()
{
    if (_tabGroup) SetColor(_tabGroup->TabActiveColor());
    // Set before the event, so its listeners already see IsSelected() as true.
    _isSelected = true;
    _onTabSelected.Invoke();
}

void TabButton::Deselect()
{
    if (_tabGroup) SetColor(_tabGroup->TabIdleColor());
    _isSelected = false;
    _onTabDeselected.Invoke();
}

void TabButton::SetColor(::Engine::Color color)
{
    if (::Engine::Image* background = Background()) background->SetColor(color);
}

void TabButton::OnPointerEnter(::Engine::PointerEventData&)
{
    _onTabEnter.Invoke();
}

void TabButton::OnPointerExit(::Engine::PointerEventData&)
{
    if (!_isSelected) _onTabExit.Invoke();
}

void TabButton::OnPointerClick(::Engine::PointerEventData&)
{
    if (_tabGroup) _tabGroup->OnTabSelected(this);
}

void TabButton::Bind(::Engine::TypeBuilder<TabButton>& type)
{
    type.Field("_root", &TabButton::_root);
    type.Field("_onTabEnter", &TabButton::_onTabEnter);
    type.Field("_onTabExit", &TabButton::_onTabExit);
    type.Field("_onTabSelected", &TabButton::_onTabSelected);
    type.Field("_onTabDeselected", &TabButton::_onTabDeselected);
    type.Method("Select", &TabButton::Select);
    type.Method("Deselect", &TabButton::Deselect);
}

void TabGroup::OnCreated()
{
    // Index is the position in _tabButtons, so a null entry leaves a gap and later buttons still
    // match their panels.
    for (size_t i = 0; i < _tabButtons.size(); ++i)
        if (_tabButtons[i]) _tabButtons[i]->Init(this, static_cast<int>(i));
}

void TabGroup::OnFirstFrame()
{
    if (!_isCanBeInactive && !_tabButtons.empty()) OnTabSelected(_tabButtons.front().Get());
}

void TabGroup::OnEnabled()
{
    // A tab that is still active needs nothing. Without any earlier choice ShowNextTab starts from
    // -1 and lands on the first tab.
    if (_isCanBeInactive || _activeTab) return;
    if (_lastSelectedTab)
        OnTabSelected(_lastSelectedTab.Get());
    else
        ShowNextTab();
}

TabGroupElement* TabGroup::PanelOf(const TabButton& button) const
{
    // There may be fewer panels than buttons; a button past the end gets null, which callers treat
    // as having no panel.
    if (button.Index < 0 || static_cast<size_t>(button.Index) >= _elements.size()) return nullptr;
    return _elements[static_cast<size_t>(button.Index)].Get();
}

int TabGroup::ActiveIndex() const
{
    // Testing _activeTab keeps a null entry from matching when no tab is active.
    for (size_t i = 0; i < _tabButtons.size(); ++i)
        if (_activeTab && _tabButtons[i] == _activeTab) return static_cast<int>(i);
    return -1;
}

void TabGroup::OnTabSelected(TabButton* button)
{
    if (_activeTab) _activeTab->Deselect();
    if (button == nullptr) return;

    // The panel is looked up through button here, because _activeTab is already null by then.
    if (button == _activeTab.Get() && _isCanBeInactive) {
        _activeTab = nullptr;
        button->Deselect();
        if (TabGroupElement* panel = PanelOf(*button)) panel->Hide();
    } else {
        // Also reached by the active tab when the group must keep one: it was deselected above and
        // is selected again here, so both events are raised.
        _activeTab = button;
        _lastSelectedTab = button;
        button->Select();
        for (size_t i = 0; i < _elements.size(); ++i) {
            if (!_elements[i]) continue;
            if (static_cast<int>(i) == button->Index)
                _elements[i]->Show();
            else
                _elements[i]->Hide();
        }
    }
    ResetTabs();
}

void TabGroup::ResetTabs()
{
    // Covers buttons that are already deselected too, so _onTabDeselected can come several times
    // in a row for one button.
    for (const auto& button : _tabButtons)
        if (button && button != _activeTab) button->Deselect();
}

void TabGroup::ShowNextTab()
{
    if (_tabButtons.empty()) return;
    // With 3 tabs, active index 2 gives 3 % 3 = 0; with no active tab, -1 + 1 gives 0 as well.
    size_t next = static_cast<size_t>(ActiveIndex() + 1) % _tabButtons.size();
    OnTabSelected(_tabButtons[next].Get());
}

void TabGroup::ShowPreviousTab()
{
    int active = ActiveIndex();
    if (_tabButtons.empty() || active < 0) return;
    // Index 0 goes to the last tab. It is a separate case because 0 - 1 is not a valid index.
    size_t previous = active == 0 ? _tabButtons.size() - 1 : static_cast<size_t>(active - 1);
    OnTabSelected(_tabButtons[previous].Get());
}

void TabGroup::OnPanelClosed(TabGroupElement* panel)
{
    // Only the active tab's own panel counts, so a report from another panel doesn't clear the
    // current tab. The panel is taken as closed already and isn't hidden here.
    if (!_activeTab || panel == nullptr || PanelOf(*_activeTab) != panel) return;
    _activeTab->Deselect();
    // _lastSelectedTab stays, so OnEnabled can select this tab again.
    _activeTab = nullptr;
}

void TabGroup::Init(std::vector<::Engine::Ref<TabButton>> buttons, std::vector<::Engine::Ref<TabGroupElement>> panels)
{
    _tabButtons = std::move(buttons);
    _elements = std::move(panels);
}

void TabGroup::Bind(::Engine::TypeBuilder<TabGroup>& type)
{
    type.Field("_tabButtons", &TabGroup::_tabButtons);
    type.Field("_elements", &TabGroup::_elements);
    type.Field("_temp", &TabGroup::_temp);
    type.Field("_tabIdleColor", &TabGroup::_tabIdleColor);
    type.Field("_tabActiveColor", &TabGroup::_tabActiveColor);
    type.Field("_isCanBeInactive", &TabGroup::_isCanBeInactive);
    type.Method("ShowNextTab", &TabGroup::ShowNextTab);
    type.Method("ShowPreviousTab", &TabGroup::ShowPreviousTab);
    type.Method("ResetTabs", &TabGroup::ResetTabs);
}

} // namespace Core::UI::TabSystem
