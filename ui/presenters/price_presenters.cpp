/*
 * Shows a price through a list of visualizers, each of which decides whether it can display that
 * kind of price. PricePresentor and PriceUI both hand their lists to ShowPrice, which switches the
 * matching visualizers on and the others off. PricePresentor can also work out affordability from
 * the price itself.
 */
#include "ui/presenters/price_presenters.h"

#include "engine/text.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_asset.h"

namespace Core::UI::Economic {

namespace {

// Every visualizer is asked, without stopping at the first match, so several can be active
// together, or none. Those that don't match are switched off, which clears what an earlier price
// left visible.
void ShowPrice(const std::vector<::Engine::Ref<PriceVisuals::PriceVisualizerBase>>& visualizers, IPrice* price,
               bool canBuy)
{
    for (const auto& visualizer : visualizers) {
        if (visualizer->CanShowPrice(price)) {
            visualizer->SetActive(true);
            visualizer->Show(price, canBuy);
        } else {
            visualizer->SetActive(false);
        }
    }
}

} // namespace

namespace PriceVisuals {

void CurrencyPriceVisualizer::Show(::Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes::CurrencyPrice& price,
                                   bool canBuy)
{
    // The count goes through _textFormat, so the authored format decides the text around the
    // number; affordability changes only the colour.
    _text->SetText(::Engine::Text::Format(_textFormat, price.Count));
    _text->SetColor(canBuy ? _canBuyColor : _cannotBuyColor);
    _icon->SetSprite(::Engine::SpriteAsset::SpriteOf(price.Currency->ShopIcon.Get()));
}

void CurrencyPriceVisualizer::Bind(::Engine::TypeBuilder<CurrencyPriceVisualizer>& type)
{
    type.Field("_text", &CurrencyPriceVisualizer::_text);
    type.Field("_textFormat", &CurrencyPriceVisualizer::_textFormat);
    type.Field("_icon", &CurrencyPriceVisualizer::_icon);
    type.Field("_canBuyColor", &CurrencyPriceVisualizer::_canBuyColor);
    type.Field("_cannotBuyColor", &CurrencyPriceVisualizer::_cannotBuyColor);
}

bool FreePriceVisualizer::CanShowPrice(IPrice* price)
{
    // A null price counts as free, so callers can pass null for an item that costs nothing.
    return price == nullptr ||
           dynamic_cast<::Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes::Free*>(price) != nullptr;
}

} // namespace PriceVisuals

void PricePresentor::UpdateView(IPrice* price)
{
    // The null test comes first, so IsCanBuy is never called on a missing price; null is shown as
    // affordable.
    UpdateView(price, price == nullptr || price->IsCanBuy());
}

void PricePresentor::UpdateView(IPrice* price, bool canBuy)
{
    ShowPrice(_prices, price, canBuy);
}

void PricePresentor::Bind(::Engine::TypeBuilder<PricePresentor>& type)
{
    type.Field("_prices", &PricePresentor::_prices);
}

void PriceUI::SetPrice(IPrice* price, bool canBuy)
{
    ShowPrice(_prices, price, canBuy);
}

void PriceUI::Bind(::Engine::TypeBuilder<PriceUI>& type)
{
    type.Field("_prices", &PriceUI::_prices);
}

} // namespace Core::UI::Economic
