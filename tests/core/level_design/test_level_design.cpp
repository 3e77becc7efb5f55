/*
 * Checks the tools that build level geometry: a grid of cells laid over a plane, cubes with a
 * chosen origin, boxes around a mesh, curve points and a clicking tool that measures a mesh. Grid
 * tests get a wired but still empty generator from the fixture, adjust its public fields and then
 * call GenerateGrid, since the fields are read at that point. Other tools do their work during
 * Step, so their results are read after a frame.
 */
#include "core/level_design/collider_generators.h"
#include "core/level_design/plane_grid_generator.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/primitive_object.h"

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Modules::Utils::Grid;
using namespace Keelhart::Modules::Utils::Colliders;
using Keelhart::Modules::Utils::Math::BezierUtils;

namespace {

class GridTest : public GameTest {
protected:
    // Wires a plane at the origin, its mesh and a parent for the cells. Nothing is generated yet,
    // so a test can still change any field. The two numbers are how many cells go along x and
    // along z.
    PlaneTransformsGridGenerator& Grid(int x, int z)
    {
        SceneObject& plane = SceneObject::Create("Plane");
        MeshFilter& filter = plane.AddComponent<MeshFilter>();
        filter.SetPrimitive(PrimitiveKind::Plane);
        SceneObject& holder = SceneObject::Create("Cells");
        auto& grid = SceneObject::Create("Grid").AddComponent<PlaneTransformsGridGenerator>();
        grid.targetPlaneTrans = Ref<Transform>(&plane.GetTransform());
        grid.targetPlaneMeshFilter = Ref<MeshFilter>(&filter);
        grid.targetCellsTransformsHolder = Ref<Transform>(&holder.GetTransform());
        grid.cellsDensityX = x;
        grid.cellsDensityZ = z;
        return grid;
    }
};

} // namespace

TEST_F(GridTest, CellsAreLaidColumnsFirstOverThePlane)
{
    // The plane mesh is 10 by 10 and centred, from -5 to 5, so two cells a side are 5 units each.
    // A cell is placed at its lowest corner, which gives positions -5 and 0. The column changes
    // fastest, then the row.
    PlaneTransformsGridGenerator& grid = Grid(2, 2);
    grid.GenerateGrid();
    ASSERT_EQ(grid.innerCells.size(), 4u);
    const std::vector<std::pair<Vector3, std::string>> expected = {{{-5, 0, -5}, "InnerCell_floor_0_col_0_row_0"},
                                                                   {{0, 0, -5}, "InnerCell_floor_0_col_1_row_0"},
                                                                   {{-5, 0, 0}, "InnerCell_floor_0_col_0_row_1"},
                                                                   {{0, 0, 0}, "InnerCell_floor_0_col_1_row_1"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const InnerCell& cell = *grid.innerCells[i];
        EXPECT_EQ(cell.cellObj->GetTransform().GetPosition(), expected[i].first) << i;
        EXPECT_EQ(cell.cellObj->GetName(), expected[i].second);
        EXPECT_EQ(cell.name, expected[i].second);
        EXPECT_EQ(cell.cellObj->GetTransform().GetParent(), grid.targetCellsTransformsHolder.Get());
    }
    EXPECT_TRUE(grid.isGenerated);
    // The row is the first argument: row 1, column 0 is the third cell in the list. A position
    // outside the grid gives null.
    EXPECT_EQ(grid.GetCellWithColInRow(1, 0), grid.innerCells[2]);
    EXPECT_EQ(grid.GetCellWithColInRow(5, 0), nullptr);
    EXPECT_EQ(grid.GetCellsWithRow(1).size(), 2u);
    // Despite the plural, one cell comes back: the first of that floor, or null when the floor
    // does not exist.
    EXPECT_EQ(grid.GetCellsWithFloor(0), grid.innerCells[0]);
    EXPECT_EQ(grid.GetCellsWithFloor(1), nullptr);

    // Generating again replaces the old cells: 2 floors of 4 make 8, not 12. Each floor is raised
    // by the offset, so the second lies at 0.5.
    grid.floorsCount = 2;
    grid.floorsOffset = 0.5f;
    grid.GenerateGrid();
    ASSERT_EQ(grid.innerCells.size(), 8u);
    EXPECT_EQ(grid.GetCellsWithFloor(1)->cellObj->GetTransform().GetPosition(), (Vector3{-5, 0.5f, -5}));
}

TEST_F(GridTest, BlockedCellsAreTheLastAndUnlockInOrder)
{
    PlaneTransformsGridGenerator& grid = Grid(2, 3);
    grid.isHaveBlockedCells = true;
    // Of the 2 * 3 = 6 cells, the first three in generation order start open and the rest are
    // blocked.
    grid.initAvailableCellsCount = 3;
    grid.GenerateGrid();
    std::vector<bool> blocked;
    for (const auto& cell : grid.innerCells)
        blocked.push_back(cell->GetIsBlocked());
    EXPECT_EQ(blocked, (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_EQ(grid.GetUnlockedCellsCount(), 3);
    grid.UnlockCellsInCount(1);
    EXPECT_FALSE(grid.innerCells[3]->GetIsBlocked());
    EXPECT_TRUE(grid.innerCells[4]->GetIsBlocked());
    grid.UnlockCellsInCount(10); // stops at the end
    EXPECT_EQ(grid.GetUnlockedCellsCount(), 6);

    // With no open cell the grid counts as full even though nothing was put into it, and blocked
    // cells are not offered as empty ones.
    grid.initAvailableCellsCount = 0;
    grid.GenerateGrid();
    EXPECT_TRUE(grid.GetIsFull());
    EXPECT_TRUE(grid.GetCellsFromTopInCount(5, true).empty());
}

TEST_F(GridTest, FilledCellsAndTopQueriesFollowTheInnerObjects)
{
    PlaneTransformsGridGenerator& grid = Grid(2, 2);
    grid.GenerateGrid();
    SceneObject& tower = SceneObject::Create("tower");
    // Putting an object inside also makes it a child of the cell's object.
    grid.innerCells[3]->PutObjectInside(&tower, true);
    EXPECT_EQ(tower.GetTransform().GetParent(), &grid.innerCells[3]->cellObj->GetTransform());
    EXPECT_EQ(grid.GetFilledCellsCount(), 1);
    EXPECT_FALSE(grid.GetIsFull());

    // The search runs from the end of the list, and true asks for empty cells. The last one is
    // filled, so indices 2 and 1 come back, in that order.
    CellList empty = grid.GetCellsFromTopInCount(2, true);
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[0], grid.innerCells[2]);
    EXPECT_EQ(empty[1], grid.innerCells[1]);
    // Asking for three filled cells when there is one gives a shorter list, not an error.
    EXPECT_EQ(grid.GetCellsFromTopInCount(3, false), CellList{grid.innerCells[3]});

    // The grid is never told about this. Whether a cell is empty is worked out from the object
    // itself, so the count falls by itself.
    DestroyImmediate(&tower);
    EXPECT_TRUE(grid.innerCells[3]->GetIsEmpty());
    EXPECT_EQ(grid.GetFilledCellsCount(), 0);
}

TEST_F(GridTest, CellsNeedAColliderOfTheHolderBelowThemWhenAsked)
{
    PlaneTransformsGridGenerator& grid = Grid(2, 2);
    SceneObject& holder = SceneObject::Create("Colliders");
    SceneObject& floor = SceneObject::Create("Floor");
    floor.GetTransform().SetParent(&holder.GetTransform());
    // The box is 0.2 high with its centre at -0.1, so its top lies at height 0, directly under the
    // cell at (-5, 0, -5).
    floor.AddComponent<BoxCollider>().SetSize({2, 0.2f, 2});
    floor.GetTransform().SetPosition({-5, -0.1f, -5});
    // This box sits under another cell in just the same way but is not a child of the holder, so
    // it must not count.
    SceneObject& stranger = SceneObject::Create("Stranger");
    stranger.AddComponent<BoxCollider>().SetSize({2, 0.2f, 2});
    stranger.GetTransform().SetPosition({0, -0.1f, 0});
    // The boxes were moved through their transforms, and the physics side has to take that over
    // before the grid looks for colliders.
    Physics::SyncTransforms();
    grid.isNeedCheckInnerColliders = true;
    grid.collidersHolderTrans = Ref<Transform>(&holder.GetTransform());
    // All layers are let through, so the parent is the only thing that rules the other box out.
    grid.collidersLayerMask = LayerMask(~0u);
    grid.GenerateGrid();
    // Cells with no matching collider are not created at all, rather than being blocked.
    ASSERT_EQ(grid.innerCells.size(), 1u);
    EXPECT_EQ(grid.innerCells[0]->name, "InnerCell_floor_0_col_0_row_0");
}

TEST_F(GridTest, GenerationFromTheRoutineWaitsTwoFrameEnds)
{
    PlaneTransformsGridGenerator& grid = Grid(1, 1);
    // The routine only starts here. After the first frame nothing may exist yet; the grid appears
    // with the second.
    grid.StartRoutine(grid.StartGridGeneration());
    Step();
    EXPECT_FALSE(grid.isGenerated);
    Step();
    EXPECT_TRUE(grid.isGenerated);
}

TEST_F(GridTest, CubesGetTheirOriginOnTheChosenFaceEdgeOrCorner)
{
    // Each face adds half a unit on its own axis: back gives z -0.5, down y -0.5 and right x 0.5.
    // Combining faces this way yields edges and corners.
    EXPECT_EQ(CubeAddit::CreateMultiPivotsByList({CubePivotPoint::BACK, CubePivotPoint::DOWN, CubePivotPoint::RIGHT}),
              (Vector3{0.5f, -0.5f, -0.5f}));
    // A value outside the enum adds nothing, so the origin stays in the centre.
    EXPECT_EQ(CubeAddit::CreatePivot(static_cast<CubePivotPoint>(42)), (Vector3{0, 0, 0}));
    // The holder stands at the pivot and the cube is shifted the opposite way beneath it, so the
    // cube's centre stays at the world origin while the holder turns and scales it around the
    // pivot.
    SceneObject& holder = CubeAddit::CreateCubeWithPivotPos({0, 0.5f, 0});
    EXPECT_EQ(holder.GetName(), "CubeHolder");
    EXPECT_EQ(holder.GetTransform().GetPosition(), (Vector3{0, 0.5f, 0}));
    Transform* cube = holder.GetTransform().Find("Cube");
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->GetPosition(), (Vector3{0, 0, 0}));
    EXPECT_NE(cube->GetSceneObject().GetComponent<BoxCollider>(), nullptr);
}

TEST_F(GridTest, EightHalfSideBoxesSurroundEachChildMesh)
{
    SceneObject& walls = SceneObject::Create("Walls");
    auto& generator = walls.AddComponent<InnerPlanesAroundCollidersGenerator>();
    SceneObject& room = CreatePrimitiveObject(PrimitiveKind::Plane);
    room.GetTransform().SetParent(&walls.GetTransform());
    // A child without a mesh must be passed over: it gets no boxes and logs no error, as the last
    // check confirms.
    SceneObject::Create("no mesh").GetTransform().SetParent(&walls.GetTransform());
    Step();

    std::vector<std::string> names;
    for (Transform* child : room.GetTransform().GetChildren())
        names.push_back(child->GetName());
    // Two boxes for each of four sides. The order matters below, where boxes are fetched by index.
    EXPECT_EQ(names, (std::vector<std::string>{"LeftUpGenCollider", "LeftDownGenCollider", "UpLeftGenCollider",
                                               "UpRightGenCollider", "RightUpGenCollider", "RightDownGenCollider",
                                               "DownLeftGenCollider", "DownRightGenCollider"}));
    EXPECT_EQ(generator.colliderObjectsInside.size(), 8u);
    Transform& leftUp = *room.GetTransform().GetChild(0);
    EXPECT_EQ(leftUp.GetPosition(), (Vector3{-5, 0, -5}));
    // One unit thick and 5 long, half of the plane's 10-unit side, so two boxes cover a side.
    // Those along the other axis have x and z swapped.
    EXPECT_EQ(leftUp.GetLocalScale(), (Vector3{1, 5, 5}));
    Transform& upLeft = *room.GetTransform().GetChild(2);
    EXPECT_EQ(upLeft.GetLocalScale(), (Vector3{5, 5, 1}));
    // The boxes are there to collide with, so their renderers are switched off.
    EXPECT_FALSE(leftUp.Find("Cube")->GetSceneObject().GetComponent<MeshRenderer>()->IsEnabled());
    EXPECT_EQ(Errors(), 0);
}

TEST(BezierTest, CurvesClampTAndFollowTheBernsteinForm)
{
    struct Case {
        float t, quadratic, cubic;
    };
    // Values of t outside 0 to 1 stop at the end points. At 0.5 the quadratic gives (1 + 2 * 3 +
    // 4) / 4 = 2.75 and the cubic (1 + 3 * 2 + 3 * 5 + 8) / 8 = 3.75.
    for (const Case& c : {Case{-1.0f, 1.0f, 1.0f}, Case{0.0f, 1.0f, 1.0f}, Case{0.5f, 2.75f, 3.75f},
                          Case{1.0f, 4.0f, 8.0f}, Case{2.0f, 4.0f, 8.0f}}) {
        EXPECT_FLOAT_EQ(BezierUtils::GetPointQuadratic(c.t, 1, 3, 4), c.quadratic) << c.t;
        EXPECT_FLOAT_EQ(BezierUtils::GetPointCubic(c.t, 1, 2, 5, 8), c.cubic) << c.t;
    }
}

TEST_F(GridTest, MeshBoundsTestMarksTheClickedFaceAcrossXThenZ)
{
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.SetTag(Camera::MainCameraTag);
    cameraObject.AddComponent<Camera>();
    // Looking along z from here, a tap in the middle of the screen hits the box at (0, 0, -1),
    // since it reaches from -1 to 1 after scaling.
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    SceneObject& box = CreatePrimitiveObject(PrimitiveKind::Cube);
    box.GetTransform().SetLocalScale({2, 2, 2});
    auto& tool = SceneObject::Create("Tool").AddComponent<MeshBoundsTest>();

    const std::string centre = std::to_string(Screen::GetWidth() / 2) + " " + std::to_string(Screen::GetHeight() / 2);
    auto script = std::make_unique<ScriptedInput>();
    std::string error;
    // Taps come at frames 3 and 6, so the four frames below take in only the first and the three
    // after that the second.
    ASSERT_TRUE(script->Parse("@3 tap " + centre + "\n@6 tap " + centre + "\n", error)) << error;
    Input::SetSource(std::move(script));
    Step(4);
    ASSERT_TRUE(tool._marker1);
    EXPECT_EQ(tool._marker1->GetLocalScale(), (Vector3{0.15f, 0.15f, 0.15f}));
    // The first click measures across x: the hit point is in the middle of the face, 1 unit from
    // either side.
    EXPECT_TRUE(log.Contains("Distance 1: 1"));
    EXPECT_TRUE(log.Contains("Distance 2: 1"));
    EXPECT_EQ(tool._clickCount, 1);
    // Cleared so that the messages of the first click cannot satisfy the checks for the second.
    log.Clear();
    Step(3);
    // The second click measures along z: the point lies on the near face, so the distances are 0
    // and the full depth of 2. The click count then returns to 0, ready for the x axis again.
    EXPECT_TRUE(log.Contains("Distance 1: 0"));
    EXPECT_TRUE(log.Contains("Distance 2: 2"));
    EXPECT_EQ(tool._clickCount, 0);
}
