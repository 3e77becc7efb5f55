/*
 * Puts a show/hide provider on a scene object and forwards calls to it. RootBehavior starts out
 * with a TransformRoot; OnEnabled lets a provider without its parts find them through Reset, then
 * shows it. No shown flag is kept here: the provider is asked on each call. RootBehaviorRouter
 * hands its calls to a RootBehavior, so the active checks made there apply to it as well.
 */
#include "ui/root_providers/root_behavior.h"

#include "core/extensions/exceptions.h"
#include "ui/root_providers/transform_root.h"

namespace Halvek::Toolkit::RootProviders::Runtime::Behaviors {

RootBehavior::RootBehavior() : _root(std::make_shared<DifferentTypes::TransformRoot>()) {}

bool RootBehavior::IsActive() const
{
    return _root->IsActive();
}

void RootBehavior::Show(Callback onComplete)
{
    // When the root is already active, onComplete is dropped without being called, so a caller
    // must not depend on it to continue.
    if (!_root->IsActive()) _root->Show(std::move(onComplete));
}

void RootBehavior::Hide(Callback onComplete)
{
    if (_root->IsActive()) _root->Hide(std::move(onComplete));
}

void RootBehavior::ShowInstantly()
{
    _root->ShowInstantly();
}

void RootBehavior::HideInstantly()
{
    _root->HideInstantly(nullptr);
}

void RootBehavior::ChangeType(std::shared_ptr<RootProvider> newRoot)
{
    // The old root is not hidden here, and the new provider is not Reset until OnEnabled or
    // ResetProvider runs.
    if (!newRoot) throw Keelhart::Modules::Extensions::Exceptions::NullReferenceError("Root is null!");
    _root = std::move(newRoot);
}

void RootBehavior::ResetProvider()
{
    if (_root) _root->Reset(GetSceneObject());
}

void RootBehavior::OnEnabled()
{
    if (!_root) throw Keelhart::Modules::Extensions::Exceptions::NullReferenceError("Root is null!");
    // Has to come before Show, because the IsActive check there reads the provider's root. A
    // provider that already has its parts keeps them.
    if (!_root->IsValid()) _root->Reset(GetSceneObject());
    Show();
}

void RootBehavior::Bind(Engine::TypeBuilder<RootBehavior>& type)
{
    // Show and Hide are overloaded; the casts pick the forms without a callback.
    type.Field("_root", &RootBehavior::_root)
        .Method("Show", static_cast<void (RootBehavior::*)()>(&RootBehavior::Show))
        .Method("Hide", static_cast<void (RootBehavior::*)()>(&RootBehavior::Hide))
        .Method("ShowInstantly", &RootBehavior::ShowInstantly)
        .Method("HideInstantly", &RootBehavior::HideInstantly);
}

bool RootBehaviorRouter::IsActive() const
{
    return _behavior->IsActive();
}

void RootBehaviorRouter::Show(Callback onComplete)
{
    _behavior->Show(std::move(onComplete));
}

void RootBehaviorRouter::Hide(Callback onComplete)
{
    _behavior->Hide(std::move(onComplete));
}

void RootBehaviorRouter::HideInstantly()
{
    _behavior->HideInstantly();
}

void RootBehaviorRouter::Bind(Engine::TypeBuilder<RootBehaviorRouter>& type)
{
    type.Field("_behavior", &RootBehaviorRouter::_behavior);
}

} // namespace Halvek::Toolkit::RootProviders::Runtime::Behaviors
