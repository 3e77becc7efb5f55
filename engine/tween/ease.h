// ease.h: easing curves for tweens.
//
// - Ease values are stored as integers in authored data, in this fixed order; never renumber them.
// - Unset means "the tween's default ease" (OutQuad).
// - EvaluateEase maps normalised time t in [0, 1] to progress; Back and Elastic overshoot.
// - Flash eases blink between start and end `overshoot` times (rounded, at least 1) and end on
//   the end value for odd counts, on the start value for even counts; In/Out/InOut bunch the
//   blinks towards the end, the start or both.
#pragma once

#include "engine/types/enum_table.h"

namespace Engine {

ENG_ENUM(Ease, int, Unset = 0, Linear = 1, InSine = 2, OutSine = 3, InOutSine = 4, InQuad = 5, OutQuad = 6,
         InOutQuad = 7, InCubic = 8, OutCubic = 9, InOutCubic = 10, InQuart = 11, OutQuart = 12, InOutQuart = 13,
         InQuint = 14, OutQuint = 15, InOutQuint = 16, InExpo = 17, OutExpo = 18, InOutExpo = 19, InCirc = 20,
         OutCirc = 21, InOutCirc = 22, InElastic = 23, OutElastic = 24, InOutElastic = 25, InBack = 26, OutBack = 27,
         InOutBack = 28, InBounce = 29, OutBounce = 30, InOutBounce = 31, Flash = 32, InFlash = 33, OutFlash = 34,
         InOutFlash = 35)

inline constexpr Ease DefaultEase = Ease::OutQuad;
inline constexpr float DefaultOvershoot = 1.70158f; ///< Back overshoot, Elastic amplitude, Flash count
inline constexpr float DefaultPeriod = 0.0f;        ///< Elastic period; 0 picks 0.3 (0.45 for InOut)

/// Progress for normalised time `t` (clamped to [0, 1]). Unknown values behave as Linear.
float EvaluateEase(Ease ease, float t, float overshoot = DefaultOvershoot, float period = DefaultPeriod);

/// True for the integer values 0..35.
bool IsValidEase(int value);

} // namespace Engine
