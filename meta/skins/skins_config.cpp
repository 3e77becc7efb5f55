/*
 * Looks up skin looks by entry position and visual variant, and finds the entry a look belongs to.
 * The overloads without a visual use the one VisualManager has selected at the time of the call,
 * so the same index can give another look after the variant changes. GetSkin and GetSkinIndex
 * throw when nothing matches, while GetAllSkins keeps a null in the list. Lookups are linear and
 * cache nothing.
 */
#include "meta/skins/skins_config.h"

#include "engine/log.h"
#include "services/visuals/visual_manager.h"

#include <algorithm>
#include <stdexcept>

namespace Keelhart::Meta::Runtime::Skins::Configuration {

void SkinData::Bind(::Engine::TypeBuilder<SkinData>& type)
{
    type.Field("Icon", &SkinData::Icon);
    type.Field("ShopDefaultPrice", &SkinData::ShopDefaultPrice);
}

} // namespace Keelhart::Meta::Runtime::Skins::Configuration

namespace Keelhart::Modules::Meta::Runtime::Skins::Configuration {

namespace {
std::string NameOf(const ::Engine::Object* object)
{
    return object ? object->GetName() : std::string("null");
}
} // namespace

// The first pair with this visual wins, so a later duplicate is never reached. A matching pair
// whose Skin is unset gives null, which callers can't tell from having no pair.
SkinData* SkinsConfig::SkinInfo::Find(const VisualData* visual) const
{
    for (const SkinDataByVisual& pair : SkinVariantsByVisual)
        if (pair.Visual.Get() == visual) return pair.Skin.Get();
    return nullptr;
}

bool SkinsConfig::SkinInfo::Holds(const SkinData* skin) const
{
    // Null is refused first; otherwise it would match a pair whose Skin is unset.
    return skin != nullptr && std::any_of(SkinVariantsByVisual.begin(), SkinVariantsByVisual.end(),
                                          [skin](const SkinDataByVisual& pair) { return pair.Skin.Get() == skin; });
}

SkinData* SkinsConfig::GetSkin(int index) const
{
    return GetSkin(index, ::Keelhart::Modules::Visual::Runtime::VisualManager::SelectedVisual());
}

SkinData* SkinsConfig::GetSkin(int index, const VisualData* visual) const
{
    // The negative test has to come before the cast to size_t below, which would turn -1 into a
    // huge position. With 3 entries, 0 to 2 pass.
    if (index < 0 || index >= static_cast<int>(UnlockedSkinsByGameProgress.size()))
        throw std::out_of_range("skin index " + std::to_string(index) + " is outside the " +
                                std::to_string(UnlockedSkinsByGameProgress.size()) + " skins");
    SkinData* skin = UnlockedSkinsByGameProgress[static_cast<size_t>(index)].Find(visual);
    if (skin == nullptr) throw std::invalid_argument("Visual not found: " + NameOf(visual));
    return skin;
}

// Searches the looks of every variant, not just the selected one, so a look from any variant leads
// back to its entry. If two entries share a look, the lower index is returned.
int SkinsConfig::GetSkinIndex(const SkinData* skin) const
{
    for (size_t i = 0; i < UnlockedSkinsByGameProgress.size(); ++i)
        if (UnlockedSkinsByGameProgress[i].Holds(skin)) return static_cast<int>(i);
    throw std::runtime_error("Skin not found: " + NameOf(skin));
}

std::vector<SkinData*> SkinsConfig::GetAllSkins() const
{
    return GetAllSkins(::Keelhart::Modules::Visual::Runtime::VisualManager::SelectedVisual());
}

std::vector<SkinData*> SkinsConfig::GetAllSkins(const VisualData* visual) const
{
    std::vector<SkinData*> skins;
    skins.reserve(UnlockedSkinsByGameProgress.size());
    for (size_t i = 0; i < UnlockedSkinsByGameProgress.size(); ++i) {
        SkinData* skin = UnlockedSkinsByGameProgress[i].Find(visual);
        if (skin == nullptr)
            ::Engine::Log::Warning("Skin entry " + std::to_string(i) + " has no look for the visual " + NameOf(visual));
        // Pushed even when null: if entry 1 of 3 has no look, the result is look, null, look, and
        // index 2 still means entry 2. Callers must check each element before using it.
        skins.push_back(skin);
    }
    return skins;
}

void SkinsConfig::SkinDataByVisual::Bind(::Engine::TypeBuilder<SkinDataByVisual>& type)
{
    type.Field("Visual", &SkinDataByVisual::Visual);
    type.Field("Skin", &SkinDataByVisual::Skin);
}

void SkinsConfig::SkinInfo::Bind(::Engine::TypeBuilder<SkinInfo>& type)
{
    type.Field("SkinVariantsByVisual", &SkinInfo::SkinVariantsByVisual);
    type.Field("SavingKey", &SkinInfo::SavingKey);
    type.Field("IsUnlockFromStart", &SkinInfo::IsUnlockFromStart);
    type.Field("IsEarnedFromStart", &SkinInfo::IsEarnedFromStart);
}

void SkinsConfig::Bind(::Engine::TypeBuilder<SkinsConfig>& type)
{
    type.Field("UnlockFromStartIndex", &SkinsConfig::UnlockFromStartIndex);
    type.Field("UnlockedSkinsByGameProgress", &SkinsConfig::UnlockedSkinsByGameProgress);
    type.Field("LevelPassedVariable", &SkinsConfig::LevelPassedVariable);
}

} // namespace Keelhart::Modules::Meta::Runtime::Skins::Configuration
