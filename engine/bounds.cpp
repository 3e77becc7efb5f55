/*
 * Point tests and growth for an axis-aligned box.
 */
#include "engine/bounds.h"

namespace Engine {

bool Bounds::Contains(Vector3 point) const
{
    Vector3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const
{
    return glm::clamp(point, GetMin(), GetMax());
}

void Bounds::Encapsulate(const Bounds& other)
{
    // Both corners are taken before `center` changes, since GetMin and GetMax derive from it; 0..2
    // joined with 4..6 gives centre 3, extent 3.
    Vector3 low = Vec3::Min(GetMin(), other.GetMin());
    Vector3 high = Vec3::Max(GetMax(), other.GetMax());
    center = (low + high) * 0.5f;
    extents = (high - low) * 0.5f;
}

} // namespace Engine
