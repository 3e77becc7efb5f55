// saturating.h: integer sums of balances and totals that stop at the int limits instead of wrapping.
//
//   SaturatingAdd(INT_MAX - 1, 5) == INT_MAX      SaturatingSubtract(INT_MIN, 1) == INT_MIN
//   ClampToInt(3.9f) == 3   ClampToInt(-3.9f) == -3   ClampToInt(1e12f) == INT_MAX   ClampToInt(NaN) == 0
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Keelhart::Meta::Runtime::Economic {

/// `value` clamped into the int range.
constexpr int SaturateToInt(int64_t value)
{
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

constexpr int SaturatingAdd(int a, int b)
{
    return SaturateToInt(static_cast<int64_t>(a) + b);
}
constexpr int SaturatingSubtract(int a, int b)
{
    return SaturateToInt(static_cast<int64_t>(a) - b);
}

/// Truncates toward zero after clamping into the int range; NaN gives 0.
inline int ClampToInt(float value)
{
    if (std::isnan(value)) return 0;
    // 2^31 is exact as a float; every float below it converts without overflow.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace Keelhart::Meta::Runtime::Economic
