// camera.h: a view into the scene: projection, viewport and the conversions between world,
// viewport and screen points. Usable headless; the renderer reads the same data.
//
// - Camera space is the camera transform's local space: +x right, +y up, +z forward (left-handed).
// - Viewport points run 0..1 over the camera's rect; screen points are pixels from the bottom-left;
//   the z of a screen or viewport point is the distance in front of the camera along its forward.
// - Rays from screen points start on the near plane.
// - The main camera is the first enabled camera whose object is tagged "MainCamera".
#pragma once

#include "engine/camera/screen.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/physics_types.h"
#include "engine/types/enum_table.h"

#include <vector>

namespace Engine {

ENG_ENUM(CameraClearFlags, int, Skybox, SolidColor, Depth, Nothing)
/// Extra textures a camera renders for effects that read them (flags).
ENG_ENUM(DepthTextureMode, int, None = 0, Depth = 1)

class Camera final : public Behaviour {
    ENG_OBJECT(Camera, Behaviour)
public:
    /// Leaves its system's list on every path that frees it, not only through OnDisabled.
    ~Camera() override;
    static constexpr const char* MainCameraTag = "MainCamera";

    /// The first enabled camera tagged "MainCamera" in the current world, or null.
    static Camera* GetMain();
    /// Every enabled camera of the current world, in enabling order.
    static std::vector<Camera*> GetAllCameras();
    /// The same into a caller's buffer (cleared first), so a per-frame reader allocates nothing.
    static void GetAllCameras(std::vector<Camera*>& out);

    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    /// Vertical field of view in degrees, clamped to 1e-5..179.
    float GetFieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);
    /// Half the vertical size of the view in world units (orthographic).
    float GetOrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    float GetNearClipPlane() const { return nearClip; }
    void SetNearClipPlane(float distance) { nearClip = distance; }
    float GetFarClipPlane() const { return farClip; }
    void SetFarClipPlane(float distance) { farClip = distance; }
    CameraClearFlags GetClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags = flags; }
    Color GetBackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color color) { backgroundColor = color; }
    /// The part of the screen it draws to, in viewport units (0..1).
    Rect GetRect() const { return rect; }
    void SetRect(Rect viewport) { rect = viewport; }
    /// Drawing order: higher depth draws later.
    float GetDepth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    uint32_t GetCullingMask() const { return cullingMask; }
    void SetCullingMask(uint32_t mask) { cullingMask = mask; }
    DepthTextureMode GetDepthTextureMode() const { return depthTextureMode; }
    void SetDepthTextureMode(DepthTextureMode mode) { depthTextureMode = mode; }

    Rect GetPixelRect() const;
    /// Width over height of the pixel rect.
    float GetAspect() const;
    /// Camera space to clip space (left-handed, depth −1..1).
    Matrix4x4 GetProjectionMatrix() const;
    /// World to camera space.
    Matrix4x4 GetWorldToCameraMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    Rect rect{0, 0, 1, 1};
    float depth = 0.0f;
    uint32_t cullingMask = ~0u;
    bool listed = false; // in the camera registry
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
};

} // namespace Engine
