/*
 * Shows or hides a scene object by comparing its variant with the saved selection. A call to
 * Switch runs NextVisual, which saves the new position and raises OnChangeVisual, and that brings
 * the subscribed components back to Apply.
 */
#include "services/visuals/visual_variant.h"

#include "engine/log.h"
#include "engine/render/light.h"
#include "services/save/save_manager.h"
#include "services/visuals/sky_parameters.h"
#include "services/visuals/visual_config.h"
#include "services/visuals/visual_data.h"
#include "services/visuals/visual_manager.h"

#include <stdexcept>

namespace Keelhart::Modules::Visual::Runtime {

bool VisualVariant::IsUsed() const
{
    // Compares asset pointers, so two assets with equal content still count as different variants.
    return VisualManager::SelectedVisual() == _visual.Get();
}

void VisualVariant::OnCreated()
{
    VisualManager::OnChangeVisual.Add(::Engine::Delegate<VisualData*>(this, &VisualVariant::OnVisualChanged));
}

void VisualVariant::OnFirstFrame()
{
    Apply();
}

void VisualVariant::OnDestroyed()
{
    // The event is static and outlives the component, so the handler must be removed before the
    // component is gone.
    VisualManager::OnChangeVisual.Remove(::Engine::Delegate<VisualData*>(this, &VisualVariant::OnVisualChanged));
}

void VisualVariant::OnVisualChanged(VisualData*)
{
    Apply();
}

void VisualVariant::Apply()
{
    GetSceneObject().SetActive(IsUsed());
}

void VisualVariant::Bind(::Engine::TypeBuilder<VisualVariant>& type)
{
    type.Field("_visual", &VisualVariant::_visual);
}

void VisualSwitcher::Switch()
{
    VisualManager::NextVisual();
}

void VisualSwitcher::Bind(::Engine::TypeBuilder<VisualSwitcher>& type)
{
    type.Method("Switch", &VisualSwitcher::Switch);
}

} // namespace Keelhart::Modules::Visual::Runtime
