/*
 * Sizes root canvases to the screen, works out their scale factor, and answers questions about
 * canvas groups by walking up the transform tree. Enabling a canvas registers it with the UI
 * system and lays a root out at once; disabling removes it. Layout takes its factor from a
 * CanvasScaler on the same object, or 1 without one. The group queries keep no state, so each call
 * reads the current tree.
 */
#include "engine/ui/canvas.h"

#include "engine/camera/camera.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Canvas::OnCreated()
{
    if (GetComponent<RectTransform>() == nullptr) GetSceneObject().AddComponent<RectTransform>();
}

void Canvas::OnEnabled()
{
    UiSystem& ui = UiSystem::Of(GetWorld());
    ui.AddCanvas(*this);
    if (IsRootCanvas()) Layout(ui.GetScreenSize());
}

void Canvas::OnDisabled()
{
    UiSystem::Of(GetWorld()).RemoveCanvas(*this);
}

Camera* Canvas::GetWorldCamera() const
{
    return renderMode == CanvasRenderMode::ScreenSpaceOverlay ? nullptr : worldCamera.Get();
}

bool Canvas::IsRootCanvas() const
{
    Transform* parent = GetTransform().GetParent();
    return parent == nullptr || parent->GetSceneObject().GetComponentInParent<Canvas>() == nullptr;
}

// Walks to the top without stopping, so the highest enabled canvas wins. Disabled ancestors are
// skipped.
Canvas* Canvas::GetRootCanvas()
{
    Canvas* root = this;
    for (Transform* t = GetTransform().GetParent(); t != nullptr; t = t->GetParent())
        if (Canvas* c = t->GetSceneObject().GetComponent<Canvas>(); c && c->IsEnabled()) root = c;
    return root;
}

RectTransform& Canvas::GetRectTransform()
{
    RectTransform* rect = GetComponent<RectTransform>();
    return rect ? *rect : GetSceneObject().AddComponent<RectTransform>();
}

void Canvas::Layout(Vector2 screenSize)
{
    if (!IsRootCanvas() || renderMode == CanvasRenderMode::WorldSpace) return;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    float factor = scaler ? scaler->ComputeScaleFactor(screenSize) : 1.0f;
    // A constant factor arrives here unchecked, and the size below is divided by it.
    if (factor <= 0.0f) factor = 1.0f;
    // Skips the work while nothing changed, so edits made elsewhere to the rect or transform stay
    // until the factor or screen differs. The initial laidOutScreen of -1, -1 lets the first real
    // size through.
    if (factor == scaleFactor && screenSize == laidOutScreen) return;
    scaleFactor = factor;
    laidOutScreen = screenSize;
    RectTransform& rect = GetRectTransform();
    rect.anchorMin = rect.anchorMax = Vector2(0.0f);
    rect.pivot = Vector2(0.5f);
    // Size times scale gives back the screen: 2160 wide at factor 2 is a 1080 rect scaled by 2.
    rect.sizeDelta = screenSize / factor;
    Transform& t = GetTransform();
    t.SetLocalScale(Vector3(factor, factor, factor));
    t.SetLocalRotation(Quat::Identity);
    t.SetLocalPosition({screenSize.x * 0.5f, screenSize.y * 0.5f, 0.0f});
    rect.synced = false;
    rect.Refresh();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const
{
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Keeps zero out of the divisions and logarithms below.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    float width = screen.x / referenceResolution.x;
    float height = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
        float match = Mathf::Clamp01(matchWidthOrHeight);
        // Blends in log space, so doubling and halving cancel: ratios 2 and 0.5 at match 0.5 give
        // 1, where a plain average gives 1.25.
        return std::exp2(std::log2(width) * (1.0f - match) + std::log2(height) * match);
    }
    case ScreenMatchMode::Expand:
        return std::min(width, height);
    case ScreenMatchMode::Shrink:
        return std::max(width, height);
    }
    return 1.0f;
}

float CanvasGroup::EffectiveAlpha(const SceneObject& object)
{
    float alpha = 1.0f;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent())
        if (const CanvasGroup* group = t->GetSceneObject().GetComponent<CanvasGroup>()) {
            // Multiplied before the break, so a group that ignores its parents still applies its
            // own alpha: 0.5 under 0.8 gives 0.4, or 0.5 when the inner one ignores parents.
            alpha *= group->alpha;
            if (group->ignoreParentGroups) break;
        }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent())
        if (const CanvasGroup* group = t->GetSceneObject().GetComponent<CanvasGroup>()) {
            // Tested before ignoreParentGroups, so that flag cannot lift a group's own block.
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) break;
        }
    return true;
}

bool CanvasGroup::AllowsPointer(const SceneObject& object)
{
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent())
        if (const CanvasGroup* group = t->GetSceneObject().GetComponent<CanvasGroup>()) {
            if (!group->blocksPointer) return false;
            if (group->ignoreParentGroups) break;
        }
    return true;
}

} // namespace Engine
