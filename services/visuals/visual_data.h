// visual_data.h: visual-variant assets.
//
// - VisualData has no fields: a variant is the asset itself (object identity), chosen through
//   VisualManager. Assets live under "Visuals/".
// - UnlockableVisualData adds designer data and three saved properties that nothing in the game
//   reads: CurrentSelectedID ("STATIC_Selected_ID_InProgress", shared by every such asset),
//   Progress ("PROGRESS_SELECTED_" + ID) and IsLocked (ID + "_locked", the text "True" or "False";
//   IsLockedAtStart while nothing is stored).
// Sections: VisualData, UnlockableVisualData
#pragma once

#include "engine/resources/data_asset.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"

#include <string>

namespace Keelhart::Modules::Visual::Runtime {

class VisualData : public ::Engine::DataAsset {
    ENG_OBJECT(VisualData, ::Engine::DataAsset)
};

class UnlockableVisualData final : public VisualData {
    ENG_OBJECT(UnlockableVisualData, VisualData)
public:
    static constexpr const char* SelectedIdKey = "STATIC_Selected_ID_InProgress";

    const std::string& GetID() const { return ID; }
    bool GetIsLockedAtStart() const { return IsLockedAtStart; }
    int GetLevelsToUnlock() const { return levelsToUnlock; }
    const ::Engine::Sprite& GetSprite() const { return Sprite; }
    const ::Engine::Sprite& GetSpriteBackground() const { return SpriteBackground; }

    /// Saved under "STATIC_Selected_ID_InProgress"; "-1" while nothing is stored.
    static std::string GetCurrentSelectedID();
    static void SetCurrentSelectedID(const std::string& value);
    /// Saved under "PROGRESS_SELECTED_" + ID; 0 while nothing is stored.
    int GetProgress() const;
    void SetProgress(int value) const;
    /// Saved under ID + "_locked" as "True" or "False"; IsLockedAtStart while nothing (readable) is stored.
    bool GetIsLocked() const;
    void SetIsLocked(bool value) const;

    static void Bind(::Engine::TypeBuilder<UnlockableVisualData>& type);

private:
    std::string ID;
    bool IsLockedAtStart = false;
    int levelsToUnlock = 8;
    ::Engine::Sprite Sprite;
    ::Engine::Sprite SpriteBackground;
};

} // namespace Keelhart::Modules::Visual::Runtime
