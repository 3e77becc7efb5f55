// skins_config.h: the skin looks and the skin entries (Configs/SkinsConfig).
//
// - SkinData is one look of a skin: its icon and its shop price.
// - Each entry of UnlockedSkinsByGameProgress is one skin, with one look per visual variant; the
//   saved skin indexes are positions in that list.
// - GetAllSkins(visual) gives one look per entry, in entry order; an entry without a look for that
//   variant gives null there (with a warning), so positions still match the entries.
// Sections: SkinData, SkinsConfig
#pragma once

#include "core/configuration/object_config.h"
#include "engine/ui/graphic.h"
#include "services/analytics/tracking_variable.h"
#include "services/economy/prices.h"
#include "services/visuals/visual_data.h"

#include <memory>
#include <string>
#include <vector>

namespace Keelhart::Meta::Runtime::Skins::Configuration {

class SkinData final : public ::Engine::DataAsset {
    ENG_OBJECT(SkinData, ::Engine::DataAsset)
public:
    ::Engine::Sprite Icon;
    std::unique_ptr<::Keelhart::Meta::Runtime::Economic::Prices::Interfaces::IPrice> ShopDefaultPrice;

    static void Bind(::Engine::TypeBuilder<SkinData>& type);
};

} // namespace Keelhart::Meta::Runtime::Skins::Configuration

namespace Keelhart::Modules::Meta::Runtime::Skins::Configuration {

using ::Keelhart::Meta::Runtime::Skins::Configuration::SkinData;
using ::Keelhart::Modules::Visual::Runtime::VisualData;

class SkinsConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<SkinsConfig> {
    ENG_OBJECT(SkinsConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<SkinsConfig>)
public:
    struct SkinDataByVisual {
        ::Engine::Ref<VisualData> Visual;
        ::Engine::Ref<SkinData> Skin;

        static void Bind(::Engine::TypeBuilder<SkinDataByVisual>& type);
    };

    struct SkinInfo {
        std::vector<SkinDataByVisual> SkinVariantsByVisual;
        std::string SavingKey;
        bool IsUnlockFromStart = false;
        bool IsEarnedFromStart = false;

        /// This entry's look for `visual`; null when it has none.
        SkinData* Find(const VisualData* visual) const;
        /// Whether one of this entry's looks is `skin`.
        bool Holds(const SkinData* skin) const;

        static void Bind(::Engine::TypeBuilder<SkinInfo>& type);
    };

    /// The entry owned and selected on a fresh device.
    int UnlockFromStartIndex = 0;
    std::vector<SkinInfo> UnlockedSkinsByGameProgress;
    ::Keelhart::Meta::Runtime::Analytics::TrackingVariable LevelPassedVariable;

    /// Entry `index`'s look for the selected visual variant.
    SkinData* GetSkin(int index) const;
    /// Throws std::out_of_range for an index outside the entries and std::invalid_argument
    /// "Visual not found: <name>" when the entry has no look for `visual`.
    SkinData* GetSkin(int index, const VisualData* visual) const;
    /// The entry holding `skin`; throws std::runtime_error "Skin not found: <name>".
    int GetSkinIndex(const SkinData* skin) const;
    std::vector<SkinData*> GetAllSkins() const;
    std::vector<SkinData*> GetAllSkins(const VisualData* visual) const;

    static void Bind(::Engine::TypeBuilder<SkinsConfig>& type);
};

} // namespace Keelhart::Modules::Meta::Runtime::Skins::Configuration
