// canvas.h: the root of a UI tree, its scaler, canvas groups and rect masks.
//
// - A root Canvas covers the screen: its rect is the screen size divided by the scale factor,
//   its transform is scaled by that factor and centred on the screen, so the UI's world space is
//   screen pixels. The default design is portrait 1080 × 1920.
// - CanvasScaler picks the factor: a constant, or the screen against a reference resolution
//   (matching width, height or a mix, or expanding/shrinking to fit).
// - Root canvases draw (and take the pointer) in sortingOrder order, higher on top; inside a
//   canvas, later siblings draw over earlier ones. A nested canvas with overrideSorting is its
//   own layer with its own order.
// - CanvasGroup alpha multiplies down the tree; interactable false disables the selectables
//   under it; blocksPointer false lets the pointer through its graphics. ignoreParentGroups stops
//   the walk up.
// Sections: Canvas, CanvasScaler, CanvasGroup, RectMask
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/types/enum_table.h"

namespace Engine {

class Camera;
class RectTransform;

ENG_ENUM(CanvasRenderMode, int, ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2)

class Canvas final : public Behaviour {
    ENG_OBJECT(Canvas, Behaviour)
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    /// The camera a ScreenSpaceCamera or WorldSpace canvas is seen through (ui_space.h).
    Ref<Camera> worldCamera;

    /// worldCamera, or null for a screen-space overlay, whose world space is screen pixels.
    Camera* GetWorldCamera() const;

    /// No Canvas above it.
    bool IsRootCanvas() const;
    /// The root canvas of this one (itself when it is a root).
    Canvas* GetRootCanvas();
    float GetScaleFactor() const { return scaleFactor; }
    RectTransform& GetRectTransform();
    /// Sizes a screen-space root to the screen (the UI system calls this each frame).
    void Layout(Vector2 screenSize);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float scaleFactor = 1.0f;
    Vector2 laidOutScreen{-1.0f, -1.0f};
};

ENG_ENUM(ScaleMode, int, ConstantPixelSize = 0, ScaleWithScreenSize = 1)
ENG_ENUM(ScreenMatchMode, int, MatchWidthOrHeight = 0, Expand = 1, Shrink = 2)

class CanvasScaler final : public Component {
    ENG_OBJECT(CanvasScaler, Component)
public:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;                ///< ConstantPixelSize
    Vector2 referenceResolution{1080, 1920}; ///< ScaleWithScreenSize
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f; ///< 0 follows the width, 1 the height

    float ComputeScaleFactor(Vector2 screenSize) const;
};

class CanvasGroup final : public Component {
    ENG_OBJECT(CanvasGroup, Component)
public:
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Mathf::Clamp01(value); }
    bool interactable = true;
    bool blocksPointer = true;
    bool ignoreParentGroups = false;

    /// Product of the alphas of every group from `object` up (stopping at ignoreParentGroups).
    static float EffectiveAlpha(const SceneObject& object);
    /// False when a group above `object` is not interactable.
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsPointer(const SceneObject& object);

private:
    float alpha = 1.0f;
};

/// Clips the pointer (and drawing) of its children to its own rect: scroll view viewports.
class RectMask final : public Behaviour {
    ENG_OBJECT(RectMask, Behaviour)
};

} // namespace Engine
