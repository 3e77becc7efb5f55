// skins_popup.h: the paged skins popup, its skin elements, its select/buy button and its page
// indicator.
//
// - Waking builds one page per `_skinsCountInPage` skins of the selected visual variant (skin i on
//   page i ÷ that count), hands the pages to the scroll pager and opens on the selected skin's
//   page; the page indicator gets one toggle per page.
// - Clicking a skin element chooses it: an owned skin becomes the selected skin at once, a closed
//   one waits for the buy button, which pays its ShopDefaultPrice and opens and selects it.
// - Each element calls back with its own index, taken by value when the element is made. An
//   element is a SelectionItem (on its own object): its button selects it and the popup's callback
//   listens to the item's Selected. The element template carries its own SelectionContext, so it
//   stands alone; the popup draws the one choice (ShowChoice).
// Sections: SkinElement, SkinSelectionButtonPresentor, SkinsPageIndicator, SkinsPopup
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/resources/template.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_pager.h"
#include "engine/ui/selectable.h"
#include "meta/skins/skins_manager.h"
#include "ui/popups/popup.h"
#include "ui/presenters/price_presenters.h"
#include "ui/widgets/main/selection.h"

#include <functional>
#include <vector>

namespace Core::UI::Skins {

using ::Core::Meta::Skins::SkinData;

class SkinElement final : public ::Engine::Behaviour {
    ENG_OBJECT(SkinElement, ::Engine::Behaviour)
public:
    /// Adds `selectedCallback` (when given) to the selection item's Selected.
    void InitView(std::function<void()> selectedCallback);
    void UpdateView(const SkinData* attachedData);
    /// Shows the selection mark.
    void SetSelected(bool value);
    ::Core::UI::Main::SelectionItem* Selection() const { return _selection.Get(); }

    static void Bind(::Engine::TypeBuilder<SkinElement>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Click();

    ::Engine::Ref<::Engine::Image> _icon;
    /// The SelectionItem of the element's own object, taken when created.
    ::Engine::Ref<::Core::UI::Main::SelectionItem> _selection;
    /// Selects the element when clicked.
    ::Engine::Ref<::Engine::Button> _button;
    ::Engine::Ref<::Engine::SceneObject> _selectionMark;
};

class SkinSelectionButtonPresentor final : public ::Engine::Behaviour {
    ENG_OBJECT(SkinSelectionButtonPresentor, ::Engine::Behaviour)
public:
    /// An owned skin: "select" or "selected", no price. A closed one: its price, no text.
    void UpdateView(int skinIndex);

    static void Bind(::Engine::TypeBuilder<SkinSelectionButtonPresentor>& type);

private:
    ::Engine::Ref<::Engine::TextLabel> _text;
    /// Shown, with the skin's ShopDefaultPrice, for a closed skin; hidden for an owned one.
    ::Engine::Ref<::Core::UI::Economic::PricePresentor> _price;
    std::string _selectText = "Select";
    std::string _selectedText = "Selected";
};

/// One toggle per page under its object; the current page's toggle is lit.
class SkinsPageIndicator final : public ::Engine::Behaviour {
    ENG_OBJECT(SkinsPageIndicator, ::Engine::Behaviour)
public:
    /// Takes the toggles (the Images of the direct children) again.
    void Collect();
    void SetPage(int page);
    int GetPageCount() const { return static_cast<int>(_toggles.size()); }
    int GetPage() const { return _page; }

    static void Bind(::Engine::TypeBuilder<SkinsPageIndicator>& type);

private:
    std::vector<::Engine::Ref<::Engine::Image>> _toggles;
    ::Engine::Color _onColor{1.0f, 1.0f, 1.0f, 1.0f};
    ::Engine::Color _offColor{1.0f, 1.0f, 1.0f, 0.3f};
    int _page = 0;
};

class SkinsPopup final : public ::Keelhart::UI::Popups::Abstract::Popup {
    ENG_OBJECT(SkinsPopup, ::Keelhart::UI::Popups::Abstract::Popup)
public:
    int PagesCount() const;
    int CurrentPage() const;
    void GeneratePages();
    void UpdateScrollSnap();
    void UpdateToggleGroup();
    void ClickToSkinIndex(int index);
    /// The buy button.
    void BuyButton();

    const std::vector<::Engine::Ref<::Engine::SceneObject>>& GetPages() const { return _pages; }
    const std::vector<::Engine::Ref<SkinElement>>& GetSkins() const { return _skins; }
    int GetSelectedSkinIndex() const { return _selectedSkinIndex; }

    static void Bind(::Engine::TypeBuilder<SkinsPopup>& type);

protected:
    void OnAwake() override {}
    void OnStart() override;
    void OnDestroyed() override;

private:
    void OnPageChanged(int page);
    void ShowChoice();

    ::Engine::Ref<SkinElement> _selected;
    ::Engine::Ref<::Engine::Template> _pageTemplate;
    ::Engine::Ref<::Engine::Template> _skinsTemplate;
    ::Engine::Ref<SkinSelectionButtonPresentor> _buttonView;
    ::Engine::Ref<SkinsPageIndicator> _pagination;
    ::Engine::Ref<::Engine::Template> _pageToggleTemplate;
    ::Engine::Ref<::Engine::RectTransform> _pageParent;
    ::Engine::Ref<::Engine::ScrollPager> _scrollSnap;
    ::Engine::Ref<::Engine::Button> _buyButton;
    ::Engine::Ref<::Core::UI::Economic::PricePresentor> _pricePresentor;
    int _skinsCountInPage = 4;
    std::vector<::Engine::Ref<::Engine::SceneObject>> _pages;
    std::vector<::Engine::Ref<SkinElement>> _skins;
    int _selectedSkinIndex = 0;
    std::vector<SkinData*> _skinDatas;
};

} // namespace Core::UI::Skins
