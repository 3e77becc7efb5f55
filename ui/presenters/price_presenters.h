// price_presenters.h: a price shown through the visualizers that can show its kind.
//
//   presentor->UpdateView(item.Price());          // affordability asked of the price
//   priceUi->SetPrice(price, wallet.CanBuy());
// - For each visualizer in order: if it CanShowPrice, it is switched on (UIBehaviour::SetActive)
//   and shown; otherwise switched off. A kind no visualizer shows leaves them all off.
// - No price (null) is free: FreePriceVisualizer shows it and it counts as affordable.
// - PriceVisualizer<T> shows prices of kind T; CurrencyPriceVisualizer writes _textFormat with the
//   count, colours it by affordability and shows the currency's ShopIcon.
// Sections: PriceVisualizerBase, PriceVisualizer<T>, CurrencyPriceVisualizer, FreePriceVisualizer,
// PricePresentor, PriceUI
#pragma once

#include "engine/math.h"
#include "services/economy/prices.h"
#include "ui/widgets/main/ui_behaviour.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine

namespace Core::UI::Economic::PriceVisuals {

using ::Keelhart::Meta::Runtime::Economic::Prices::Interfaces::IPrice;

class PriceVisualizerBase : public Main::UIBehaviour {
    ENG_OBJECT(PriceVisualizerBase, Main::UIBehaviour)
public:
    /// `price` may be null (no price).
    virtual bool CanShowPrice(IPrice* price) = 0;
    virtual void Show(IPrice* price, bool canBuy) = 0;
};

template <class T> class PriceVisualizer : public PriceVisualizerBase {
    ENG_OBJECT(PriceVisualizer, PriceVisualizerBase)
public:
    /// True when `price` is a T that CanShowPrice(T&) accepts; false for no price.
    bool CanShowPrice(IPrice* price) override
    {
        T* typed = dynamic_cast<T*>(price);
        return typed != nullptr && CanShowPrice(*typed);
    }
    void Show(IPrice* price, bool canBuy) override
    {
        if (T* typed = dynamic_cast<T*>(price)) Show(*typed, canBuy);
    }
    virtual bool CanShowPrice(T&) { return true; }
    virtual void Show(T& price, bool canBuy) = 0;
};

class CurrencyPriceVisualizer final
    : public PriceVisualizer<::Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes::CurrencyPrice> {
    ENG_OBJECT(CurrencyPriceVisualizer,
               PriceVisualizer<::Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes::CurrencyPrice>)
public:
    using PriceVisualizer::CanShowPrice;
    using PriceVisualizer::Show;
    void Show(::Keelhart::Meta::Runtime::Economic::Prices::DifferentTypes::CurrencyPrice& price, bool canBuy) override;

    static void Bind(::Engine::TypeBuilder<CurrencyPriceVisualizer>& type);

    ::Engine::Ref<::Engine::TextLabel> _text;
    std::string _textFormat = "x{0}";
    ::Engine::Ref<::Engine::Image> _icon;
    ::Engine::Color _canBuyColor = ::Engine::Color::White();
    ::Engine::Color _cannotBuyColor{1.0f, 0.0f, 0.0f, 1.0f};
};

/// Shows no price and the Free price; the object itself is the display.
class FreePriceVisualizer final : public PriceVisualizerBase {
    ENG_OBJECT(FreePriceVisualizer, PriceVisualizerBase)
public:
    bool CanShowPrice(IPrice* price) override;
    void Show(IPrice*, bool) override {}
};

} // namespace Core::UI::Economic::PriceVisuals

namespace Core::UI::Economic {

using PriceVisuals::IPrice;

class PricePresentor final : public Main::UIBehaviour {
    ENG_OBJECT(PricePresentor, Main::UIBehaviour)
public:
    /// UpdateView(price, price->IsCanBuy()); no price is free, so affordable.
    void UpdateView(IPrice* price);
    void UpdateView(IPrice* price, bool canBuy);

    static void Bind(::Engine::TypeBuilder<PricePresentor>& type);

    std::vector<::Engine::Ref<PriceVisuals::PriceVisualizerBase>> _prices;
};

class PriceUI final : public Main::UIBehaviour {
    ENG_OBJECT(PriceUI, Main::UIBehaviour)
public:
    void SetPrice(IPrice* price, bool canBuy);

    static void Bind(::Engine::TypeBuilder<PriceUI>& type);

    std::vector<::Engine::Ref<PriceVisuals::PriceVisualizerBase>> _prices;
};

} // namespace Core::UI::Economic
