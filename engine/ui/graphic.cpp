/*
 * Decides whether a graphic takes the pointer at a point and what colour it is drawn in, combining
 * its own state with the groups and masks above it. Both are worked out afresh on each call.
 */
#include "engine/ui/graphic.h"

#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Graphic::OnCreated()
{
    if (GetComponent<RectTransform>() == nullptr) GetSceneObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::GetRectTransform()
{
    RectTransform* rect = GetComponent<RectTransform>();
    return rect ? *rect : GetSceneObject().AddComponent<RectTransform>();
}

bool Graphic::HitsPoint(Vector2 point)
{
    if (!pointerTarget || !IsActiveAndEnabled() || !GetRectTransform().ContainsWorldPoint(point)) return false;
    // ignoreParentGroups ends only this group walk; the mask walk below still goes to the root.
    if (!CanvasGroup::AllowsPointer(GetSceneObject())) return false;
    // Masks above clip the pointer to their rect.
    for (Transform* t = GetTransform().GetParent(); t != nullptr; t = t->GetParent()) {
        const SceneObject& object = t->GetSceneObject();
        const RectMask* mask = object.GetComponent<RectMask>();
        // Starting at the parent leaves out a mask on this object. A disabled mask, or one without
        // a RectTransform, clips nothing.
        if (mask && mask->IsEnabled())
            if (const RectTransform* rect = object.GetComponent<RectTransform>();
                rect && !rect->ContainsWorldPoint(point))
                return false;
    }
    return true;
}

Color Graphic::GetDrawColor() const
{
    // Works on a copy, so group alpha never accumulates in the stored colour.
    Color c = color;
    c.a *= CanvasGroup::EffectiveAlpha(GetSceneObject());
    return c;
}

} // namespace Engine
