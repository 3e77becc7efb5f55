/*
 * Connects rewards and shop selection to SkinsManager: each class holds a skin reference, looks up
 * its config index on every call and passes that on, so neither keeps any state of its own.
 */
#include "meta/skins/unlock_skin.h"

namespace Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes {

using ::Core::Meta::Skins::SkinsManager;

void UnlockSkin::TakeReward()
{
    // Taking the reward again changes nothing, since OpenSkin ignores an owned index.
    SkinsManager::OpenSkin(SkinsManager::Config().GetSkinIndex(SkinData.Get()));
}

bool UnlockSkin::IsLocked() const
{
    return SkinsManager::IsSkinOpen(SkinsManager::Config().GetSkinIndex(SkinData.Get()));
}

void UnlockSkin::Bind(::Engine::TypeBuilder<UnlockSkin>& type)
{
    type.Field("SkinData", &UnlockSkin::SkinData);
}

} // namespace Keelhart::Meta::Runtime::Economic::Rewards::DifferentTypes

namespace Core::Meta::Shop::Selectors {

using ::Core::Meta::Skins::SkinsManager;

void SkinSelect::Select()
{
    // Saves and announces the choice but does not add the skin to the owned ones.
    SkinsManager::SetSelectedSkinIndex(SkinsManager::Config().GetSkinIndex(Skin.Get()));
}

bool SkinSelect::IsSelected()
{
    return SkinsManager::Config().GetSkinIndex(Skin.Get()) == SkinsManager::SelectedSkinIndex();
}

void SkinSelect::Bind(::Engine::TypeBuilder<SkinSelect>& type)
{
    type.Field("Skin", &SkinSelect::Skin);
}

} // namespace Core::Meta::Shop::Selectors
