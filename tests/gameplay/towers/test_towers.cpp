/*
 * Plays the tower grid from purchase to merge: buying through a button, dragging towers between
 * cells, upgrading, saving and restoring. SetUp writes every asset as JSON, and Build turns them
 * into a live tank and connects the grid, the spawn handler and drag and drop through their
 * callbacks. A test then acts through coin counts, direct purchases or pointer events projected
 * through the camera. It checks the cells, the towers and the saved list, whose entries read
 * level, column, row.
 */
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/resources/template.h"
#include "gameplay/drag_and_drop/drag_and_drop_handler.h"
#include "gameplay/pools/providers/tower_pool_provider.h"
#include "gameplay/progress/progress_data.h"
#include "gameplay/progress/towers_data.h"
#include "gameplay/towers/tower.h"
#include "gameplay/towers/towers_grid_handler.h"
#include "gameplay/towers/towers_spawn_handler.h"
#include "gameplay/towers/visual/visuals.h"

#include <string>
#include <vector>

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Tidewall::Runtime;
using namespace Keelhart::Tidewall::Runtime::Towers;
using DragAndDrop::DragAndDropHandler;
using Keelhart::Tidewall::Runtime::Data::Towers::TowerCellData;
using Keelhart::Tidewall::Runtime::Data::Towers::TowersData;

namespace {

/// A 4 × 4 grid (cell i at x = 2 · (i / 4), z = 2 · (i % 4)) seen from a camera above, a spawn
/// handler with its button, drag and drop, and three tower levels, wired as the run wires them.
class TowersTest : public GameTest {
protected:
    // Only writes assets. Inside a template, "$id" names an object and "$ref" points to it, which
    // is how the button, the cells and the drag parts find each other.
    void SetUp() override
    {
        GameTest::SetUp();
        std::string levels;
        // The position in the list decides the level, so the look named "Look 3" belongs to level
        // 3, and the three entries make 3 the highest level.
        for (int level = 1; level <= 3; ++level) {
            std::string name = "Test/Looks/L" + std::to_string(level);
            WriteAsset(name,
                       R"({"$type": "Engine.Template", "root": {"name": "Look )" + std::to_string(level) +
                           R"(", "components": [{"$type": "Keelhart.Tidewall.Runtime.Towers.Visual.TowerVisual"}]}})");
            levels +=
                std::string(level > 1 ? "," : "") +
                R"({"$type": "Keelhart.Tidewall.Runtime.Towers.Shooting.LaserShootingSettings", "TemplateVisual": {"$asset": ")" +
                name + R"("}})";
        }
        WriteAsset("Configs/TowersConfig",
                   R"({"$type": "Keelhart.Tidewall.Runtime.Configurations.TowersConfig", "Towers": [)" + levels + "]}");
        WriteAsset("Test/Templates/Tower", R"({"$type": "Engine.Template", "root": {"name": "Tower",
            "components": [{"$type": "Keelhart.Tidewall.Runtime.Towers.Tower", "_visualsRoot": {"$ref": 2}},
                           {"$type": "Engine.BoxCollider", "isTrigger": true, "size": [1, 1, 1]}],
            "children": [{"name": "Visuals", "transform": {"$id": 2}}]}})");
        // The pool size is far below the sixteen towers that one test buys, so the pool has to
        // hand out more than it was set up with.
        WriteAsset("Test/Pools/Tower", R"({"$type": "Keelhart.Tidewall.Runtime.Pools.PoolProviders.TowerPoolProvider",
            "_poolSize": 2, "_template": {"$asset": "Test/Templates/Tower"}})");
        WriteAsset("Test/Data/Draggable",
                   R"({"$type": "Keelhart.Tidewall.Runtime.DragAndDrop.DraggableObjectsContainer"})");

        std::string cells, refs;
        for (int i = 0; i < 16; ++i) {
            // Cell ids start at 100 to keep clear of the small ids written by hand in the grid
            // template.
            int id = 100 + i;
            cells += std::string(i ? "," : "") + R"({"name": "Cell )" + std::to_string(i) +
                     R"(", "transform": {"position": [)" + std::to_string(2 * (i / 4)) + ", 0, " +
                     std::to_string(2 * (i % 4)) +
                     R"(]}, "components": [{"$type": "Keelhart.Tidewall.Runtime.Towers.TowerCell", "$id": )" +
                     std::to_string(id) + "}]}";
            refs += std::string(i ? "," : "") + R"({"$ref": )" + std::to_string(id) + "}";
        }
        // The camera looks straight down from above (3, 3), the middle of a grid that spans 0 to 6
        // on both axes. The button at z = -3 and the spawn point at z = -6 lie outside the grid,
        // so a press on one does not hit a cell. The drop radius of 1.5 is less than the spacing
        // of 2 between neighbouring cells.
        WriteAsset("Test/Templates/Grid", R"({"$type": "Engine.Template", "root": {"name": "Tank", "children": [
            {"name": "Camera", "tag": "MainCamera", "transform": {"position": [3, 20, 3], "euler": [90, 0, 0]},
             "components": [{"$type": "Engine.Camera"}]},
            {"name": "Pools", "components": [{"$type": "Keelhart.Tidewall.Runtime.Pools.PoolsHandler",
              "_poolProviders": [{"$asset": "Test/Pools/Tower"}]}]},
            {"name": "Grid", "components": [{"$type": "Keelhart.Tidewall.Runtime.Towers.TowersGridHandler", "$id": 1,
              "_cells": [)" + refs + R"(]}], "children": [)" +
                                              cells + R"(]},
            {"name": "Buy", "transform": {"position": [3, 0, -3]},
             "components": [{"$type": "Keelhart.Tidewall.Runtime.Button3D", "$id": 3},
                            {"$type": "Engine.BoxCollider", "isTrigger": true, "size": [2, 1, 1]}]},
            {"name": "Spawn", "transform": {"position": [3, 0, -6]},
             "components": [{"$type": "Keelhart.Tidewall.Runtime.Towers.TowersSpawnHandler", "$id": 4,
               "_poolProvider": {"$asset": "Test/Pools/Tower"}, "_buyButton": {"$ref": 3}}]},
            {"name": "Drag", "components": [
               {"$type": "Keelhart.Tidewall.Runtime.DragAndDrop.DragAndDropHandler", "$id": 5, "_dropRadiusMax": 1.5,
                "_dragAndDropInput": {"$ref": 6}, "_dragAndDropMovement": {"$ref": 7}},
               {"$type": "Keelhart.Tidewall.Runtime.DragAndDrop.DragAndDropMovement", "$id": 7, "_yOffset": 0.5}],
             "children": [{"name": "Input", "components": [
               {"$type": "Keelhart.Tidewall.Runtime.DragAndDrop.DragAndDropInput", "$id": 6,
                "_draggableObjects": {"$asset": "Test/Data/Draggable"}}]}]}]}})");
    }

    // Called by each test and not by SetUp, so that a test can store saved progress first. It may
    // be called again once the previous tank has been destroyed.
    void Build()
    {
        tank = Ref<SceneObject>(Resources::Load<Engine::Template>("Test/Templates/Grid")->Instantiate());
        ASSERT_TRUE(tank);
        grid = Ref<TowersGridHandler>(tank->GetComponentInChildren<TowersGridHandler>());
        spawn = Ref<TowersSpawnHandler>(tank->GetComponentInChildren<TowersSpawnHandler>());
        drag = Ref<DragAndDropHandler>(tank->GetComponentInChildren<DragAndDropHandler>());
        // Loaded from the same asset that the drag input refers to, so towers added here are the
        // ones the pointer can pick up.
        draggable = Resources::Load<DragAndDrop::DraggableObjectsContainer>("Test/Data/Draggable");
        // Passes the grid's state on to the spawn handler; this is what stops purchases on a full
        // grid and allows them again after a merge.
        grid->HaveFreeSpot.Add([this](bool free) {
            freeSpotEvents.push_back(free);
            spawn->SetSpawnEnable(free);
        });
        spawn->OnSpawned.Add([this](Tower& tower) {
            // Must be recorded before grid->Spawn moves the tower. False means that it still stood
            // at the spawn point when the event fired.
            placedWhenSpawned.push_back(tower.GetTransform().GetPosition() != spawn->GetTransform().GetPosition());
            grid->Spawn(tower);
            draggable->AddTarget(tower.GetTransform());
        });
        // Restored towers bring their own cell indices and go to that cell, whereas a new purchase
        // leaves the choice to the grid.
        spawn->OnBoughtSpawned.Add([this](Tower& tower, int x, int y) {
            grid->BoughtTowerSpawn(tower, x, y);
            draggable->AddTarget(tower.GetTransform());
        });
        // A tower that leaves the grid goes back to its pool, so it must also stop being a drag
        // target.
        grid->OnTowerRemoved.Add([this](Tower& tower) { draggable->RemoveTarget(tower.GetTransform()); });
        drag->SetDropSpots(grid->Cells());
        // The grid decides whether a drop counts as a move or a merge; drag and drop only learns
        // the answer.
        drag->TryPlace = [this](Transform& tower, Transform& cell) { return grid->TryChangeTowerPlace(tower, cell); };
        Step();
    }

    // Valid for 0 to 15 after Build. The list keeps the order of the template, so index 11 is
    // column 11 / 4 = 2, row 11 % 4 = 3.
    TowerCell& Cell(int index) const { return *grid->GetCellsAll()[static_cast<size_t>(index)]; }
    /// Puts a new tower of `level` on cell `index`, as a saved one comes back.
    Tower& Place(int level, int index)
    {
        Tower& tower = spawn->Spawn(level);
        // The indices are read from the cell itself, so cell 5 passes (1, 1).
        grid->BoughtTowerSpawn(tower, Cell(index).IndexX, Cell(index).IndexY);
        draggable->AddTarget(tower.GetTransform());
        return tower;
    }
    // Lets tests name points in the world while the input receives screen positions. It needs the
    // main camera, which exists only after Build.
    Vector2 ScreenOf(Vector3 point) const
    {
        Vector3 screen = Camera::GetMain()->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }
    void Pointer(InputEvent::Kind kind, Vector2 at)
    {
        EnsureInput(world).Push({.kind = kind, .position = at});
        // One frame for each event, so that press, move and release are handled one after the
        // other and not together.
        Step();
    }
    /// Presses on `from`, moves to `to` and releases there.
    void DragTo(Vector3 from, Vector3 to)
    {
        Pointer(InputEvent::Kind::PointerDown, ScreenOf(from));
        Pointer(InputEvent::Kind::PointerMove, ScreenOf(to));
        // Released where the move ended, so the drop is judged at the target point.
        Pointer(InputEvent::Kind::PointerUp, ScreenOf(to));
    }
    int TowersOnGrid() const { return static_cast<int>(grid->GetTowers().size()); }

    Ref<SceneObject> tank;
    Ref<TowersGridHandler> grid;
    Ref<TowersSpawnHandler> spawn;
    Ref<DragAndDropHandler> drag;
    Ref<DragAndDrop::DraggableObjectsContainer> draggable;
    // The values sent by HaveFreeSpot, in order; an empty list means that the state has not
    // changed yet.
    std::vector<bool> freeSpotEvents;
    // One entry for each OnSpawned event: whether the tower had already left the spawn point by
    // then.
    std::vector<bool> placedWhenSpawned;
};

} // namespace

TEST_F(TowersTest, CellsAreNumberedColumnByColumn)
{
    Build();
    struct Case {
        int cell, x, y;
    };
    // Index 4 is the first cell of the second column: 4 / 4 = 1 and 4 % 4 = 0.
    for (Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{4, 1, 0}, Case{15, 3, 3}}) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(Cell(c.cell).IndexX, c.x);
        EXPECT_EQ(Cell(c.cell).IndexY, c.y);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TowersTest, PricesRiseByFivePerTowerBoughtAndTheSixteenthFillsTheGrid)
{
    Build();
    // Far more than the sixteen towers cost together, 10 + 15 + ... + 85 = 760, so money never
    // limits this test.
    spawn->CurrencyCountChanged(10'000);
    std::vector<int> prices;
    for (int i = 0; i < 16; ++i) {
        // Read before the purchase raises it, so prices[i] is 10 + 5 * i and prices[15] is 85.
        prices.push_back(spawn->GetTowersPrice());
        ASSERT_TRUE(spawn->BuyTower()) << "tower " << i + 1;
        if (i == 14) {
            EXPECT_TRUE(freeSpotEvents.empty()); // the fifteenth left one cell free
        }
    }
    EXPECT_EQ((std::vector<int>{prices[0], prices[1], prices[2], prices[15]}), (std::vector<int>{10, 15, 20, 85}));
    // The sixteenth: HaveFreeSpot(false) fired before it stood on its cell, and buying is off.
    EXPECT_EQ(freeSpotEvents, std::vector<bool>{false});
    EXPECT_EQ(TowersOnGrid(), 16);
    // Refused for lack of a cell, not of coins: the same coin count pays for the purchase after
    // the merge. The refused attempt must leave the spawned count at 16.
    EXPECT_FALSE(spawn->BuyTower());
    EXPECT_EQ(TowersData::GetSpawnedCount(), 16);
    EXPECT_EQ(TowersData::GetBoughtTowers().size(), 16u);

    // A merge frees a cell again.
    Cell(0).GetTower()->SetLevel(1);
    Cell(1).GetTower()->SetLevel(1);
    // Both towers have level 1, so the drop merges them. Fifteen remain, HaveFreeSpot(true) fires,
    // and the handler from Build turns buying on again.
    DragTo(Cell(0).GetTransform().GetPosition(), Cell(1).GetTransform().GetPosition());
    EXPECT_EQ(freeSpotEvents, (std::vector<bool>{false, true}));
    EXPECT_TRUE(spawn->BuyTower());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TowersTest, TheButtonFollowsTheCoinsAndTheNewPriceAtOnce)
{
    TowersData::SetSpawnedCount(1); // price 15
    Build();
    ASSERT_EQ(spawn->GetTowersPrice(), 15);
    auto* button = tank->GetComponentInChildren<Button3D>();
    // One coin short of 15: the button is off, and a direct call to BuyTower is refused as well.
    spawn->CurrencyCountChanged(14);
    EXPECT_FALSE(button->IsEnable());
    EXPECT_FALSE(spawn->BuyTower());
    EXPECT_EQ(TowersOnGrid(), 0);

    spawn->CurrencyCountChanged(15); // a kill paid the last coin
    EXPECT_TRUE(button->IsEnable());

    // 34 coins buy the 15 tower; the 19 left do not cover the new price of 20.
    int coins = 34;
    // Reports the new count from inside the purchase. The remaining 19 would still cover the old
    // price of 15, so the button has to end up judged against the new price of 20.
    spawn->Buy = [&](int price) {
        coins -= price;
        spawn->CurrencyCountChanged(coins);
    };
    spawn->CurrencyCountChanged(coins);
    EXPECT_TRUE(spawn->BuyTower());
    EXPECT_EQ(coins, 19);
    EXPECT_EQ(spawn->GetTowersPrice(), 20);
    EXPECT_FALSE(button->IsEnable());
    EXPECT_FALSE(spawn->BuyTower());
    EXPECT_EQ(coins, 19);
}

TEST_F(TowersTest, TappingTheButtonThroughTheCameraBuysATower)
{
    Build();
    spawn->CurrencyCountChanged(10);
    Pointer(InputEvent::Kind::PointerDown, ScreenOf({3, 0, -3}));
    Pointer(InputEvent::Kind::PointerUp, ScreenOf({3, 0, -3}));
    EXPECT_EQ(TowersOnGrid(), 1);
    // The tower was still at the spawn point when OnSpawned fired, so it was the grid that placed
    // it.
    EXPECT_EQ(placedWhenSpawned, std::vector<bool>{false});
    // A tap beside the button buys nothing.
    spawn->CurrencyCountChanged(100);
    // The button is 2 wide around x = 3 and ends at x = 4, so x = 8 misses it. With 100 coins on
    // hand, only the position can prevent the purchase.
    Pointer(InputEvent::Kind::PointerDown, ScreenOf({8, 0, -3}));
    Pointer(InputEvent::Kind::PointerUp, ScreenOf({8, 0, -3}));
    EXPECT_EQ(TowersOnGrid(), 1);
}

TEST_F(TowersTest, TheTapThatBuysATowerDoesNotPickItUp)
{
    Build();
    // A tower comes out of the pool under the button before it goes to its cell: the tap's ray must
    // see it where it stands now, on its cell.
    spawn->GetTransform().SetPosition({3, 0, -3});
    DragAndDrop::DragAndDropInput& input = *tank->GetComponentInChildren<DragAndDrop::DragAndDropInput>();
    int dragged = 0;
    input.DragStarted.Add([&](Transform&) { ++dragged; });
    spawn->CurrencyCountChanged(100);
    // The prices of 10, 15 and 20 are each covered by 100 coins, so every tap buys. Later taps
    // also press at the spot where the earlier towers came out of the pool.
    for (int tap = 0; tap < 3; ++tap) {
        Pointer(InputEvent::Kind::PointerDown, ScreenOf({3, 0, -3}));
        Pointer(InputEvent::Kind::PointerUp, ScreenOf({3, 0, -3}));
    }
    ASSERT_EQ(TowersOnGrid(), 3);
    EXPECT_EQ(dragged, 0);
    for (TowerCell* cell : grid->GetCellsAll())
        if (cell->HasTower()) {
            EXPECT_EQ(cell->GetTower()->GetTransform().GetPosition(), cell->GetTransform().GetPosition());
        }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TowersTest, TwoLevelTwoTowersMergeIntoOneLevelThree)
{
    Build();
    Tower& dragged = Place(2, 0);
    Tower& kept = Place(2, 5);
    Place(1, 9);
    // Saves the three towers as a starting point, so that the list read after the drag shows what
    // the merge itself stored.
    grid->SaveTowers();
    ASSERT_EQ(TowersData::GetBoughtTowers().size(), 3u);

    DragTo(Cell(0).GetTransform().GetPosition(), Cell(5).GetTransform().GetPosition());
    // The tower on the target cell survives and gains the level; the dragged one is given up.
    EXPECT_EQ(Cell(5).GetTower(), &kept);
    EXPECT_EQ(kept.GetLevel(), 3);
    EXPECT_FALSE(Cell(0).HasTower());
    EXPECT_FALSE(dragged.GetSceneObject().IsActiveSelf()); // back in its pool
    EXPECT_FALSE(draggable->Contains(dragged.GetTransform()));
    // Cell 5 is column 1, row 1 and cell 9 is column 2, row 1. The entry for cell 0 is gone, and
    // no SaveTowers call was needed after the merge.
    EXPECT_EQ(TowersData::GetBoughtTowers(), (std::vector<TowerCellData>{{3, 1, 1}, {1, 2, 1}}));
    // The look of level 3 is the one shown.
    int shown = 0;
    for (const auto& look : kept.GetTowerVisuals()) {
        // Counting the active looks catches an old look left on beside the new one, which checking
        // the name alone would miss.
        shown += look->GetSceneObject().IsActiveSelf() ? 1 : 0;
        if (look->GetSceneObject().IsActiveSelf()) {
            EXPECT_EQ(look->GetSceneObject().GetName(), "Look 3");
        }
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TowersTest, DropsThatChangeNothingSnapBack)
{
    struct Case {
        const char* name;
        int draggedLevel, otherLevel; // other tower on cell 5 (0: none)
        Vector3 dropAt;
    };
    const Vector3 cell5{2, 0, 2};
    // The first two cases drop on an occupied cell: levels 1 and 2 differ, and two towers of level
    // 3 have no higher level to become. "Own cell" lands 0.4 from the centre of cell 0. "Too far"
    // lands about 4.24 from cell 0, the nearest one, well beyond the radius of 1.5.
    for (Case c : {Case{"other level", 1, 2, cell5}, Case{"highest level", 3, 3, cell5},
                   Case{"own cell", 1, 0, {0, 0, 0.4f}}, Case{"too far", 1, 0, {-3, 0, -3}}}) {
        SCOPED_TRACE(c.name);
        Build();
        Tower& tower = Place(c.draggedLevel, 0);
        if (c.otherLevel) Place(c.otherLevel, 5);
        grid->SaveTowers();
        // Taken before the drag, to show that a rejected drop leaves the saved list as it was.
        auto saved = TowersData::GetBoughtTowers();

        DragTo({0, 0, 0}, c.dropAt);
        EXPECT_EQ(Cell(0).GetTower(), &tower);
        EXPECT_EQ(tower.GetTransform().GetPosition(), Cell(0).GetTransform().GetPosition());
        EXPECT_EQ(tower.GetLevel(), c.draggedLevel);
        EXPECT_EQ(TowersData::GetBoughtTowers(), saved);
        Destroy(tank);
        // Lets the destruction finish before the next case builds another tank with its own main
        // camera and button.
        Step();
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TowersTest, ADropOnAnEmptyCellMovesTheTowerThere)
{
    Build();
    Tower& tower = Place(1, 0);
    // The drop point is 0.3 beside cell 11 at (4, 0, 6), so the tower must settle on the exact
    // centre.
    DragTo({0, 0, 0}, {4.3f, 0, 6});
    EXPECT_FALSE(Cell(0).HasTower());
    EXPECT_EQ(Cell(11).GetTower(), &tower);
    EXPECT_EQ(tower.GetTransform().GetPosition(), Cell(11).GetTransform().GetPosition());
    // The move saves by itself: level 1 at column 2, row 3.
    EXPECT_EQ(TowersData::GetBoughtTowers(), (std::vector<TowerCellData>{{1, 2, 3}}));
}

TEST_F(TowersTest, TheNearerOfTwoStackedTowersIsDragged)
{
    Build();
    Tower& low = Place(1, 0);
    // Belongs to cell 1 but is lifted above cell 0, so position and not cell has to decide which
    // tower is picked.
    Tower& high = Place(2, 1);
    high.GetTransform().SetPosition({0, 3, 0}); // above the other, nearer the camera
    DragAndDrop::DragAndDropInput& input = *tank->GetComponentInChildren<DragAndDrop::DragAndDropInput>();
    std::vector<Transform*> started;
    input.DragStarted.Add([&](Transform& t) { started.push_back(&t); });
    // Seen in perspective, the ray from (3, 20, 3) to the origin passes (0.45, 3, 0.45), still
    // inside the upper box, which reaches 0.5 to each side. It therefore meets both towers, and
    // the nearer must win.
    Pointer(InputEvent::Kind::PointerDown, ScreenOf({0, 0, 0}));
    // The press is tried as the mouse and as the first touch: both find the upper tower.
    ASSERT_FALSE(started.empty());
    for (Transform* t : started)
        EXPECT_EQ(t, &high.GetTransform());
    (void)low;
}

TEST_F(TowersTest, ABonusUpgradeIsSavedAtOnceAndCapsAtTheHighestLevel)
{
    Build();
    Tower& tower = Place(1, 4);
    grid->SaveTowers();
    // Level 1 plus 5 would be 6; the upgrade stops at 3, the last level in the configuration.
    tower.UpgradeTower(5);
    EXPECT_EQ(tower.GetLevel(), 3);
    // Makes the next read come from storage, since values still in memory would not prove that the
    // upgrade was saved.
    ForgetSavedProgress(); // as after a restart
    EXPECT_EQ(TowersData::GetBoughtTowers(), (std::vector<TowerCellData>{{3, 1, 0}}));
}

TEST_F(TowersTest, SavedTowersComeBackOnTheirCellsAndTheGridReturnsThemWhenItGoes)
{
    // Stored before Build. Column 0, row 3 is cell 3 and column 3, row 0 is cell 12, while (9, 9)
    // lies outside the 4 by 4 grid and is skipped with a warning.
    TowersData::SetBoughtTowers({{2, 0, 3}, {1, 3, 0}, {1, 9, 9}});
    Build();
    // Has to follow Build, whose OnBoughtSpawned handler puts the restored towers on their cells.
    spawn->InitialSpawn();
    EXPECT_EQ(Cell(3).GetLevel(), 2);
    EXPECT_EQ(Cell(12).GetLevel(), 1);
    EXPECT_EQ(TowersOnGrid(), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1); // the entry with no cell

    auto* provider = Resources::Load<Pools::PoolProviders::TowerPoolProvider>("Test/Pools/Tower");
    // Fetched before the grid is switched off, because the tower is to be inspected after the grid
    // has given it back.
    Tower* tower = Cell(3).GetTower();
    grid->GetSceneObject().SetActive(false);
    // IsActiveSelf looks at the tower's own flag, so an inactive parent would not be enough to
    // pass; the tower itself must have been returned.
    EXPECT_FALSE(tower->GetSceneObject().IsActiveSelf());
    // Covers the second tower too: nothing from this pool counts as in use any more.
    EXPECT_TRUE(provider->GetPool()->GetInGame().empty());
}
