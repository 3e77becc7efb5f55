/*
 * Scales a value from the reference screen to the real one: 54 on a screen 2160 wide gives (0.05 ×
 * 54) / 0.025 = 108.
 */
#include "core/helpers/sys_utils.h"

#include "engine/camera/screen.h"

float SysUtils::GetFloatValueProportionatelyTargetScreenWidth(float curVal)
{
    return (curVal / static_cast<float>(targetWidth) * curVal) /
           (curVal / static_cast<float>(::Engine::Screen::GetWidth()));
}

float SysUtils::GetFloatValueProportionatelyTargetScreenHeight(float curVal)
{
    return (curVal / static_cast<float>(targetHeight) * curVal) /
           (curVal / static_cast<float>(::Engine::Screen::GetHeight()));
}
