/*
 * Keeps an unlockable variant's state in the save store rather than in the asset, which is why the
 * per-asset setters can be const. Progress and lock keys are built from ID, so two assets with one
 * ID share both values, and changing an ID leaves the values stored under the old one behind.
 */
#include "services/visuals/visual_data.h"

#include "engine/log.h"
#include "engine/render/light.h"
#include "services/save/save_manager.h"
#include "services/visuals/sky_parameters.h"
#include "services/visuals/visual_config.h"
#include "services/visuals/visual_manager.h"
#include "services/visuals/visual_variant.h"

#include <stdexcept>

namespace Keelhart::Modules::Visual::Runtime {

using Saving::Runtime::SaveManager;

std::string UnlockableVisualData::GetCurrentSelectedID()
{
    return SaveManager::Load(SelectedIdKey, "-1");
}

void UnlockableVisualData::SetCurrentSelectedID(const std::string& value)
{
    SaveManager::Save(SelectedIdKey, value);
}

int UnlockableVisualData::GetProgress() const
{
    return SaveManager::Load("PROGRESS_SELECTED_" + ID, 0);
}

void UnlockableVisualData::SetProgress(int value) const
{
    SaveManager::Save("PROGRESS_SELECTED_" + ID, value);
}

bool UnlockableVisualData::GetIsLocked() const
{
    std::string key = ID + "_locked";
    // Checked first so that a lock not yet saved yields the asset's default without the warning
    // below.
    if (!SaveManager::HasKey(key)) return IsLockedAtStart;
    std::string text = SaveManager::Load(key, "");
    // The match is exact: a stored "true" or "1" is neither word, so it logs the warning and gives
    // IsLockedAtStart.
    if (text == "True") return true;
    if (text == "False") return false;
    ::Engine::Log::Warning("'" + key + "' holds '" + text + "', not True or False; the start lock is used.");
    return IsLockedAtStart;
}

void UnlockableVisualData::SetIsLocked(bool value) const
{
    // Stored as text because GetIsLocked compares against these two words.
    SaveManager::Save(ID + "_locked", std::string(value ? "True" : "False"));
}

void UnlockableVisualData::Bind(::Engine::TypeBuilder<UnlockableVisualData>& type)
{
    type.Field("ID", &UnlockableVisualData::ID);
    type.Field("IsLockedAtStart", &UnlockableVisualData::IsLockedAtStart);
    type.Field("levelsToUnlock", &UnlockableVisualData::levelsToUnlock);
    type.Field("Sprite", &UnlockableVisualData::Sprite);
    type.Field("SpriteBackground", &UnlockableVisualData::SpriteBackground);
}

} // namespace Keelhart::Modules::Visual::Runtime
