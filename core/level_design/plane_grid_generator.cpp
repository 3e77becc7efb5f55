/*
 * Lays cell objects over a plane mesh and answers questions about them. GenerateGrid fills
 * innerCells, and the queries, counts and unlocking read that one vector and lean on its creation
 * order, so nothing should reorder it. A cell carries two independent states, blocked and holding
 * an inner object, which the queries combine. Cells are handed out as shared pointers: a caller
 * changes the same cell the grid sees and can keep it after innerCells is cleared.
 */
#include "core/level_design/plane_grid_generator.h"

#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene_object.h"

#include <cmath>

namespace Keelhart::Modules::Utils::Grid {

bool InnerCell::GetIsCollidedWithTrans(const ::Engine::Transform* /*otherTrans*/)
{
    // The flag is sticky and shared with GetIsCollidedWithColliders: once either method sets it,
    // both return true, even after cellObj is gone.
    if (isCollidedWithSomething) return true;
    if (!cellObj) return false;
    isCollidedWithSomething = true;
    return true;
}

// Compares two directions at the collider's closest point: away from its centre and away from the
// cell. With the centre at x 0 and the closest point at x 1, a cell at x 3 gives 1 * (1 - 3) = -2,
// which is outside.
bool InnerCell::GetIsCollidedWithColliders(const std::vector<::Engine::Collider*>& colliders)
{
    if (isCollidedWithSomething) return true;
    if (!cellObj) return false;
    const ::Engine::Vector3 cell = cellObj->GetTransform().GetPosition();
    for (const ::Engine::Collider* collider : colliders) {
        if (collider == nullptr) continue;
        const ::Engine::Vector3 closest = collider->ClosestPoint(cell);
        ::Engine::Vector3 centre;
        if (const ::Engine::Rigidbody* body = collider->GetAttachedRigidbody())
            centre = body->GetWorldCenterOfMass();
        else
            centre = collider->GetTransform().GetPosition() +
                     collider->GetTransform().GetRotation() * collider->GetBounds().center;
        const ::Engine::Vector3 outward = closest - centre;
        const ::Engine::Vector3 towardCell = closest - cell;
        // An angle below 90 degrees; a zero vector counts as angle 0.
        const float lengths = ::Engine::Vec3::Magnitude(outward) * ::Engine::Vec3::Magnitude(towardCell);
        // The length test comes first because a cell lying exactly on the closest point gives a
        // dot product of 0, which the second test alone would miss.
        if (lengths < 1e-15f || ::Engine::Vec3::Dot(outward, towardCell) > 0.0f) isCollidedWithSomething = true;
    }
    return isCollidedWithSomething;
}

// Replaces the reference only: an object put in earlier is neither destroyed nor unparented.
// Without a live cellObj the new object is still recorded but not parented.
void InnerCell::PutObjectInside(::Engine::SceneObject* obj, bool makeChild)
{
    innerObj = ::Engine::Ref<::Engine::SceneObject>(obj);
    if (makeChild && obj != nullptr && cellObj) obj->GetTransform().SetParent(&cellObj->GetTransform());
}

void PlaneTransformsGridGenerator::OnCreated()
{
    // The list is checked because front() on an empty vector is undefined behaviour.
    if (targetPlaneMeshRenderer && !targetPlaneMeshRenderer->GetSharedMaterials().empty())
        targetPlaneMaterial = targetPlaneMeshRenderer->GetSharedMaterials().front();
}

::Engine::Routine PlaneTransformsGridGenerator::StartGridGeneration()
{
    co_await ::Engine::EndOfFrame();
    co_await ::Engine::EndOfFrame();
    GenerateGrid();
}

// Casts along the plane's own down direction, not the world's. The ray starts 2 above the point
// and is 3 long, so it ends 1 below it. If collidersHolderTrans is unset, no point passes.
// targetPlaneTrans must be set, which GenerateGrid checks before calling.
bool PlaneTransformsGridGenerator::StandsOnCollider(::Engine::Vector3 cellPoint) const
{
    const ::Engine::Vector3 up = targetPlaneTrans->GetUp();
    ::Engine::RaycastHit hit;
    if (!::Engine::Physics::Raycast(cellPoint + up * 2.0f, -up, hit, 3.0f, collidersLayerMask)) return false;
    return hit.collider && collidersHolderTrans &&
           hit.collider->GetTransform().GetParent() == collidersHolderTrans.Get();
}

void PlaneTransformsGridGenerator::GenerateGrid()
{
    // Cleared before the checks, so a missing reference leaves an empty list.
    innerCells.clear();
    if (!targetPlaneTrans || !targetPlaneMeshFilter || !targetPlaneMeshFilter->GetMesh() ||
        !targetCellsTransformsHolder) {
        ::Engine::Log::Error("PlaneTransformsGridGenerator '" + GetSceneObject().GetName() +
                             "' needs its plane, plane mesh and cells holder.");
        return;
    }
    const ::Engine::Vector3 extents = targetPlaneMeshFilter->GetMesh()->GetBounds().extents;
    const float ex = extents.x, ez = extents.z;
    const ::Engine::Transform& plane = *targetPlaneTrans;
    const float height = plane.GetPosition().y;
    int made = 0;
    // A density or floor count of zero or less skips the loops, so the divisions below never see a
    // zero; isGenerated still becomes true.
    for (int f = 0; f < floorsCount; ++f) {
        for (int r = 0; r < cellsDensityZ; ++r) {
            for (int c = 0; c < cellsDensityX; ++c) {
                // Columns start at the -ex edge and step by 2 * ex / cellsDensityX, so the far
                // edge gets no cell: with ex 5 and density 10, local x runs from -5 to 4. Rows do
                // the same along z. The bounds' centre is not read, so the mesh is taken to be
                // centred on its origin.
                const ::Engine::Vector3 local{
                    2.0f * ex / static_cast<float>(cellsDensityX) * static_cast<float>(c) - ex, height,
                    2.0f * ez / static_cast<float>(cellsDensityZ) * static_cast<float>(r) - ez};
                const ::Engine::Vector3 onPlane = plane.TransformPoint(local);
                // Offsets are multiplied by the index, so they widen the spacing instead of
                // shifting the grid. With floorsOffset 0.4 and cellSpawnOffset.y 0.1, floor 2 lies
                // 0.8 + 0.2 = 1.0 above the plane's height.
                const ::Engine::Vector3 cellPoint{onPlane.x + cellSpawnOffset.x * static_cast<float>(c),
                                                  height + floorsOffset * static_cast<float>(f) +
                                                      cellSpawnOffset.y * static_cast<float>(f),
                                                  onPlane.z + cellSpawnOffset.z * static_cast<float>(r)};
                // A refused point takes no slot in innerCells and is not counted in made, so a
                // cell's index cannot be worked out from its floor, row and column.
                if (isNeedCheckInnerColliders && !StandsOnCollider(cellPoint)) continue;

                const std::string cellName =
                    "InnerCell_floor_" + std::to_string(f) + "_col_" + std::to_string(c) + "_row_" + std::to_string(r);
                ::Engine::SceneObject& object = ::Engine::SceneObject::Create(cellName);
                auto cell = std::make_shared<InnerCell>();
                cell->Generator = this;
                cell->name = cellName;
                cell->row = r;
                cell->col = c;
                cell->floorNum = f;
                cell->cellObj = ::Engine::Ref<::Engine::SceneObject>(&object);
                cell->parentTrans = targetCellsTransformsHolder;
                object.GetTransform().SetPosition(cellPoint + GetTransform().GetPosition());
                object.GetTransform().SetParent(targetCellsTransformsHolder.Get());
                object.GetTransform().SetRotation(plane.GetRotation());
                ++made;
                // made already includes this cell: with initAvailableCellsCount 50, the 50th cell
                // stays open and the 51st is the first one blocked.
                if (isHaveBlockedCells && made >= initAvailableCellsCount + 1) cell->isBlocked = true;
                innerCells.push_back(std::move(cell));
            }
        }
    }
    isGenerated = true;
}

// Walks backwards, so the last created cells of the highest floor come first. Passing false for
// onlyEmpty selects filled cells, not all cells; blocked ones are left out either way. The list is
// shorter than count when the cells run out.
CellList PlaneTransformsGridGenerator::GetCellsFromTopInCount(int count, bool onlyEmpty) const
{
    CellList result;
    for (auto it = innerCells.rbegin(); it != innerCells.rend(); ++it) {
        if (!(*it)->GetIsBlocked() && (*it)->GetIsEmpty() == onlyEmpty) result.push_back(*it);
        if (static_cast<int>(result.size()) >= count) break;
    }
    return result;
}

// Collects the row from all floors, lowest floor first.
CellList PlaneTransformsGridGenerator::GetCellsWithRow(int row) const
{
    CellList result;
    for (const auto& cell : innerCells)
        if (cell->row == row) result.push_back(cell);
    return result;
}

// With several floors, the match on the lowest floor that has this cell wins.
std::shared_ptr<InnerCell> PlaneTransformsGridGenerator::GetCellWithColInRow(int row, int col) const
{
    for (const auto& cell : innerCells)
        if (cell->row == row && cell->col == col) return cell;
    return nullptr;
}

// Returns a single cell, the first one created on that floor.
std::shared_ptr<InnerCell> PlaneTransformsGridGenerator::GetCellsWithFloor(int floor) const
{
    for (const auto& cell : innerCells)
        if (cell->floorNum == floor) return cell;
    return nullptr;
}

int PlaneTransformsGridGenerator::GetFilledCellsCount() const
{
    int count = 0;
    for (const auto& cell : innerCells)
        if (!cell->GetIsEmpty() && !cell->GetIsBlocked()) ++count;
    return count;
}

// Treats the number of unlocked cells as the index of the first blocked one, which holds only
// while the blocked cells sit together at the end. With 50 open, a count of 5 frees indexes 50 to
// 54.
void PlaneTransformsGridGenerator::UnlockCellsInCount(int count)
{
    // Read once before the loop, because each unlock changes the count.
    const int unlocked = GetUnlockedCellsCount();
    for (int i = unlocked; i < unlocked + count && i < static_cast<int>(innerCells.size()); ++i)
        innerCells[static_cast<size_t>(i)]->SetIsBlocked(false);
}

int PlaneTransformsGridGenerator::GetUnlockedCellsCount() const
{
    int count = 0;
    for (const auto& cell : innerCells)
        if (!cell->GetIsBlocked()) ++count;
    return count;
}

// Blocked cells are ignored, so a grid that is empty or wholly blocked counts as full.
bool PlaneTransformsGridGenerator::GetIsFull() const
{
    for (const auto& cell : innerCells)
        if (!cell->GetIsBlocked() && cell->GetIsEmpty()) return false;
    return true;
}

void PlaneTransformsGridGenerator::Bind(::Engine::TypeBuilder<PlaneTransformsGridGenerator>& type)
{
    using G = PlaneTransformsGridGenerator;
    type.Field("targetPlaneTrans", &G::targetPlaneTrans);
    type.Field("targetCellsTransformsHolder", &G::targetCellsTransformsHolder);
    type.Field("targetPlaneMeshFilter", &G::targetPlaneMeshFilter);
    type.Field("targetPlaneMeshRenderer", &G::targetPlaneMeshRenderer);
    type.Field("isNeedCheckInnerColliders", &G::isNeedCheckInnerColliders);
    type.Field("collidersHolderTrans", &G::collidersHolderTrans);
    // The mask is exposed as a 64-bit integer and narrowed to 32 bits when set.
    type.Property(
        "collidersLayerMask", [](const G& g) { return static_cast<int64_t>(g.collidersLayerMask.value); },
        [](G& g, int64_t bits) { g.collidersLayerMask = ::Engine::LayerMask(static_cast<uint32_t>(bits)); });
    type.Field("cellSpawnOffset", &G::cellSpawnOffset);
    type.Field("isGenerated", &G::isGenerated);
    type.Field("cellsDensityX", &G::cellsDensityX);
    type.Field("cellsDensityZ", &G::cellsDensityZ);
    type.Field("floorsCount", &G::floorsCount);
    type.Field("floorsOffset", &G::floorsOffset);
    type.Field("isHaveBlockedCells", &G::isHaveBlockedCells);
    type.Field("initAvailableCellsCount", &G::initAvailableCellsCount);
    type.Method("GenerateGrid", &G::GenerateGrid);
}

} // namespace Keelhart::Modules::Utils::Grid
