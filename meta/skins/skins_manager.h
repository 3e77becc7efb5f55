// skins_manager.h: which skins the player owns and which one is selected, in one saved record.
//
//   SkinsManager::OpenSkin(3);                 // owned from now on (saved)
//   SkinsManager::SetSelectedSkinIndex(3);     // saved, then SelectedSkinChange with its look
//
// - "Skins" holds {OpenedIndexes, NextItemProgress, SelectedIndex}. The first read on a device
//   writes {[UnlockFromStartIndex], 0, UnlockFromStartIndex}; the record is cached from then on and
//   every change is written through. Owned entries are only ever added.
// - Main thread only. Reset() forgets the cache and the handlers (tests, a restart).
// Sections: SkinsManager, SkinVariant
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "meta/skins/skins_config.h"

#include <optional>
#include <vector>

namespace Core::Meta::Skins {

using ::Keelhart::Meta::Runtime::Skins::Configuration::SkinData;
using ::Keelhart::Modules::Meta::Runtime::Skins::Configuration::SkinsConfig;

class SkinsManager {
public:
    static constexpr const char* SaveDataKey = "Skins";

    struct SaveData {
        std::vector<int> OpenedIndexes;
        float NextItemProgress = 0.0f;
        int SelectedIndex = 0;

        static void Bind(::Engine::TypeBuilder<SaveData>& type);
    };

    /// Raised with the newly selected skin's look.
    static inline ::Engine::Event<SkinData*> SelectedSkinChange;

    static const SaveData& Data();
    static void SetData(SaveData value);
    static int SelectedSkinIndex() { return Data().SelectedIndex; }
    static void SetSelectedSkinIndex(int value);
    static SkinData* SelectedSkin();
    static float NextSkinProgress() { return Data().NextItemProgress; }
    static void SetNextSkinProgress(float value);
    static SkinsConfig& Config();

    static bool IsSkinOpen(int index);
    static bool IsAllSkinOpened(int skinCount);
    /// Adds `index` to the owned entries and saves; an owned one changes nothing.
    static void OpenSkin(int index);

    static void Reset();

private:
    static inline std::optional<SaveData> _data;
};

/// Shows its object exactly while its skin is the selected one.
class SkinVariant final : public ::Engine::Behaviour {
    ENG_OBJECT(SkinVariant, ::Engine::Behaviour)
public:
    void OnVisualChange(SkinData* skin);
    static void Bind(::Engine::TypeBuilder<SkinVariant>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    ::Engine::Ref<SkinData> _attachedSkin;
};

} // namespace Core::Meta::Skins
