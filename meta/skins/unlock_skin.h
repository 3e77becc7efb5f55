// unlock_skin.h: the reward that opens a skin, and the shop selector of a skin.
//
// - UnlockSkin::TakeReward opens the entry holding SkinData. IsLocked is true once that skin is
//   open (not the negation: callers read it that way).
// - SkinSelect selects its skin's entry and reports whether it is the selected one.
// Sections: UnlockSkin, SkinSelect
#pragma once

#include "meta/shop/shop_item.h"
#include "meta/skins/skins_manager.h"
#include "services/economy/rewards.h"

namespace Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes {

class UnlockSkin final : public IReward {
public:
    ::Engine::Ref<::Keelhart::Meta::Runtime::Skins::Configuration::SkinData> SkinData;

    void TakeReward() override;
    bool IsLocked() const;

    static void Bind(::Engine::TypeBuilder<UnlockSkin>& type);
};

} // namespace Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes

namespace Core::Meta::Shop::Selectors {

class SkinSelect final : public ::Keelhart::Meta::Runtime::Shop::Items::ISelected {
public:
    ::Engine::Ref<::Keelhart::Meta::Runtime::Skins::Configuration::SkinData> Skin;

    /// Makes Skin's entry the selected skin.
    void Select() override;
    void Deselect() override {}
    bool IsSelected() override;

    static void Bind(::Engine::TypeBuilder<SkinSelect>& type);
};

} // namespace Core::Meta::Shop::Selectors
