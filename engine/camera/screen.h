// screen.h: the display the game draws to: size, safe area, orientation, dpi.
//
// - Headless and in tests the screen is a portrait 1080 × 1920 phone until told otherwise;
//   the window back end sets the real values. The values are process-wide, like the display.
// - The safe area defaults to the whole screen and follows SetResolution until set by hand.
#pragma once

#include "engine/math.h"
#include "engine/rect.h"

namespace Engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

class Screen {
public:
    static int GetWidth();
    static int GetHeight();
    /// Sets the size in pixels (at least 1 × 1); orientation follows the longer side.
    static void SetResolution(int width, int height);
    static Rect GetSafeArea();
    static void SetSafeArea(Rect pixels);
    static ScreenOrientation GetOrientation();
    static void SetOrientation(ScreenOrientation orientation);
    static float GetDpi();
    static void SetDpi(float dotsPerInch);
    /// Back to the portrait 1080 × 1920 default.
    static void Reset();
};

} // namespace Engine
