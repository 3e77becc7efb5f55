// visual_config.h: the variants used in the game (Configs/VisualConfig).
#pragma once

#include "core/configuration/object_config.h"
#include "services/visuals/visual_data.h"

#include <vector>

namespace Keelhart::Modules::Visual::Runtime {

class VisualConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<VisualConfig> {
    ENG_OBJECT(VisualConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<VisualConfig>)
public:
    /// The variants in designer order; a saved choice is a position in this list.
    const std::vector<::Engine::Ref<VisualData>>& AllVisualVatiantsInGame() const { return _allVisualVatiantsInGame; }
    /// Shown while no choice is saved.
    VisualData* SelectedFromStart() const { return _selectedFromStart.Get(); }

    static void Bind(::Engine::TypeBuilder<VisualConfig>& type);

private:
    std::vector<::Engine::Ref<VisualData>> _allVisualVatiantsInGame;
    ::Engine::Ref<VisualData> _selectedFromStart;
};

} // namespace Keelhart::Modules::Visual::Runtime
