// combat_test.h: GameTest with the combat pieces on the real assets: the bullet pool (and the other
// pools the scene lists), ground to stand on, enemies from their templates and a tower rig that
// fires with the settings of any TowersConfig level.
//
//   Pools();                                         // PoolsHandler with Pools/BulletPool
//   EnemyHandler& enemy = SpawnEnemy({0, 0, 10});   // a Soldier, not pooled, alive
//   TowerShooting& tower = MakeTower(6, {0, 0, 0}); // fire off until SetEnableShooting(true)
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/enemies/enemy_handler.h"
#include "gameplay/pools/pools_handler.h"
#include "gameplay/pools/providers/bullet_pool_provider.h"
#include "gameplay/targeting/targets_container.h"
#include "gameplay/towers/shooting/tower_shooting.h"
#include "gameplay/towers/towers_config.h"

#include <string>

#include "support/game_test.h"

class CombatTest : public GameTest {
protected:
    using EnemyHandler = Keelhart::Tidewall::Runtime::Enemies::Enemy::EnemyHandler;
    using TowerShooting = Keelhart::Tidewall::Runtime::Towers::Shooting::TowerShooting;
    using BulletPoolProvider = Keelhart::Tidewall::Runtime::Pools::PoolProviders::BulletPoolProvider;
    using TargetsContainer = Keelhart::Tidewall::Runtime::AIFieldOfView::TargetsContainer;
    using TowersConfig = Keelhart::Tidewall::Runtime::Configurations::TowersConfig;

    void SetUp() override
    {
        GameTest::SetUp();
        WriteAsset("Test/Templates/TowerRig", R"({"$type": "Engine.Template", "root": {"name": "Tower Rig",
          "components": [
            {"$type": "Keelhart.Tidewall.Runtime.AIFieldOfView.FieldOfView", "$id": 1, "_shootPosition": {"$ref": 10},
             "_targetsContainer": {"$asset": "Data/TargetsContainer"}},
            {"$type": "Keelhart.Tidewall.Runtime.AIFieldOfView.AIShooting", "$id": 2},
            {"$type": "Keelhart.Tidewall.Runtime.Towers.Shooting.TowerShooting", "_shootPoint": {"$ref": 10},
             "_bulletPool": {"$asset": "Pools/BulletPool"}, "_fieldOfView": {"$ref": 1}, "_aiShooting": {"$ref": 2}}],
          "children": [{"name": "Muzzle", "transform": {"$id": 10, "position": [0, 1, 0]}}]}})");
    }

    /// A pools handler listing `providers` (resource paths), made once.
    Engine::SceneObject& Pools(const std::string& providers = R"({"$asset": "Pools/BulletPool"})")
    {
        WriteAsset("Test/Templates/Pools", R"({"$type": "Engine.Template", "root": {"name": "Pools", "components": [
            {"$type": "Keelhart.Tidewall.Runtime.Pools.PoolsHandler", "_poolProviders": [)" +
                                               providers + "]}]}}");
        return *Engine::Resources::Load<Engine::Template>("Test/Templates/Pools")->Instantiate();
    }

    static BulletPoolProvider& BulletPool() { return *Engine::Resources::Load<BulletPoolProvider>("Pools/BulletPool"); }
    static TargetsContainer& Targets() { return *Engine::Resources::Load<TargetsContainer>("Data/TargetsContainer"); }
    static TowersConfig& Towers() { return *TowersConfig::Instance(); }

    /// A static floor whose top is at y = 0.
    static Engine::SceneObject& Ground()
    {
        Engine::SceneObject& ground = Engine::SceneObject::Create("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<Engine::BoxCollider>().SetSize({200, 1, 200});
        return ground;
    }

    /// An enemy from `templatePath`, alive with `hp` points, standing (not walking) at `position`.
    EnemyHandler& SpawnEnemy(Engine::Vector3 position, int hp = 10, int price = 5,
                             const std::string& templatePath = "Templates/Enemies/Soldier")
    {
        Engine::SceneObject* copy = Engine::Resources::Load<Engine::Template>(templatePath)
                                        ->Instantiate(position, Engine::Quat::Euler(0, 180, 0));
        EnemyHandler& enemy = *copy->GetComponent<EnemyHandler>();
        enemy.Initialize(hp, 0.0f, {0, 0, -1}, price);
        return enemy;
    }

    /// A tower rig at `position` facing +z with the settings of `level`.
    TowerShooting& MakeTower(int level, Engine::Vector3 position)
    {
        Engine::SceneObject* rig = Engine::Resources::Load<Engine::Template>("Test/Templates/TowerRig")
                                       ->Instantiate(position, Engine::Quat::Identity);
        TowerShooting& shooting = *rig->GetComponent<TowerShooting>();
        shooting.Init(Towers().GetTowerShooting(level));
        return shooting;
    }

    /// Projectile objects handed out and still in play.
    static int BulletsInPlay() { return static_cast<int>(BulletPool().GetPool()->GetInGame().size()); }
};
