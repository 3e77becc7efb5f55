// my_math.h: small maths the towers need.
#pragma once

namespace Keelhart::Tidewall::Runtime::Tools {

class MyMath {
public:
    /// Real roots of a·x² + b·x + c (a ≠ 0): 2 (root1 the larger when a > 0), 1 (both equal), or
    /// 0 (root1 = +infinity, root2 = −infinity).
    static int SolveQuadratic(float a, float b, float c, float& root1, float& root2);
};

} // namespace Keelhart::Tidewall::Runtime::Tools
