// visual_manager.h: the game-wide selected visual variant, saved as a position in VisualConfig's list.
//
//   VisualManager::OnChangeVisual.Add(Delegate<VisualData*>(this, &Sky::Apply));
//   VisualManager::SetSelectedVisual(winter);    // saves its position, then raises OnChangeVisual
//   VisualManager::NextVisual();                 // wraps round
//
// - SelectedVisual reads "SELECTED_VISUAL_VARIANT" on every access (default -1): -1 gives
//   SelectedFromStart, a position of the list that variant. A saved position outside the list
//   (the list got shorter) falls back to SelectedFromStart with a warning.
// - Selecting a variant that is not in the list throws "Виузал <name> не задан в конфигах как
//   используемый в игре!" and changes nothing. Selecting the current one saves and raises again.
// - NextVisual/PrevVisual do nothing (with a warning) while the list is empty.
// - Main thread only. Reset() drops the cached config and every handler (tests).
// Sections: VisualManager
#pragma once

#include "engine/event.h"
#include "services/visuals/visual_config.h"

namespace Keelhart::Modules::Visual::Runtime {

class VisualManager {
public:
    static constexpr const char* SaveKey = "SELECTED_VISUAL_VARIANT";

    /// Handlers receive the newly selected variant.
    static inline ::Engine::Event<VisualData*> OnChangeVisual;

    /// The cached configuration, taken again from VisualConfig::Instance() once it is gone.
    static VisualConfig& Config();

    static VisualData* SelectedVisual();
    static void SetSelectedVisual(VisualData* value);
    static void NextVisual();
    static void PrevVisual();

    static void Reset();

private:
    /// First position of `value` in the list; -1 when absent.
    static int IndexOf(const VisualData* value);

    static inline ::Engine::Ref<VisualConfig> _config;
};

} // namespace Keelhart::Modules::Visual::Runtime
