// collider_generators.h: box objects with their origin on a face, edge or corner, and the eight
// boxes a generator puts around each child mesh.
//
// - CubeAddit::CreateCubeWithPivotPos(p) makes a holder "CubeHolder" at p with the unit "Cube"
//   child left at the world origin, so the holder's origin sits on the cube where the pivots say.
// - InnerPlanesAroundCollidersGenerator, at its start, surrounds every direct child that has a mesh
//   with eight holders (two per side, see the table in the source), scaled to half a side each,
//   then sets every child of that mesh object to _height in local y and hides the boxes unless
//   isNeedShowGeneratedMesh is set.
// Sections: CubePivotPoint and CubeAddit, InnerPlanesAroundCollidersGenerator, MeshBoundsTest
#pragma once

#include "engine/component.h"
#include "engine/physics/layers.h"
#include "engine/types/enum_table.h"
#include "engine/types/type_registry.h"

#include <string>
#include <vector>

namespace Keelhart::Modules::Utils::Colliders {

ENG_ENUM(CubePivotPoint, int, MIDDLE = 0, LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4, FORWARD = 5, BACK = 6)

struct CubeAddit {
    static ::Engine::Vector3 CreatePivot(CubePivotPoint pivot);
    static ::Engine::Vector3 CreateMultiPivotsByList(const std::vector<CubePivotPoint>& pivots);
    static ::Engine::SceneObject& CreateCubeWithPivotPos(::Engine::Vector3 pivotPos);
};

class InnerPlanesAroundCollidersGenerator final : public ::Engine::Behaviour {
    ENG_OBJECT(InnerPlanesAroundCollidersGenerator, ::Engine::Behaviour)
public:
    void GenerateAroundColliders();
    ::Engine::SceneObject& CreateColliderObj(::Engine::Transform& parentTrans, const std::string& namePrefix,
                                             const std::vector<CubePivotPoint>& pivots);
    static void SetObjScaleByMeshSizeInPixels(::Engine::SceneObject& obj, ::Engine::Vector3 curObjSize, float value,
                                              bool isX, bool isY, bool isZ);
    /// Changes nothing.
    void AnalyseIntersectCollisions() {}

    float _height = 5.0f;
    float _scaleCoeff = 0.3f;
    bool isNeedShowGeneratedMesh = false;
    ::Engine::LayerMask floorLayerMask;
    std::vector<::Engine::Ref<::Engine::SceneObject>> colliderObjectsInside;

    static void Bind(::Engine::TypeBuilder<InnerPlanesAroundCollidersGenerator>& type);

protected:
    void OnFirstFrame() override { GenerateAroundColliders(); }
};

/// Marks the mesh face under a click: two markers across the hit point, alternating x and z.
class MeshBoundsTest final : public ::Engine::Behaviour {
    ENG_OBJECT(MeshBoundsTest, ::Engine::Behaviour)
public:
    ::Engine::Ref<::Engine::Transform> _marker1;
    ::Engine::Ref<::Engine::Transform> _marker2;
    int _clickCount = 0;

    static void Bind(::Engine::TypeBuilder<MeshBoundsTest>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace Keelhart::Modules::Utils::Colliders

namespace Keelhart::Modules::Utils::Math {

/// One coordinate of a Bézier curve in Bernstein form; t is clamped to [0, 1].
struct BezierUtils {
    static float GetPointQuadratic(float t, float p0, float p1, float p2);
    static float GetPointCubic(float t, float p0, float p1, float p2, float p3);
};

} // namespace Keelhart::Modules::Utils::Math
