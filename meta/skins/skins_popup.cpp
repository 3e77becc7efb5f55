/*
 * Builds the popup's pages and skin elements from the config, then keeps the marks, the buy button
 * and the page toggles in step with the player's choice. Two indexes matter: _selectedSkinIndex is
 * the popup's own choice and may point at a closed skin, while SkinsManager holds the saved
 * selection. A click travels from an element's button through its SelectionItem to
 * ClickToSkinIndex; that path and a purchase both end in ShowChoice, which redraws everything that
 * depends on the choice. GeneratePages has to run before the pager and the marks are set up,
 * because they read the lists it fills.
 */
#include "meta/skins/skins_popup.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "services/economy/prices.h"

namespace Core::UI::Skins {

using ::Core::Meta::Skins::SkinsManager;

void SkinElement::OnCreated()
{
    _selection = GetComponent<::Core::UI::Main::SelectionItem>();
    if (!_selection) ::Engine::Log::Error("The skin element '" + GetSceneObject().GetName() + "' has no SelectionItem");
    if (_button) _button->onClick.Add(::Engine::Delegate<>(this, &SkinElement::Click));
}

void SkinElement::OnDestroyed()
{
    if (_button) _button->onClick.Remove(::Engine::Delegate<>(this, &SkinElement::Click));
}

void SkinElement::Click()
{
    if (_selection) _selection->Select();
}

void SkinElement::InitView(std::function<void()> selectedCallback)
{
    // Without a SelectionItem the callback is dropped, so the element still draws but clicking it
    // chooses nothing.
    if (selectedCallback && _selection) _selection->Selected.Add(::Engine::Delegate<>(std::move(selectedCallback)));
}

void SkinElement::UpdateView(const SkinData* attachedData)
{
    if (_icon && attachedData) _icon->SetSprite(attachedData->Icon);
}

void SkinElement::SetSelected(bool value)
{
    if (_selectionMark) _selectionMark->SetActive(value);
}

void SkinElement::Bind(::Engine::TypeBuilder<SkinElement>& type)
{
    type.Field("_icon", &SkinElement::_icon);
    type.Field("_button", &SkinElement::_button);
    type.Field("_selectionMark", &SkinElement::_selectionMark);
}

void SkinSelectionButtonPresentor::UpdateView(int skinIndex)
{
    if (SkinsManager::IsSkinOpen(skinIndex)) {
        if (_text) _text->SetText(skinIndex == SkinsManager::SelectedSkinIndex() ? _selectedText : _selectText);
        if (_price) _price->SetActive(false);
        return;
    }
    // Clears the caption an owned skin may have left, since the same button serves whichever skin
    // is chosen.
    if (_text) _text->SetText(std::string());
    SkinData* skin = SkinsManager::Config().GetSkin(skinIndex);
    if (_price) {
        _price->SetActive(true);
        // A skin without a price still shows the price view, which is then handed null.
        _price->UpdateView(skin ? skin->ShopDefaultPrice.get() : nullptr);
    }
}

void SkinSelectionButtonPresentor::Bind(::Engine::TypeBuilder<SkinSelectionButtonPresentor>& type)
{
    type.Field("_text", &SkinSelectionButtonPresentor::_text);
    type.Field("_price", &SkinSelectionButtonPresentor::_price);
    type.Field("_selectText", &SkinSelectionButtonPresentor::_selectText);
    type.Field("_selectedText", &SkinSelectionButtonPresentor::_selectedText);
}

void SkinsPageIndicator::Collect()
{
    _toggles.clear();
    for (size_t i = 0; i < GetSceneObject().ChildCount(); ++i) {
        ::Engine::SceneObject& child = GetSceneObject().ChildAt(i);
        // A child waiting for destruction can still be listed; taking it would shift the later
        // toggles away from their page numbers.
        if (child.IsDestroyQueued()) continue;
        if (auto* toggle = child.GetComponent<::Engine::Image>()) _toggles.emplace_back(toggle);
    }
    // Newly collected toggles still have their template colour, so the remembered page is painted
    // again.
    SetPage(_page);
}

void SkinsPageIndicator::SetPage(int page)
{
    // Stored even when there are no toggles yet, so a page set before Collect is not lost. A page
    // outside the list leaves every toggle in _offColor.
    _page = page;
    for (size_t i = 0; i < _toggles.size(); ++i)
        if (_toggles[i]) _toggles[i]->SetColor(static_cast<int>(i) == page ? _onColor : _offColor);
}

void SkinsPageIndicator::Bind(::Engine::TypeBuilder<SkinsPageIndicator>& type)
{
    type.Field("_onColor", &SkinsPageIndicator::_onColor);
    type.Field("_offColor", &SkinsPageIndicator::_offColor);
}

int SkinsPopup::PagesCount() const
{
    if (_skinsCountInPage <= 0) return 0;
    // Rounds up so that a partly filled page counts. With 4 a page, 9 skins give (4 + 9 - 1) / 4 =
    // 3, 8 skins give 11 / 4 = 2, and no skins give 3 / 4 = 0.
    return (_skinsCountInPage + static_cast<int>(_skinDatas.size()) - 1) / _skinsCountInPage;
}

int SkinsPopup::CurrentPage() const
{
    // Integer division gives the zero-based page: with 4 a page, skin 5 is on page 1. It follows
    // the saved selection, not the page being viewed.
    return _skinsCountInPage > 0 ? SkinsManager::SelectedSkinIndex() / _skinsCountInPage : 0;
}

void SkinsPopup::OnStart()
{
    GeneratePages();
    UpdateScrollSnap();
    UpdateToggleGroup();
    _selectedSkinIndex = SkinsManager::SelectedSkinIndex();
    ShowChoice();
    if (_buyButton) _buyButton->onClick.Add(::Engine::Delegate<>(this, &SkinsPopup::BuyButton));
    // Added after UpdateScrollSnap has made its opening jump, so that jump does not reach
    // OnPageChanged; UpdateToggleGroup sets the first page itself.
    if (_scrollSnap) _scrollSnap->onPageChanged.Add(::Engine::Delegate<int>(this, &SkinsPopup::OnPageChanged));
}

void SkinsPopup::OnDestroyed()
{
    if (_buyButton) _buyButton->onClick.Remove(::Engine::Delegate<>(this, &SkinsPopup::BuyButton));
    if (_scrollSnap) _scrollSnap->onPageChanged.Remove(::Engine::Delegate<int>(this, &SkinsPopup::OnPageChanged));
}

void SkinsPopup::GeneratePages()
{
    // Filled first because PagesCount works from the size of this list.
    _skinDatas = SkinsManager::Config().GetAllSkins();
    if (_skinsCountInPage <= 0) {
        ::Engine::Log::Error("SkinsPopup needs at least one skin a page");
        return;
    }
    if (!_pageTemplate || !_skinsTemplate || !_pageParent) {
        ::Engine::Log::Error("SkinsPopup needs its page and skin templates and its page parent");
        return;
    }
    const int pages = PagesCount();
    _pages.assign(static_cast<size_t>(pages), {});
    // Sized up front with empty references, so a position in _skins is always the skin's config
    // position, even where no element could be made. ShowChoice depends on this.
    _skins.assign(_skinDatas.size(), {});
    float pageWidth = 0.0f;
    size_t i = 0;
    for (int p = 0; p < pages; ++p) {
        ::Engine::SceneObject* page = _pageTemplate->Instantiate(&_pageParent->GetTransform());
        if (page == nullptr) return;
        _pages[static_cast<size_t>(p)] = ::Engine::Ref<::Engine::SceneObject>(page);
        // Pages sit side by side in the content; skins fill a page two to a row.
        if (auto* rect = page->GetComponent<::Engine::RectTransform>()) {
            pageWidth = rect->GetSizeDelta().x;
            // Offsets are whole page widths: at a width of 600 the pages start at 0, 600 and 1200.
            rect->SetAnchoredPosition({pageWidth * static_cast<float>(p), 0.0f});
        }
        for (int slot = 0; slot < _skinsCountInPage && i < _skinDatas.size(); ++slot, ++i) {
            ::Engine::SceneObject* made = _skinsTemplate->Instantiate(&page->GetTransform());
            auto* element = made ? made->GetComponent<SkinElement>() : nullptr;
            // The loop still advances both slot and i, so the failed skin leaves a gap and later
            // skins keep their places.
            if (element == nullptr) continue;
            if (auto* rect = made->GetComponent<::Engine::RectTransform>()) {
                // The step between skins is their size plus 15 percent. For a 200 by 200 skin it
                // is 230, so slots 0 to 3 land at (-115, 115), (115, 115), (-115, -115) and (115,
                // -115). Dividing slot by 2 as an integer gives the row, and each further row sits
                // another 230 lower.
                const ::Engine::Vector2 size = rect->GetSizeDelta() * 1.15f;
                rect->SetAnchoredPosition(
                    {(static_cast<float>(slot % 2) - 0.5f) * size.x, (0.5f - static_cast<float>(slot / 2)) * size.y});
            }
            const int index = static_cast<int>(i);
            element->InitView([this, index] { ClickToSkinIndex(index); });
            element->UpdateView(_skinDatas[i]);
            _skins[i] = ::Engine::Ref<SkinElement>(element);
        }
    }
    // The content must span all pages for scrolling to reach the last one: 3 pages of 600 make it
    // 1800 wide. Its height is kept.
    if (auto* content = _pageParent.Get())
        content->SetSizeDelta({pageWidth * static_cast<float>(pages), content->GetSizeDelta().y});
}

void SkinsPopup::UpdateScrollSnap()
{
    if (!_scrollSnap) return;
    _scrollSnap->pages.clear();
    // A missing page still gets a null entry, so the pager's page numbers keep matching _pages.
    for (const auto& page : _pages)
        _scrollSnap->pages.emplace_back(page ? page->GetComponent<::Engine::RectTransform>() : nullptr);
    _scrollSnap->GoToPage(CurrentPage(), true);
}

void SkinsPopup::UpdateToggleGroup()
{
    if (!_pagination) return;
    ::Engine::SceneObject& parent = _pagination->GetSceneObject();
    // Destruction has to be immediate: the loop ends only when ChildCount drops, and Collect below
    // must find just the new toggles.
    while (parent.ChildCount() > 0)
        ::Engine::DestroyImmediate(&parent.ChildAt(parent.ChildCount() - 1));
    if (_pageToggleTemplate) {
        // Centres the row on the parent, with a step of 1.6 toggle widths. For 3 pages and a width
        // of 20 the positions are -32, 0 and 32.
        for (int p = 0; p < PagesCount(); ++p)
            if (::Engine::SceneObject* toggle = _pageToggleTemplate->Instantiate(&parent.GetTransform()))
                if (auto* rect = toggle->GetComponent<::Engine::RectTransform>())
                    rect->SetAnchoredPosition({(static_cast<float>(p) - 0.5f * static_cast<float>(PagesCount() - 1)) *
                                                   rect->GetSizeDelta().x * 1.6f,
                                               0.0f});
    }
    // The page is stored first, then Collect gathers the new toggles and paints them from it.
    _pagination->SetPage(CurrentPage());
    _pagination->Collect();
}

void SkinsPopup::OnPageChanged(int page)
{
    if (_pagination) _pagination->SetPage(page);
}

void SkinsPopup::ClickToSkinIndex(int index)
{
    SkinsManager::Config().GetSkin(index); // an entry without a look for this variant throws here
    // Changed only after the lookup above, so a throw there leaves the earlier choice in place.
    _selectedSkinIndex = index;
    if (SkinsManager::IsSkinOpen(index)) SkinsManager::SetSelectedSkinIndex(index);
    ShowChoice();
}

void SkinsPopup::BuyButton()
{
    SkinData* skin = SkinsManager::Config().GetSkin(_selectedSkinIndex);
    if (!SkinsManager::IsSkinOpen(_selectedSkinIndex)) {
        auto* price = skin->ShopDefaultPrice.get();
        // Too little to pay with ends the click before anything changes. A skin without a price
        // skips both price steps and opens for free.
        if (price != nullptr && !price->IsCanBuy()) return;
        if (price != nullptr) price->Buy();
        SkinsManager::OpenSkin(_selectedSkinIndex);
    }
    // Reached for owned skins too, so the same button works as plain "select" once nothing is left
    // to pay.
    SkinsManager::SetSelectedSkinIndex(_selectedSkinIndex);
    ShowChoice();
}

void SkinsPopup::ShowChoice()
{
    for (size_t i = 0; i < _skins.size(); ++i)
        if (_skins[i]) _skins[i]->SetSelected(static_cast<int>(i) == _selectedSkinIndex);
    // An index outside the list, as when no elements were built, clears _selected instead of
    // reading past the end.
    _selected = _selectedSkinIndex >= 0 && _selectedSkinIndex < static_cast<int>(_skins.size())
                    ? _skins[static_cast<size_t>(_selectedSkinIndex)]
                    : ::Engine::Ref<SkinElement>();
    if (_buttonView) _buttonView->UpdateView(_selectedSkinIndex);
}

void SkinsPopup::Bind(::Engine::TypeBuilder<SkinsPopup>& type)
{
    type.Field("_pageTemplate", &SkinsPopup::_pageTemplate);
    type.Field("_skinsTemplate", &SkinsPopup::_skinsTemplate);
    type.Field("_buttonView", &SkinsPopup::_buttonView);
    type.Field("_pagination", &SkinsPopup::_pagination);
    type.Field("_pageToggleTemplate", &SkinsPopup::_pageToggleTemplate);
    type.Field("_pageParent", &SkinsPopup::_pageParent);
    type.Field("_scrollSnap", &SkinsPopup::_scrollSnap);
    type.Field("_buyButton", &SkinsPopup::_buyButton);
    type.Field("_pricePresentor", &SkinsPopup::_pricePresentor);
    type.Field("_skinsCountInPage", &SkinsPopup::_skinsCountInPage);
    type.Method("BuyButton", &SkinsPopup::BuyButton);
}

} // namespace Core::UI::Skins
