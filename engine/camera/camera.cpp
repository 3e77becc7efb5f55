/*
 * Keeps enabled cameras in the world's CameraRegistry and converts points between world, viewport
 * and screen space. OnEnabled appends a camera and OnDisabled erases it, so lookups walk the list
 * in enabling order. The conversions meet in viewport space: screen versions map through
 * GetPixelRect and reuse the viewport ones. Projection and conversions share GetAspect, so they
 * depend on the current screen size.
 */
#include "engine/camera/camera.h"

#include "engine/camera/camera_registry.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

Camera* Camera::GetMain()
{
    World* world = World::CurrentOrNull();
    if (world == nullptr) return nullptr;
    CameraRegistry* registry = world->GetSystem<CameraRegistry>();
    if (registry == nullptr) return nullptr;
    for (Camera* camera : registry->cameras)
        if (camera->GetSceneObject().CompareTag(MainCameraTag)) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::GetAllCameras()
{
    World* world = World::CurrentOrNull();
    CameraRegistry* registry = world ? world->GetSystem<CameraRegistry>() : nullptr;
    return registry ? registry->cameras : std::vector<Camera*>{};
}

void Camera::GetAllCameras(std::vector<Camera*>& out)
{
    out.clear();
    World* world = World::CurrentOrNull();
    if (CameraRegistry* registry = world ? world->GetSystem<CameraRegistry>() : nullptr)
        out.insert(out.end(), registry->cameras.begin(), registry->cameras.end());
}

Camera::~Camera()
{
    // The flag is still true when a camera is freed without OnDisabled; its pointer must leave the
    // registry then, or GetMain would read a dead object.
    if (!listed) return;
    if (CameraRegistry* registry = GetWorld().GetSystem<CameraRegistry>()) std::erase(registry->cameras, this);
}

void Camera::OnEnabled()
{
    EnsureCameraRegistry(GetWorld()).cameras.push_back(this);
    listed = true;
}

void Camera::OnDisabled()
{
    if (CameraRegistry* registry = GetWorld().GetSystem<CameraRegistry>()) std::erase(registry->cameras, this);
    listed = false;
}

void Camera::SetFieldOfView(float degrees)
{
    // The limits keep the half-angle tangent above zero and finite.
    fieldOfView = Mathf::Clamp(degrees, 1e-5f, 179.0f);
}

Rect Camera::GetPixelRect() const
{
    float w = static_cast<float>(Screen::GetWidth()), h = static_cast<float>(Screen::GetHeight());
    // Both edges are clamped rather than the size: on an 800-pixel-wide screen, x = -0.25 with
    // width 0.5 covers 0 to 0.25, or 200 pixels.
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::GetAspect() const
{
    Rect pixels = GetPixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::GetProjectionMatrix() const
{
    if (orthographic) {
        float halfWidth = orthographicSize * GetAspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(fieldOfView * Mathf::Deg2Rad, GetAspect(), nearClip, farClip);
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const
{
    const Transform& t = GetTransform();
    // Unit scale keeps the object's own scale out of the view, matching WorldToViewportPoint.
    return glm::inverse(TRS(t.GetPosition(), t.GetRotation(), Vec3::One));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Transform& t = GetTransform();
    Vector3 local = Quat::Inverse(t.GetRotation()) * (world - t.GetPosition());
    // Half the view height at the point's depth: 60 degrees at z = 10 gives about 5.77. Behind a
    // perspective camera it turns negative and mirrors x and y, so callers need to check z.
    float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * local.z;
    float halfWidth = halfHeight * GetAspect();
    // In the camera's own plane a perspective view has no height to divide by, so the centre is
    // returned.
    if (halfHeight == 0.0f) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Transform& t = GetTransform();
    float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * viewport.z;
    float halfWidth = halfHeight * GetAspect();
    // Undoes WorldToViewportPoint: viewport 0..1 becomes -1..1, then scales by the half sizes at
    // that depth.
    Vector3 local((viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z);
    return t.GetPosition() + t.GetRotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    Rect pixels = GetPixelRect();
    // An empty rect maps to 0 instead of dividing by zero.
    float x = pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f;
    float y = pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f;
    return {x, y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    Rect pixels = GetPixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const
{
    // The near-plane point is the origin and, in perspective, its offset from the camera gives the
    // direction; a near distance of 0 would leave that offset zero. Orthographic rays are
    // parallel, so they use the forward axis.
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClip});
    if (orthographic) return Ray(onNear, GetTransform().GetForward());
    return Ray(onNear, onNear - GetTransform().GetPosition());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

} // namespace Engine
