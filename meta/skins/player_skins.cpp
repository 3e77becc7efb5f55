/*
 * Moves a selection through a list of skins, shows the chosen one on the model and stores its ID
 * when it is unlocked. The position is selectedIndex, set from the saved ID on the first frame and
 * then moved by NextSkin and PreviousSkin, which both end in ApplySelection. Lock state is read
 * from the save at each check, so an unlock made through SetIsLocked counts the next time the
 * selection is applied; UpdateSelected applies it without moving.
 */
#include "meta/skins/player_skins.h"

#include "engine/log.h"
#include "gameplay/game_loop/player_stats.h"
#include "services/save/save_manager.h"

#include <algorithm>
#include <cctype>

using ::Keelhart::Modules::Saving::Runtime::SaveManager;

namespace {
const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

/// "True" / "False" in any letter case, surrounding blanks ignored.
bool TryParseBool(std::string text, bool& value)
{
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // The reverse search stops at the last non-blank, and base() is the place just after it, so "
    // True " is cut to "True". Text of blanks alone is already empty here.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true")
        value = true;
    else if (text == "false")
        value = false;
    else
        return false;
    return true;
}
} // namespace

void SkinPartContainer::Bind(::Engine::TypeBuilder<SkinPartContainer>& type)
{
    type.Field("go", &SkinPartContainer::go);
    type.Field("renderer", &SkinPartContainer::renderer);
    type.Field("material", &SkinPartContainer::material);
}

bool SkinContainer::GetIsLocked() const
{
    const std::string key = LockedKeyPrefix + std::to_string(ID);
    const std::string text = SaveManager::Load(key, BoolText(isStartLocked));
    // Preloaded with the starting state, which therefore stands when the stored text can't be
    // parsed.
    bool value = isStartLocked;
    if (!TryParseBool(text, value))
        ::Engine::Log::Warning("\"" + key + "\" holds \"" + text + "\", not True or False; read as " +
                               BoolText(isStartLocked));
    return value;
}

void SkinContainer::SetIsLocked(bool value) const
{
    SaveManager::Save(LockedKeyPrefix + std::to_string(ID), BoolText(value));
}

void SkinContainer::Activate() const
{
    for (const SkinPartContainer& part : skinPack) {
        if (part.go) part.go->SetActive(true);
        // The clone keeps later changes to the shown material away from the part's own one. A part
        // without a material clears its renderer's.
        if (part.renderer) part.renderer->SetSharedMaterial(part.material ? part.material->Clone() : nullptr);
    }
}

void SkinContainer::Bind(::Engine::TypeBuilder<SkinContainer>& type)
{
    type.Field("ID", &SkinContainer::ID);
    type.Field("skinPack", &SkinContainer::skinPack);
    type.Field("isStartLocked", &SkinContainer::isStartLocked);
    type.Field("price", &SkinContainer::price);
    type.Field("Name", &SkinContainer::Name);
}

// Sets the position only; the model is not changed until a selection is applied.
void PlayerSkins::OnFirstFrame()
{
    if (containers.empty()) {
        ::Engine::Log::Error("PlayerSkins on " + GetSceneObject().GetName() + " has no skins");
        return;
    }
    const int saved = GlobalParameters::GetSkinID();
    auto found = std::find_if(containers.begin(), containers.end(),
                              [saved](const SkinContainer& container) { return container.ID == saved; });
    if (found == containers.end()) {
        GlobalParameters::SetSkinID(containers.front().ID);
        found = containers.begin();
    }
    // The position in the list, not the ID: with IDs 10, 20, 30 and 20 saved, it becomes 1.
    selectedIndex = static_cast<int>(found - containers.begin());
}

void PlayerSkins::NextSkin()
{
    if (containers.empty()) return;
    // With three skins, 2 steps to 0 and 0 to 1.
    selectedIndex = selectedIndex + 1 >= static_cast<int>(containers.size()) ? 0 : selectedIndex + 1;
    ApplySelection();
}

void PlayerSkins::PreviousSkin()
{
    if (containers.empty()) return;
    // With three skins, 0 steps back to 2.
    selectedIndex = selectedIndex - 1 < 0 ? static_cast<int>(containers.size()) - 1 : selectedIndex - 1;
    ApplySelection();
}

void PlayerSkins::UpdateSelected()
{
    ApplySelection();
}

void PlayerSkins::SetActiveSkin()
{
    for (const auto& object : allDeactivateObjects)
        if (object) object->SetActive(false);
}

// Writes the position to index before the lookup, so the caller has it even when at() throws on an
// empty list or a position out of range. The reference points into containers and lasts only until
// that list is resized.
SkinContainer& PlayerSkins::GetSkinData(int& index)
{
    index = selectedIndex;
    return containers.at(static_cast<size_t>(selectedIndex));
}

void PlayerSkins::ApplySelection()
{
    // selectedIndex is a public, bound field, so it can hold a position the list doesn't have.
    // Checking before anything is hidden leaves the model as it was.
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(containers.size())) {
        ::Engine::Log::Error("PlayerSkins on " + GetSceneObject().GetName() + " has no skin at " +
                             std::to_string(selectedIndex));
        return;
    }
    SetActiveSkin();
    const SkinContainer& chosen = containers[static_cast<size_t>(selectedIndex)];
    if (!chosen.GetIsLocked()) {
        GlobalParameters::SetSkinID(chosen.ID);
        SetActiveSkin();
    }
    // Must follow the hiding, since a part's object may also be in allDeactivateObjects.
    chosen.Activate();
}

void PlayerSkins::Bind(::Engine::TypeBuilder<PlayerSkins>& type)
{
    type.Field("containers", &PlayerSkins::containers);
    type.Field("allDeactivateObjects", &PlayerSkins::allDeactivateObjects);
    type.Field("selectedIndex", &PlayerSkins::selectedIndex);
    type.Method("NextSkin", &PlayerSkins::NextSkin);
    type.Method("PreviousSkin", &PlayerSkins::PreviousSkin);
    type.Method("UpdateSelected", &PlayerSkins::UpdateSelected);
    type.Method("SetActiveSkin", &PlayerSkins::SetActiveSkin);
}
