// view_base.h: a view that shows and hides itself through its root provider.
//
// Enable() is Root->TryShow(), Disable() is Root->TryHide(). A view without a root logs an error
// naming its object and stays as it is.
#pragma once

#include "engine/component.h"
#include "ui/root_providers/root_provider.h"

#include <memory>

namespace Keelhart::UI::VariableViews::Base {

class ViewBase : public ::Engine::Behaviour {
    ENG_OBJECT(ViewBase, ::Engine::Behaviour)
public:
    std::shared_ptr<::Misc::RootProviders::Runtime::Base::RootProvider> Root;

    virtual void Enable();
    virtual void Disable();

    static void Bind(::Engine::TypeBuilder<ViewBase>& type);

protected:
    /// The root, or null after logging that there is none.
    ::Misc::RootProviders::Runtime::Base::RootProvider* GetRootOrReport();
};

} // namespace Keelhart::UI::VariableViews::Base
