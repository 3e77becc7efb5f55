// plane_grid_generator.h: a grid of cell objects laid over a plane mesh, floor by floor.
//
// - GenerateGrid walks floors, then rows (z), then columns (x) and creates one object per cell,
//   named "InnerCell_floor_<f>_col_<c>_row_<r>", under the cells holder. With
//   isNeedCheckInnerColliders a cell is made only where a ray down from above it hits a collider
//   that is a direct child of collidersHolderTrans.
// - With isHaveBlockedCells every cell from the (initAvailableCellsCount + 1)-th on is blocked;
//   blocked cells are always the last ones, and UnlockCellsInCount frees them in order.
// - Queries walk the cells in creation order and return null or empty lists when nothing matches.
// Sections: InnerCell, PlaneTransformsGridGenerator
#pragma once

#include "engine/component.h"
#include "engine/physics/layers.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/types/type_registry.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Collider;
}

namespace Keelhart::Modules::Utils::Grid {

class PlaneTransformsGridGenerator;

class InnerCell {
public:
    PlaneTransformsGridGenerator* Generator = nullptr;
    std::string name = "Unknown Cell";
    int row = 0;
    int col = 0;
    int floorNum = 0;
    ::Engine::Ref<::Engine::SceneObject> cellObj;
    ::Engine::Ref<::Engine::Transform> parentTrans;
    bool isCollidedWithSomething = false;
    bool isBlocked = false;
    ::Engine::Ref<::Engine::SceneObject> innerObj;

    /// Any distance counts: once the cell has an object this marks it collided.
    bool GetIsCollidedWithTrans(const ::Engine::Transform* otherTrans);
    /// True when the cell lies on the inner side of one of the colliders (see the source).
    bool GetIsCollidedWithColliders(const std::vector<::Engine::Collider*>& colliders);
    void PutObjectInside(::Engine::SceneObject* obj, bool makeChild);
    void RemoveInnerObj() { innerObj.Reset(); }
    void SetIsBlocked(bool blocked) { isBlocked = blocked; }
    bool GetIsBlocked() const { return isBlocked; }
    /// No inner object, or a destroyed one.
    bool GetIsEmpty() const { return !innerObj; }
};

using CellList = std::vector<std::shared_ptr<InnerCell>>;

class PlaneTransformsGridGenerator final : public ::Engine::Behaviour {
    ENG_OBJECT(PlaneTransformsGridGenerator, ::Engine::Behaviour)
public:
    /// Waits for the end of the frame twice, then generates.
    ::Engine::Routine StartGridGeneration();
    void GenerateGrid();
    CellList GetCellsFromTopInCount(int count, bool onlyEmpty) const;
    CellList GetCellsWithRow(int row) const;
    std::shared_ptr<InnerCell> GetCellWithColInRow(int row, int col) const;
    std::shared_ptr<InnerCell> GetCellsWithFloor(int floor) const;
    int GetFilledCellsCount() const;
    void UnlockCellsInCount(int count);
    int GetUnlockedCellsCount() const;
    bool GetIsFull() const;

    ::Engine::Ref<::Engine::Transform> targetPlaneTrans;
    ::Engine::Ref<::Engine::Transform> targetCellsTransformsHolder;
    ::Engine::Ref<::Engine::MeshFilter> targetPlaneMeshFilter;
    ::Engine::Ref<::Engine::MeshRenderer> targetPlaneMeshRenderer;
    bool isNeedCheckInnerColliders = false;
    ::Engine::Ref<::Engine::Transform> collidersHolderTrans;
    ::Engine::LayerMask collidersLayerMask;
    ::Engine::Vector3 cellSpawnOffset{0, 0, 0};
    std::shared_ptr<::Engine::Material> targetPlaneMaterial; // taken from the renderer when created
    bool isGenerated = false;
    CellList innerCells;
    int cellsDensityX = 10;
    int cellsDensityZ = 10;
    int floorsCount = 1;
    float floorsOffset = 0.4f;
    bool isHaveBlockedCells = false;
    int initAvailableCellsCount = 50;

    static void Bind(::Engine::TypeBuilder<PlaneTransformsGridGenerator>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override { innerCells.clear(); }

private:
    bool StandsOnCollider(::Engine::Vector3 cellPoint) const;
};

} // namespace Keelhart::Modules::Utils::Grid
