/*
 * Keeps the display values in one function-local static, built on first use, which the static
 * accessors read and write. Setting the size also derives the orientation, and the safe area while
 * none was set by hand. Reset assigns a fresh record, which clears that by-hand mark too.
 */
#include "engine/camera/screen.h"

#include <algorithm>

namespace Engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    bool safeAreaSet = false;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    float dpi = 420.0f;
};

ScreenState& State()
{
    static ScreenState state;
    return state;
}

} // namespace

int Screen::GetWidth()
{
    return State().width;
}
int Screen::GetHeight()
{
    return State().height;
}

void Screen::SetResolution(int width, int height)
{
    ScreenState& s = State();
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
    if (!s.safeAreaSet) s.safeArea = {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    // A square counts as portrait. This replaces an orientation given to SetOrientation, so a
    // by-hand value must be set after the resolution.
    s.orientation = s.height >= s.width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

Rect Screen::GetSafeArea()
{
    return State().safeArea;
}

void Screen::SetSafeArea(Rect pixels)
{
    State().safeArea = pixels;
    State().safeAreaSet = true;
}

ScreenOrientation Screen::GetOrientation()
{
    return State().orientation;
}
void Screen::SetOrientation(ScreenOrientation orientation)
{
    State().orientation = orientation;
}
float Screen::GetDpi()
{
    return State().dpi;
}
void Screen::SetDpi(float dotsPerInch)
{
    State().dpi = dotsPerInch;
}
void Screen::Reset()
{
    State() = ScreenState{};
}

} // namespace Engine
