// bonus_popup.h: the offer of a tapped pick-up: watch a video for it, or decline.
//
// - Show(item) plays "Open", activates the popup and freezes the game (time scale 0). Its two
//   buttons: GetRewardClick unfreezes, asks for a rewarded video of the item's type (the result
//   reaches BonusesHandler) and plays "Close"; NoThanksClick unfreezes and plays "Close". Hiding
//   the popup at the end of "Close" is the animation's job; its animator runs in real time.
// - The freeze it made never outlives it: it is lifted when the offered pick-up disappears, when
//   the run ends or the level is cleared, and when the popup is disabled or destroyed.
// - CoinsBonusPopup shows the coins the pick-up will pay, fixed as the offer opens.
// - PopupHolder is the shared asset through which pick-ups made from templates find the popup of
//   the scene; UpgradesPopup registers its popups with their holders when created.
#pragma once

#include "engine/component.h"
#include "engine/resources/data_asset.h"
#include "engine/types/type_registry.h"
#include "services/events/dispose.h"

#include <vector>

namespace Engine {
class Animator;
class Button;
class TextLabel;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime::Bonuses {
class BonusItemBase;
}

namespace Keelhart::Tidewall::Runtime::Bonuses::Popups {

class PopupHolder;

class BonusPopup : public ::Engine::Behaviour {
    ENG_OBJECT(BonusPopup, ::Engine::Behaviour)
public:
    static const int OpenStateName;
    static const int CloseStateName;

    /// Registers this popup with its holder.
    void Init();
    virtual void Show(BonusItemBase& bonusItemBase);
    void GetRewardClick();
    void NoThanksClick();
    /// The pick-up on offer while the popup is open.
    BonusItemBase* GetBonusItem() const { return _bonusItemBase.Get(); }
    bool IsFrozen() const { return _isFrozen; }

    static void Bind(::Engine::TypeBuilder<BonusPopup>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Close();
    void Unfreeze();

    ::Engine::Ref<PopupHolder> _popupHolder;
    ::Engine::Ref<::Engine::Animator> _animator;
    ::Engine::Ref<BonusItemBase> _bonusItemBase;
    ::Engine::Ref<::Engine::Button> _getRewardButton;
    ::Engine::Ref<::Engine::Button> _noThanksButton;
    ::EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
    bool _isFrozen = false;
};

class CoinsBonusPopup final : public BonusPopup {
    ENG_OBJECT(CoinsBonusPopup, BonusPopup)
public:
    void Show(BonusItemBase& bonusItemBase) override;

    static void Bind(::Engine::TypeBuilder<CoinsBonusPopup>& type);

protected:
    void OnFirstFrame() override;

private:
    void SetCount(int count);

    ::Engine::Ref<::Engine::TextLabel> _count;
};

class PopupHolder final : public ::Engine::DataAsset {
    ENG_OBJECT(PopupHolder, ::Engine::DataAsset)
public:
    ::Engine::Ref<BonusPopup> Popup;

    void Init(BonusPopup& popup) { Popup = ::Engine::Ref<BonusPopup>(&popup); }
    static void Bind(::Engine::TypeBuilder<PopupHolder>&) {}
};

class UpgradesPopup final : public ::Engine::Behaviour {
    ENG_OBJECT(UpgradesPopup, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<UpgradesPopup>& type);

protected:
    void OnCreated() override;

private:
    std::vector<::Engine::Ref<BonusPopup>> _popups;
};

} // namespace Keelhart::Tidewall::Runtime::Bonuses::Popups
