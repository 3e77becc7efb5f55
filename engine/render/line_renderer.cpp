#include "engine/render/line_renderer.h"

#include "engine/time.h"
#include "engine/transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void LineRenderer::SetPositionCount(int count)
{
    positions.resize(static_cast<size_t>(std::max(0, count)), Vector3(0.0f));
}

Vector3 LineRenderer::GetPosition(int index) const
{
    return index >= 0 && index < GetPositionCount() ? positions[static_cast<size_t>(index)] : Vector3(0.0f);
}

void LineRenderer::SetPosition(int index, Vector3 point)
{
    if (index >= 0 && index < GetPositionCount()) positions[static_cast<size_t>(index)] = point;
}

std::vector<Vector3> LineRenderer::GetWorldPositions() const
{
    if (useWorldSpace) return positions;
    std::vector<Vector3> world;
    world.reserve(positions.size());
    for (const Vector3& p : positions)
        world.push_back(GetTransform().TransformPoint(p));
    return world;
}

void TrailRenderer::OnLateFrame()
{
    float dt = Time::DeltaTime();
    for (Point& p : points)
        p.age += dt;
    std::erase_if(points, [this](const Point& p) { return p.age > time; });
    if (!emitting) return;
    Vector3 here = GetTransform().GetPosition();
    if (!points.empty() && Vec3::Distance(points.back().position, here) < minVertexDistance) return;
    // A point is added at most once a frame and lives `time`: room for that many at once, so a
    // pooled trail stops allocating after its first flight.
    if (points.size() == points.capacity() && dt > 0.0f && std::isfinite(time / dt))
        points.reserve(std::max(points.size() * 2, static_cast<size_t>(std::clamp(time / dt, 0.0f, 4096.0f)) + 2));
    points.push_back({here, 0.0f});
}

} // namespace Engine
