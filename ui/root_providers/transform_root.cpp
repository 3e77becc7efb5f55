/*
 * Shows and hides a transform's scene object through its active flag, with an optional effect for
 * each direction. The base class calls ShowOverride or HideOverride and does the closing work in
 * `done`, which the effect receives or which runs at once when there is no effect.
 */
#include "ui/root_providers/transform_root.h"

#include "engine/scene_object.h"
#include "engine/transform.h"

namespace Halvek::Toolkit::RootProviders::Runtime::DifferentTypes {

bool TransformRoot::IsActive() const
{
    // Reads the object's own flag, so a root under an inactive parent can still count as shown.
    return Root().IsActiveSelf();
}

Engine::SceneObject& TransformRoot::Root() const
{
    return _root->GetSceneObject();
}

bool TransformRoot::IsValid() const
{
    return _root.IsAlive();
}

void TransformRoot::Reset(Engine::SceneObject& parent)
{
    if (!IsValid()) _root = &parent.GetTransform();
}

void TransformRoot::ShowOverride(Callback done)
{
    // Activated before the effect starts, so that the effect is visible while it plays.
    Root().SetActive(true);
    if (_activationEffect)
        _activationEffect->Apply(*_root, std::move(done));
    else if (done)
        done();
}

void TransformRoot::HideOverride(Callback done)
{
    // The root is not deactivated here; `done` leads to RootProvider::HideInstantly, which does it
    // after the effect.
    if (_deactivationEffect)
        _deactivationEffect->Apply(*_root, std::move(done));
    else if (done)
        done();
}

void TransformRoot::Bind(Engine::TypeBuilder<TransformRoot>& type)
{
    type.Field("_root", &TransformRoot::_root)
        .Field("_activationEffect", &TransformRoot::_activationEffect)
        .Field("_deactivationEffect", &TransformRoot::_deactivationEffect);
}

} // namespace Halvek::Toolkit::RootProviders::Runtime::DifferentTypes
