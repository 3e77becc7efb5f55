/*
 * Runs the towers on the tank's grid: placing, moving and merging them, giving each the fire
 * settings and look of its level, and saving the layout. The grid handler works through its cells,
 * and a cell reaches its tower only after checking that it is still the one it was given. The
 * tower passes its level to the shared config and hands the settings it gets to its fire control
 * and its looks. Upgrades travel back through OnLevelChanged, which makes the grid save. That
 * subscription sits on the pooled tower, so the grid drops it before sending a placed tower back.
 */
#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/render/line_renderer.h"
#include "engine/text.h"
#include "engine/types/type_registry.h"
#include "gameplay/progress/towers_data.h"
#include "gameplay/towers/shooting/tower_shooting.h"
#include "gameplay/towers/tower.h"
#include "gameplay/towers/tower_animation.h"
#include "gameplay/towers/towers_config.h"
#include "gameplay/towers/towers_grid_handler.h"
#include "gameplay/towers/towers_upgrade_config.h"
#include "gameplay/towers/visual/visuals.h"

#include <algorithm>

namespace Keelhart::Tidewall::Runtime::Configurations {

std::shared_ptr<::Engine::Material> TowersUpgradeConfig::GetMaterial(int levelUpgrade) const
{
    int count = static_cast<int>(_upgradeMaterials.size());
    // An empty list has to leave here, because the modulo below would divide by zero.
    if (count == 0) return nullptr;
    // Levels start at 1 and wrap round the list. The second modulo is for levels below 1, where
    // C++ gives a negative remainder: with 3 materials, level 4 gives index 0, and level 0 gives
    // (-1 + 3) % 3 = 2.
    return _upgradeMaterials[static_cast<size_t>((((levelUpgrade - 1) % count) + count) % count)];
}

void TowersUpgradeConfig::Bind(::Engine::TypeBuilder<TowersUpgradeConfig>& type)
{
    type.Field("_initTowerPrice", &TowersUpgradeConfig::_initTowerPrice)
        .Tooltip("Init tower price")
        .Field("_towerPricePerSpawnLinear", &TowersUpgradeConfig::_towerPricePerSpawnLinear)
        .Tooltip("Tower price per spawn multiplier")
        .Field("_damagePerUpgrade", &TowersUpgradeConfig::_damagePerUpgrade)
        .Tooltip("Shooting damage per upgrade")
        .Field("_levelPerUpgrade", &TowersUpgradeConfig::_levelPerUpgrade)
        .Tooltip("Level per upgrade")
        .Field("_upgradeMaterials", &TowersUpgradeConfig::_upgradeMaterials)
        .Tooltip("Upgrade materials");
}

} // namespace Keelhart::Tidewall::Runtime::Configurations

namespace Keelhart::Tidewall::Runtime::Towers {

using ::Keelhart::Tidewall::Runtime::Data::Towers::TowersData;

// Tower

void Tower::SetLevel(int level)
{
    _level = level;
    if (_label) _label->SetText(::Engine::Text::Format("{0}", level));
}

void Tower::Initialize(int level)
{
    SetLevel(level);
    LevelInit(level);
}

int HighestTowerLevel()
{
    return static_cast<int>(Configurations::TowersConfig::Instance()->Towers.size());
}

void Tower::LevelInit(int level)
{
    // Throws for a level outside the config, before the fire control or any look has been touched.
    const auto& settings = Configurations::TowersConfig::Instance()->GetTowerShooting(level);
    if (_towerShooting) _towerShooting->Init(settings);
    for (const auto& look : _towerVisuals) {
        if (!look) continue;
        // With null settings no look matches, so all of them are hidden.
        bool current = settings && look->IsFromTemplate(settings->TemplateVisual);
        look->GetSceneObject().SetActive(current);
        if (current) look->UpdateMaterials(settings->Material);
    }
}

void Tower::AddVisuals(const std::vector<Visual::TowerVisual*>& towerVisuals)
{
    // Replaces the references to earlier looks. Which look is shown is decided only in LevelInit,
    // so that has to run after this.
    _towerVisuals.clear();
    for (Visual::TowerVisual* look : towerVisuals) {
        _towerVisuals.emplace_back(look);
        if (_visualsRoot) look->GetTransform().SetParent(_visualsRoot.Get(), false);
    }
}

void Tower::UpgradeTower()
{
    // The caller must have checked the highest level, since LevelInit throws for a level beyond
    // it.
    SetLevel(_level + 1);
    LevelInit(_level);
    EnableMergeEffect(true);
    // Fired last, so listeners see the new level with its settings already applied.
    OnLevelChanged.Invoke(*this);
}

void Tower::UpgradeTower(int levelsCount)
{
    // With 10 levels, a level 8 tower raised by 5 ends at 10. A tower already at the top stays
    // there, yet the effect still plays and the event still fires.
    SetLevel(std::min(_level + levelsCount, HighestTowerLevel()));
    LevelInit(_level);
    EnableMergeEffect(true);
    OnLevelChanged.Invoke(*this);
}

void Tower::StartShooting()
{
    if (_towerShooting) _towerShooting->SetEnableShooting(true);
}

void Tower::StopShooting()
{
    if (_towerShooting) _towerShooting->SetEnableShooting(false);
}

void Tower::EnableMergeEffect(bool isEnable)
{
    if (_towerAnimation) _towerAnimation->EnableMergeEffect(isEnable);
}

void Tower::EnableSpawnEffect(bool isEnable)
{
    if (_towerAnimation) _towerAnimation->EnableSpawnEffect(isEnable);
}

void Tower::PlayBuildEffect()
{
    if (_towerAnimation) _towerAnimation->PlayBuildEffect();
}

void Tower::Remove()
{
    RequestReturnToPool();
}

void Tower::Bind(::Engine::TypeBuilder<Tower>& type)
{
    type.Field("_label", &Tower::_label)
        .Field("_towerShooting", &Tower::_towerShooting)
        .Field("_towerAnimation", &Tower::_towerAnimation)
        .Field("_visualsRoot", &Tower::_visualsRoot)
        .Field("_level", &Tower::_level);
}

// TowerAnimation

void TowerAnimation::EnableMergeEffect(bool isEnable)
{
    if (!_mergeEffect) return;
    _mergeEffect->SetActive(false);
    if (isEnable) _mergeEffect->SetActive(true);
}

void TowerAnimation::EnableSpawnEffect(bool isEnable)
{
    if (_spawnEffect) _spawnEffect->SetActive(isEnable);
}

void TowerAnimation::PlayBuildEffect()
{
    if (_animator) _animator->SetTrigger(BuildTrigger);
}

void TowerAnimation::Bind(::Engine::TypeBuilder<TowerAnimation>& type)
{
    type.Field("_animator", &TowerAnimation::_animator)
        .Field("_mergeEffect", &TowerAnimation::_mergeEffect)
        .Field("_spawnEffect", &TowerAnimation::_spawnEffect);
}

// TowerCell

Tower* TowerCell::GetTower() const
{
    Tower* tower = _tower.Get();
    // A pooled tower can go back and come out again as the same object, so the reference alone
    // proves nothing. The hand-out count kept by SetTower tells this use of the object from a
    // later one.
    return tower && tower->IsInPlay() && tower->GetHandOuts() == _towerHandOut ? tower : nullptr;
}

int TowerCell::GetLevel() const
{
    Tower* tower = GetTower();
    return tower ? tower->GetLevel() : 0;
}

void TowerCell::SetTower(Tower& tower)
{
    _tower = ::Engine::Ref<Tower>(&tower);
    // Has to be read together with the reference, or GetTower would treat the tower as gone. The
    // cell that held the tower before is not told; the caller clears it.
    _towerHandOut = tower.GetHandOuts();
    tower.GetTransform().SetPosition(GetTransform().GetPosition());
}

void TowerCell::UpgradeTower()
{
    if (Tower* tower = GetTower()) tower->UpgradeTower();
}

void TowerCell::StartShooting()
{
    if (Tower* tower = GetTower()) tower->StartShooting();
}

void TowerCell::StopShooting()
{
    if (Tower* tower = GetTower()) tower->StopShooting();
}

void TowerCell::RemoveTower()
{
    // Going through GetTower keeps a stale reference from sending back a tower that has since been
    // handed out elsewhere.
    if (Tower* tower = GetTower()) tower->Remove();
    _tower = {};
}

bool TowerCell::ContainsTower(const ::Engine::SceneObject& obj) const
{
    Tower* tower = GetTower();
    return tower && &tower->GetSceneObject() == &obj;
}

bool TowerCell::IsNeighbour(const TowerCell& other) const
{
    // Only cells sharing a side count: (1, 2) and (1, 3) are neighbours, while (1, 2) and (2, 3)
    // are not, nor is a cell its own neighbour.
    return (IndexX == other.IndexX && std::abs(IndexY - other.IndexY) == 1) ||
           (IndexY == other.IndexY && std::abs(IndexX - other.IndexX) == 1);
}

void TowerCell::Bind(::Engine::TypeBuilder<TowerCell>& type)
{
    type.Field("Rigidbody", &TowerCell::_rigidbody);
}

// TowersGridHandler

void TowersGridHandler::OnCreated()
{
    if (_towersInGame) {
        ::Engine::Ref<TowersGridHandler> self(this);
        // Captures a Ref instead of this, so a call made after the grid is gone yields an empty
        // list.
        _towersInGame->GetTowers = [self]() { return self ? self->GetTowers() : std::vector<Tower*>{}; };
    }
    // The index also advances past null cells, so a gap does not shift the cells after it. With a
    // height of 4, cell 6 becomes column 1, row 2.
    int index = 0;
    for (int column = 0; column < _width; ++column)
        for (int row = 0; row < _height; ++row, ++index)
            if (index < static_cast<int>(_cells.size()) && _cells[index]) _cells[index]->SetIndexes(column, row);
}

void TowersGridHandler::OnDisabled()
{
    for (const auto& cell : _cells) {
        if (!cell || !cell->HasTower()) continue;
        Tower& tower = *cell->GetTower();
        // Unsubscribed before the return, or the tower's next user would trigger saves of this
        // grid. No save follows here, so emptying the grid does not itself overwrite the stored
        // layout.
        tower.OnLevelChanged.Remove(::Engine::Delegate<Tower&>(this, &TowersGridHandler::TowerLevelChanged));
        cell->RemoveTower();
    }
}

std::vector<::Engine::Transform*> TowersGridHandler::Cells() const
{
    std::vector<::Engine::Transform*> cells;
    for (const auto& cell : _cells)
        if (cell) cells.push_back(&cell->GetTransform());
    return cells;
}

std::vector<TowerCell*> TowersGridHandler::GetCellsAll() const
{
    std::vector<TowerCell*> cells;
    for (const auto& cell : _cells)
        if (cell) cells.push_back(cell.Get());
    return cells;
}

std::vector<TowerCell*> TowersGridHandler::GetFreeCells() const
{
    std::vector<TowerCell*> cells;
    for (const auto& cell : _cells)
        if (cell && !cell->HasTower()) cells.push_back(cell.Get());
    // A cell whose tower went back to the pool by itself counts as free too, because HasTower
    // checks the hand-out.
    return cells;
}

std::vector<Tower*> TowersGridHandler::GetTowers() const
{
    std::vector<Tower*> towers;
    for (const auto& cell : _cells)
        if (cell && cell->HasTower()) towers.push_back(cell->GetTower());
    return towers;
}

void TowersGridHandler::CheckFreeSpots()
{
    HaveFreeSpot.Invoke(!GetFreeCells().empty());
}

void TowersGridHandler::Spawn(Tower& tower)
{
    std::vector<TowerCell*> free = GetFreeCells();
    if (free.empty()) return; // buying is off while no cell is free
    // Counted before placing: one free cell now means none once this tower stands on it.
    if (free.size() == 1) HaveFreeSpot.Invoke(false);
    TowerCell& cell = *free[static_cast<size_t>(::Engine::Random::Range(0, static_cast<int>(free.size())))];
    cell.SetTower(tower);
    // Removing first keeps a single subscription even if the tower already had one, so an upgrade
    // saves once.
    tower.OnLevelChanged.Remove(::Engine::Delegate<Tower&>(this, &TowersGridHandler::TowerLevelChanged));
    tower.OnLevelChanged.Add(::Engine::Delegate<Tower&>(this, &TowersGridHandler::TowerLevelChanged));
    tower.StartShooting();
    SaveTowers();
}

void TowersGridHandler::BoughtTowerSpawn(Tower& tower, int indexX, int indexY)
{
    // Puts a saved tower on its stored cell. Unlike Spawn it neither saves nor starts the
    // shooting, so the caller has to do the latter.
    for (const auto& cell : _cells) {
        if (!cell || cell->IndexX != indexX || cell->IndexY != indexY) continue;
        cell->SetTower(tower);
        tower.OnLevelChanged.Remove(::Engine::Delegate<Tower&>(this, &TowersGridHandler::TowerLevelChanged));
        tower.OnLevelChanged.Add(::Engine::Delegate<Tower&>(this, &TowersGridHandler::TowerLevelChanged));
        return;
    }
    ::Engine::Log::Warning(::Engine::Text::Format(
        "The grid has no cell ({0}, {1}) for a saved tower; it goes back to its pool.", indexX, indexY));
    tower.Remove();
}

bool TowersGridHandler::TryChangeTowerPlace(::Engine::Transform& towerTransform, ::Engine::Transform& newCellTransform)
{
    TowerCell* source = nullptr;
    TowerCell* target = nullptr;
    for (const auto& cell : _cells) {
        if (!cell) continue;
        if (source == nullptr && cell->ContainsTower(towerTransform.GetSceneObject())) source = cell.Get();
        if (target == nullptr && &cell->GetTransform() == &newCellTransform) target = cell.Get();
    }
    // Dropping a tower on its own cell also ends here, with nothing changed or saved.
    if (source == nullptr || target == nullptr || source == target) return false;

    Tower& dragged = *source->GetTower();
    if (target->HasTower()) {
        // With 5 levels, two level 3 towers merge into a level 4, but two level 5 towers are
        // refused because no settings exist above that.
        if (target->GetLevel() != source->GetLevel() || source->GetLevel() >= HighestTowerLevel()) return false;
        dragged.OnLevelChanged.Remove(::Engine::Delegate<Tower&>(this, &TowersGridHandler::TowerLevelChanged));
        // Raises OnLevelChanged on the target, which saves while the dragged tower is still on its
        // source cell. The save at the end is the one that stores the finished merge.
        target->UpgradeTower();
        // Listeners are told before the return, while the dragged tower is still in play.
        OnTowerRemoved.Invoke(dragged);
        source->RemoveTower();
        HaveFreeSpot.Invoke(true);
    } else {
        target->SetTower(dragged);
        // Only forgets the tower; RemoveTower would send it to the pool although it now stands on
        // the target. Its subscription moves with it, and the number of free cells stays the same,
        // so HaveFreeSpot is not fired.
        source->ClearTower();
    }
    SaveTowers();
    return true;
}

void TowersGridHandler::TowerLevelChanged(Tower&)
{
    SaveTowers();
}

void TowersGridHandler::SaveTowers()
{
    // Cells are passed on instead of towers, because the position is held by the cell and the
    // level can be read through it. A grid without towers saves an empty list.
    std::vector<const TowerCell*> withTowers;
    for (const auto& cell : _cells)
        if (cell && cell->HasTower()) withTowers.push_back(cell.Get());
    TowersData::Save(withTowers);
}

void TowersGridHandler::StartShooting()
{
    for (const auto& cell : _cells)
        if (cell) cell->StartShooting();
}

void TowersGridHandler::StopShooting()
{
    for (const auto& cell : _cells)
        if (cell) cell->StopShooting();
}

void TowersGridHandler::Bind(::Engine::TypeBuilder<TowersGridHandler>& type)
{
    type.Field("_cells", &TowersGridHandler::_cells)
        .Field("_width", &TowersGridHandler::_width)
        .Field("_height", &TowersGridHandler::_height)
        .Field("_towersInGame", &TowersGridHandler::_towersInGame);
}

} // namespace Keelhart::Tidewall::Runtime::Towers
