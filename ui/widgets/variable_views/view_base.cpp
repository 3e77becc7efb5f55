/*
 * Turns Enable and Disable into show and hide requests on the view's root, both through one lookup
 * that reports a missing root.
 */
#include "ui/widgets/variable_views/view_base.h"

#include "engine/log.h"
#include "engine/scene_object.h"

namespace Keelhart::UI::VariableViews::Base {

::Misc::RootProviders::Runtime::Base::RootProvider* ViewBase::GetRootOrReport()
{
    if (!Root)
        ::Engine::Log::Error(std::string(GetTypeName()) + " on '" + GetSceneObject().GetName() + "' has no root");
    // The pointer is borrowed: Root keeps the ownership, so callers test it and use it at once.
    return Root.get();
}

void ViewBase::Enable()
{
    if (auto* root = GetRootOrReport()) root->TryShow();
}

void ViewBase::Disable()
{
    if (auto* root = GetRootOrReport()) root->TryHide();
}

void ViewBase::Bind(::Engine::TypeBuilder<ViewBase>& type)
{
    type.Field("Root", &ViewBase::Root);
    type.Method("Enable", &ViewBase::Enable);
    type.Method("Disable", &ViewBase::Disable);
}

} // namespace Keelhart::UI::VariableViews::Base
