/*
 * Holds the current variant as a list position in the save store, not as a pointer in memory.
 * Reads turn the position into a variant; writes turn a variant back into its position, save it
 * and raise OnChangeVisual. Stepping builds on both, so it goes through the same check, save and
 * event as a direct selection.
 */
#include "services/visuals/visual_manager.h"

#include "engine/log.h"
#include "engine/render/light.h"
#include "services/save/save_manager.h"
#include "services/visuals/sky_parameters.h"
#include "services/visuals/visual_config.h"
#include "services/visuals/visual_data.h"
#include "services/visuals/visual_variant.h"

#include <stdexcept>

namespace Keelhart::Modules::Visual::Runtime {

using Saving::Runtime::SaveManager;

VisualConfig& VisualManager::Config()
{
    if (!_config) _config = VisualConfig::Instance();
    return *_config;
}

int VisualManager::IndexOf(const VisualData* value)
{
    const auto& all = Config().AllVisualVatiantsInGame();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].Get() == value) return static_cast<int>(i);
    return -1;
}

VisualData* VisualManager::SelectedVisual()
{
    int index = SaveManager::Load(SaveKey, -1);
    VisualConfig& config = Config();
    // -1 stands for no choice, so it is handled before the range check, which would log a warning
    // for it.
    if (index == -1) return config.SelectedFromStart();
    const auto& all = config.AllVisualVatiantsInGame();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        ::Engine::Log::Warning("The saved visual variant " + std::to_string(index) + " is not in a list of " +
                               std::to_string(all.size()) + "; the start variant is shown.");
        return config.SelectedFromStart();
    }
    return all[static_cast<size_t>(index)].Get();
}

void VisualManager::SetSelectedVisual(VisualData* value)
{
    int index = value != nullptr ? IndexOf(value) : -1;
    if (index < 0)
        throw std::invalid_argument("Виузал " + std::string(value != nullptr ? value->GetName() : "null") +
                                    " не задан в конфигах как используемый в игре!");
    // Saved before the event, since a handler such as VisualVariant ignores the argument and reads
    // SelectedVisual again.
    SaveManager::Save(SaveKey, index);
    OnChangeVisual.Invoke(value);
}

void VisualManager::NextVisual()
{
    const auto& all = Config().AllVisualVatiantsInGame();
    if (all.empty()) {
        ::Engine::Log::Warning("No visual variants are configured; there is no next one.");
        return;
    }
    int position = IndexOf(SelectedVisual());
    // A start variant outside the list counts as position 0, so the step goes to position 1, or
    // back to 0 in a one-entry list.
    if (position < 0) position = 0;
    size_t next = static_cast<size_t>(position) + 1;
    SetSelectedVisual(all[next < all.size() ? next : 0].Get());
}

void VisualManager::PrevVisual()
{
    const auto& all = Config().AllVisualVatiantsInGame();
    if (all.empty()) {
        ::Engine::Log::Warning("No visual variants are configured; there is no previous one.");
        return;
    }
    int position = IndexOf(SelectedVisual());
    // Position 0 and an unlisted variant (-1) both go to the last entry.
    SetSelectedVisual(position >= 1 ? all[static_cast<size_t>(position) - 1].Get() : all.back().Get());
}

void VisualManager::Reset()
{
    _config.Reset();
    OnChangeVisual.Clear();
}

} // namespace Keelhart::Modules::Visual::Runtime
