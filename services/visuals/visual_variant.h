// visual_variant.h: scene objects shown for one visual variant, and a button hook to step through them.
//
// - VisualVariant listens to VisualManager::OnChangeVisual from creation to destruction (not from
//   enabling to disabling), so a variant that switched its own object off turns it on again when
//   its variant is selected. It applies the current choice once on its first frame.
// Sections: VisualVariant, VisualSwitcher
#pragma once

#include "engine/component.h"
#include "engine/types/type_registry.h"
#include "services/visuals/visual_data.h"

namespace Keelhart::Modules::Visual::Runtime {

class VisualVariant final : public ::Engine::Behaviour {
    ENG_OBJECT(VisualVariant, ::Engine::Behaviour)
public:
    /// True when the selected variant is this component's.
    bool IsUsed() const;
    VisualData* GetVisual() const { return _visual.Get(); }
    static void Bind(::Engine::TypeBuilder<VisualVariant>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnVisualChanged(VisualData* changed);
    void Apply();

    ::Engine::Ref<VisualData> _visual;
};

class VisualSwitcher final : public ::Engine::Behaviour {
    ENG_OBJECT(VisualSwitcher, ::Engine::Behaviour)
public:
    /// Selects the next variant (a button hook).
    void Switch();
    static void Bind(::Engine::TypeBuilder<VisualSwitcher>& type);
};

} // namespace Keelhart::Modules::Visual::Runtime
