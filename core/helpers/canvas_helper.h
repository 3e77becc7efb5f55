// canvas_helper.h: fits UI panels into the device's safe area and reports orientation and
// resolution changes.
//
// - Helpers register in creation order. The first one ever created records the screen's
//   orientation, resolution and safe area; each new helper then fits its own panels.
// - Only the first live helper watches the screen, once per frame: on a phone, a new orientation
//   (OrientationChanged) and then a new safe area (SafeAreaChanged, which re-fits every helper);
//   elsewhere, a new resolution (ResolutionChanged).
// - Fitting: the safe area's corners over the canvas's pixel size give anchors; the safe-area
//   panel spans them, the optional panel above it runs from the safe top to the screen top, and
//   the optional "not down" panel keeps its own lower-left x. Without a safe-area panel nothing
//   is fitted.
// - The statics outlive scenes and are reset between tests.
#pragma once

#include "engine/camera/screen.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/rect.h"
#include "engine/types/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <vector>

namespace Keelhart::Modules::Utils::Helpers {

class CanvasHelper final : public ::Engine::Behaviour {
    ENG_OBJECT(CanvasHelper, ::Engine::Behaviour)
public:
    static ::Engine::Event<> onOrientationChange;
    static ::Engine::Event<> onResolutionChange;

    static bool IsLandscape() { return isLandscape; }
    static void OrientationChanged();
    static void ResolutionChanged();
    static void SafeAreaChanged();
    /// Size of the first helper's canvas rectangle (zero without helpers).
    static ::Engine::Vector2 GetCanvasSize();
    /// Size of the first fitted safe-area panel, else GetCanvasSize().
    static ::Engine::Vector2 GetSafeAreaSize();
    static void ResetStatics();

    void ApplySafeArea();

    static void Bind(::Engine::TypeBuilder<CanvasHelper>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    /// The canvas's size in screen pixels.
    ::Engine::Vector2 CanvasPixelSize() const;

    ::Engine::Ref<::Engine::RectTransform> upPanel;
    ::Engine::Ref<::Engine::Canvas> canvas;
    ::Engine::Ref<::Engine::RectTransform> rectTransform;
    ::Engine::Ref<::Engine::RectTransform> safeAreaTransform;
    ::Engine::Ref<::Engine::RectTransform> safeAreaTransformNotDown;

    static inline bool isLandscape = false;
    static inline std::vector<::Engine::Ref<CanvasHelper>> helpers;
    static inline bool screenChangeVarsInitialized = false;
    static inline ::Engine::ScreenOrientation lastOrientation = ::Engine::ScreenOrientation::Portrait;
    static inline ::Engine::Vector2 lastResolution{0.0f, 0.0f};
    static inline ::Engine::Rect lastSafeArea{};
};

} // namespace Keelhart::Modules::Utils::Helpers
