/*
 * Builds cubes along the sides of child meshes, marks the extent of a clicked mesh with two
 * spheres, and evaluates Bézier curves. GenerateAroundColliders takes each child with a mesh,
 * creates one holder per row of the Sides table, and places the holders at the corners of the
 * mesh's bounds. It then derives their lengths from the distances between them, so placing must
 * come before scaling. A last pass sets the height and, unless the cubes are to be shown, turns
 * off their renderers.
 */
#include "core/level_design/collider_generators.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/primitive_object.h"
#include "engine/render/renderer.h"
#include "engine/scene_object.h"
#include "engine/text.h"

#include <algorithm>
#include <cmath>

namespace Keelhart::Modules::Utils::Colliders {

::Engine::Vector3 CubeAddit::CreatePivot(CubePivotPoint pivot)
{
    // Offsets lead from the centre of a cube with side 1 to the middle of a face; an unlisted
    // value means the centre.
    switch (pivot) {
    case CubePivotPoint::LEFT:
        return {-0.5f, 0, 0};
    case CubePivotPoint::RIGHT:
        return {0.5f, 0, 0};
    case CubePivotPoint::UP:
        return {0, 0.5f, 0};
    case CubePivotPoint::DOWN:
        return {0, -0.5f, 0};
    case CubePivotPoint::FORWARD:
        return {0, 0, 0.5f};
    case CubePivotPoint::BACK:
        return {0, 0, -0.5f};
    default:
        return {0, 0, 0};
    }
}

::Engine::Vector3 CubeAddit::CreateMultiPivotsByList(const std::vector<CubePivotPoint>& pivots)
{
    ::Engine::Vector3 sum{0, 0, 0};
    // Offsets add up, so BACK, DOWN and RIGHT give the corner (0.5, -0.5, -0.5). Opposite faces
    // cancel, a repeated face counts twice, and an empty list gives the centre.
    for (CubePivotPoint pivot : pivots)
        sum += CreatePivot(pivot);
    return sum;
}

::Engine::SceneObject& CubeAddit::CreateCubeWithPivotPos(::Engine::Vector3 pivotPos)
{
    ::Engine::SceneObject& cube = ::Engine::CreatePrimitiveObject(::Engine::PrimitiveKind::Cube);
    ::Engine::SceneObject& holder = ::Engine::SceneObject::Create("CubeHolder");
    // The holder moves before the cube is attached, so the cube is not carried along. The offset
    // left between them makes the holder's position the pivot from which the cube is scaled.
    holder.GetTransform().SetPosition(pivotPos);
    cube.GetTransform().SetParent(&holder.GetTransform());
    return holder;
}

::Engine::SceneObject& InnerPlanesAroundCollidersGenerator::CreateColliderObj(::Engine::Transform& parentTrans,
                                                                              const std::string& namePrefix,
                                                                              const std::vector<CubePivotPoint>& pivots)
{
    ::Engine::SceneObject& holder = CubeAddit::CreateCubeWithPivotPos(CubeAddit::CreateMultiPivotsByList(pivots));
    holder.SetName(namePrefix + "GenCollider");
    // Parented to the mesh's object, which is how the last pass of GenerateAroundColliders finds
    // the holders.
    holder.GetTransform().SetParent(&parentTrans);
    colliderObjectsInside.emplace_back(&holder);
    return holder;
}

// Stretches the chosen axes by wanted size over current size: scale 1, size 2 and value 3 give
// 1.5. Despite the name, the unit is whatever the two sizes share; the caller here passes world
// distances. The current size must not be 0 on a chosen axis.
void InnerPlanesAroundCollidersGenerator::SetObjScaleByMeshSizeInPixels(::Engine::SceneObject& obj,
                                                                        ::Engine::Vector3 curObjSize, float value,
                                                                        bool isX, bool isY, bool isZ)
{
    ::Engine::Vector3 scale = obj.GetTransform().GetLocalScale();
    if (isX) scale.x *= value / curObjSize.x;
    if (isY) scale.y *= value / curObjSize.y;
    if (isZ) scale.z *= value / curObjSize.z;
    obj.GetTransform().SetLocalScale(scale);
}

namespace {

using P = CubePivotPoint;

// One row per holder: its name prefix, the cube corner used as pivot, the mesh corner where it
// stands and the axis along which it is stretched.
struct Side {
    const char* prefix;
    std::vector<CubePivotPoint> pivots;
    float cornerX, cornerZ; // signs of the corner in the mesh's local space
    bool alongZ;            // scaled on z by hz, otherwise on x by hx
};

// Two holders per side of the mesh, each covering half of it from a corner.
const std::vector<Side>& Sides()
{
    // The pivots make each cube grow outward from the mesh and along its side. LeftUp stands at
    // the corner (-x, -z) with its pivot at the cube's back, bottom and right, so the cube extends
    // to the left, up and toward +z. LeftDown starts at the other end of that side and grows
    // toward -z, so the two meet in the middle. GenerateAroundColliders measures rows 0 and 1 for
    // z and rows 2 and 3 for x, so the order of the first four matters.
    static const std::vector<Side> sides = {
        {"LeftUp", {P::BACK, P::DOWN, P::RIGHT}, -1, -1, true},
        {"LeftDown", {P::FORWARD, P::DOWN, P::RIGHT}, -1, 1, true},
        {"UpLeft", {P::BACK, P::LEFT, P::DOWN}, -1, 1, false},
        {"UpRight", {P::BACK, P::RIGHT, P::DOWN}, 1, 1, false},
        {"RightUp", {P::BACK, P::DOWN, P::LEFT}, 1, -1, true},
        {"RightDown", {P::FORWARD, P::DOWN, P::LEFT}, 1, 1, true},
        {"DownLeft", {P::FORWARD, P::LEFT, P::DOWN}, -1, -1, false},
        {"DownRight", {P::FORWARD, P::RIGHT, P::DOWN}, 1, -1, false},
    };
    return sides;
}

::Engine::Vector3 CubeMeshSize(::Engine::SceneObject& holder)
{
    ::Engine::Transform* cube = holder.GetTransform().Find("Cube");
    ::Engine::MeshFilter* filter =
        cube != nullptr ? cube->GetSceneObject().GetComponent<::Engine::MeshFilter>() : nullptr;
    // A size of 1 makes the later division neutral when there is no cube mesh to measure.
    if (filter == nullptr || !filter->GetMesh()) return {1, 1, 1};
    return filter->GetMesh()->GetBounds().GetSize();
}

} // namespace

void InnerPlanesAroundCollidersGenerator::GenerateAroundColliders()
{
    const std::vector<::Engine::Transform*> children = GetTransform().GetChildren();
    for (::Engine::Transform* child : children) {
        auto* filter = child->GetSceneObject().GetComponent<::Engine::MeshFilter>();
        if (filter == nullptr || !filter->GetMesh()) continue;
        // Extents are half the size, in the mesh's local space. The corners are taken around the
        // local origin, so the cubes line up with the mesh when its bounds are centred there.
        const ::Engine::Vector3 extents = filter->GetMesh()->GetBounds().extents;

        std::vector<::Engine::SceneObject*> holders;
        for (const Side& side : Sides()) {
            ::Engine::SceneObject& holder = CreateColliderObj(*child, side.prefix, side.pivots);
            holder.GetTransform().SetPosition(
                child->TransformPoint({side.cornerX * extents.x, 0, side.cornerZ * extents.z}));
            holders.push_back(&holder);
        }
        // Holders 0 and 1 stand at the two ends of the left side, so half their distance is the
        // length of one cube: z of -2 and 2 gives 2. The distance is taken along world z, and
        // along world x for hx, which presumes a child whose axes line up with the world's.
        const float hz =
            std::fabs(holders[0]->GetTransform().GetPosition().z - holders[1]->GetTransform().GetPosition().z) / 2.0f;
        const float hx =
            std::fabs(holders[2]->GetTransform().GetPosition().x - holders[3]->GetTransform().GetPosition().x) / 2.0f;
        // Holders were added in table order, so the same index finds the row. Only the length
        // along the side is set here; y is left to the next loop.
        for (size_t i = 0; i < holders.size(); ++i) {
            const bool alongZ = Sides()[i].alongZ;
            SetObjScaleByMeshSizeInPixels(*holders[i], CubeMeshSize(*holders[i]), alongZ ? hz : hx, !alongZ, false,
                                          alongZ);
        }

        // Goes through all direct children of the mesh's object, so one that was there before the
        // holders gets the height as well.
        for (::Engine::Transform* generated : std::vector<::Engine::Transform*>(child->GetChildren())) {
            ::Engine::Vector3 scale = generated->GetLocalScale();
            // The height replaces the scale instead of multiplying it, and with the pivot at the
            // bottom the cube grows upward.
            scale.y = _height;
            generated->SetLocalScale(scale);
            if (isNeedShowGeneratedMesh) continue;
            ::Engine::Transform* cube = generated->Find("Cube");
            auto* renderer = cube != nullptr ? cube->GetSceneObject().GetComponent<::Engine::Renderer>() : nullptr;
            if (renderer == nullptr) {
                ::Engine::Log::Error("InnerPlanesAroundCollidersGenerator: '" + generated->GetName() +
                                     "' has no Cube to hide.");
                continue;
            }
            // Only the renderer is turned off; the cube object itself stays active.
            renderer->SetEnabled(false);
        }
    }
}

void InnerPlanesAroundCollidersGenerator::Bind(::Engine::TypeBuilder<InnerPlanesAroundCollidersGenerator>& type)
{
    using G = InnerPlanesAroundCollidersGenerator;
    type.Field("_height", &G::_height);
    type.Field("_scaleCoeff", &G::_scaleCoeff);
    type.Field("isNeedShowGeneratedMesh", &G::isNeedShowGeneratedMesh);
    // The mask passes through a 64-bit integer, and the setter keeps the low 32 bits, so -1
    // selects every layer.
    type.Property(
        "floorLayerMask", [](const G& g) { return static_cast<int64_t>(g.floorLayerMask.value); },
        [](G& g, int64_t bits) { g.floorLayerMask = ::Engine::LayerMask(static_cast<uint32_t>(bits)); });
    type.Method("GenerateAroundColliders", &G::GenerateAroundColliders);
}

void MeshBoundsTest::OnFirstFrame()
{
    // Both markers are replaced by new spheres, whatever was assigned to the fields before.
    for (auto* marker : {&_marker1, &_marker2}) {
        ::Engine::SceneObject& sphere = ::Engine::CreatePrimitiveObject(::Engine::PrimitiveKind::Sphere);
        sphere.GetTransform().SetLocalScale({0.15f, 0.15f, 0.15f});
        *marker = ::Engine::Ref<::Engine::Transform>(&sphere.GetTransform());
    }
}

// Clicks alternate between the x and z extents of the mesh that was hit, and the distances from
// the hit point to both markers are logged.
void MeshBoundsTest::OnFrame()
{
    if (!::Engine::Input::GetMouseButtonDown(0)) return;
    ::Engine::Camera* camera = ::Engine::Camera::GetMain();
    ::Engine::RaycastHit hit;
    if (camera != nullptr && _marker1 && _marker2 &&
        ::Engine::Physics::Raycast(camera->ScreenPointToRay(::Engine::Input::GetMousePosition()), hit)) {
        ::Engine::Transform& target = hit.collider->GetTransform();
        auto* filter = target.GetSceneObject().GetComponent<::Engine::MeshFilter>();
        if (filter != nullptr && filter->GetMesh()) {
            // Working in local space keeps the markers on the mesh's own box however the object is
            // turned or scaled. With a local hit at x = 0.2 and an x extent of 0.5, they go to x =
            // -0.5 and 0.5, which at scale 1 lie 0.7 and 0.3 away.
            const ::Engine::Vector3 local = target.InverseTransformPoint(hit.point);
            const ::Engine::Vector3 e = filter->GetMesh()->GetBounds().extents;
            if (_clickCount == 0) {
                _marker1->SetPosition(target.TransformPoint({-e.x, local.y, local.z}));
                _marker2->SetPosition(target.TransformPoint({e.x, local.y, local.z}));
            } else if (_clickCount == 1) {
                _marker1->SetPosition(target.TransformPoint({local.x, local.y, -e.z}));
                _marker2->SetPosition(target.TransformPoint({local.x, local.y, e.z}));
            }
            ::Engine::Log::Info("Distance 1: " +
                                ::Engine::Text::ToString(::Engine::Vec3::Distance(_marker1->GetPosition(), hit.point)));
            ::Engine::Log::Info("Distance 2: " +
                                ::Engine::Text::ToString(::Engine::Vec3::Distance(_marker2->GetPosition(), hit.point)));
        }
    }
    // Switches on every click, even one that hit nothing. A bound value other than 0 or 1 moves no
    // marker on its first click and then returns to 0.
    _clickCount = _clickCount == 0 ? 1 : 0;
}

void MeshBoundsTest::Bind(::Engine::TypeBuilder<MeshBoundsTest>& type)
{
    type.Field("_marker1", &MeshBoundsTest::_marker1);
    type.Field("_marker2", &MeshBoundsTest::_marker2);
    type.Field("_clickCount", &MeshBoundsTest::_clickCount);
}

} // namespace Keelhart::Modules::Utils::Colliders

namespace Keelhart::Modules::Utils::Math {

// Works on one coordinate, so a point needs one call per axis. Outside 0 to 1, t yields the nearer
// end value. The weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, so the points 0, 4, 0
// give 2.
float BezierUtils::GetPointQuadratic(float t, float p0, float p1, float p2)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

// Same clamping with two inner control points: at t = 0.25, the points 0, 0, 1, 1 give 0.140625 +
// 0.015625 = 0.15625, a slow start toward 1.
float BezierUtils::GetPointCubic(float t, float p0, float p1, float p2, float p3)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

} // namespace Keelhart::Modules::Utils::Math
