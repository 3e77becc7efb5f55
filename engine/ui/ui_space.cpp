/*
 * Converts between screen pixels and UI points, with a null camera meaning an overlay whose world
 * space is already pixels. The way back intersects the rect's plane, given by its position and
 * forward vector, then moves the hit into local space.
 */
#include "engine/ui/ui_space.h"

#include "engine/camera/camera.h"
#include "engine/physics/physics_types.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace Engine {

Vector2 UiWorldToScreenPoint(const Camera* camera, Vector3 worldPoint)
{
    if (camera == nullptr) return Vector2(worldPoint.x, worldPoint.y);
    Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
}

bool ScreenPointToLocalPointInRect(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                   Vector2& localPoint)
{
    const Transform& transform = rect.GetTransform();
    Vector3 planePoint = transform.GetPosition();
    Vector3 world;
    if (camera == nullptr) {
        // Overlay: the screen point is already in the canvas's world space; drop it onto the plane
        // along z.
        Vector3 normal = transform.GetForward();
        world = Vector3(screenPoint.x, screenPoint.y, planePoint.z);
        // Slides the point along z until it meets the plane. For a plane turned 45 degrees about
        // y, a point 10 to the right of the pivot moves 10 in z. An edge-on plane would divide by
        // nearly zero, so the point keeps the pivot's depth.
        if (std::abs(normal.z) > 1e-6f) {
            float along = Vec3::Dot(planePoint - world, normal) / normal.z;
            world.z += along;
        }
    } else {
        Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
        Vector3 normal = transform.GetForward();
        float facing = Vec3::Dot(ray.direction, normal);
        if (std::abs(facing) < 1e-6f) return false;
        float distance = Vec3::Dot(planePoint - ray.origin, normal) / facing;
        if (distance < 0.0f) return false;
        world = ray.GetPoint(distance);
    }
    Vector3 local = transform.InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

} // namespace Engine
