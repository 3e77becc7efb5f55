/*
 * Solves a quadratic by its discriminant, dividing by 2a, so a must not be zero.
 */
#include "gameplay/tools/my_math.h"

#include <cmath>
#include <limits>

namespace Keelhart::Tidewall::Runtime::Tools {

int MyMath::SolveQuadratic(float a, float b, float c, float& root1, float& root2)
{
    float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f) {
        root1 = std::numeric_limits<float>::infinity();
        root2 = -std::numeric_limits<float>::infinity();
        return 0;
    }
    float root = std::sqrt(disc);
    // For x² − x − 6 the discriminant is 25, giving 3 and −2.
    root1 = (-b + root) / (2.0f * a);
    root2 = (-b - root) / (2.0f * a);
    return disc > 0.0f ? 2 : 1;
}

} // namespace Keelhart::Tidewall::Runtime::Tools
