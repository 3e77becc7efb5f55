// bounds.h: an axis-aligned box (mesh bounds, collider bounds), centre and half size.
#pragma once

#include "engine/math.h"

namespace Engine {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f}; ///< half the size

    Vector3 GetSize() const { return extents * 2.0f; }
    Vector3 GetMin() const { return center - extents; }
    Vector3 GetMax() const { return center + extents; }
    /// Inside or on the faces.
    bool Contains(Vector3 point) const;
    /// The point of the box nearest to `point` (itself when inside).
    Vector3 ClosestPoint(Vector3 point) const;
    /// Grows to hold `other` as well.
    void Encapsulate(const Bounds& other);
};

} // namespace Engine
