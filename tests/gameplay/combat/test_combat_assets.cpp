/*
 * Loads the combat configs, pools and templates by path, instantiates the templates and lets the
 * world run a few steps. Whatever was logged on the way is then searched for warnings and errors.
 */
#include "engine/animation/animator.h"

#include "support/combat_test.h"

using namespace Engine;

// Every combat asset loads, and every template builds and wakes, without a warning or an error.
TEST_F(CombatTest, TheCombatAssetsLoadCleanly)
{
    const char* assets[] = {"Configs/TowersConfig", "Configs/TowersShootingConfig",
                            "Configs/AIConfig",     "Configs/WaveConfig",
                            "Pools/BulletPool",     "Pools/EnemyPool",
                            "Data/TargetsContainer"};
    for (const char* path : assets) {
        SCOPED_TRACE(path);
        EXPECT_NE(Resources::Load<DataAsset>(path), nullptr);
    }
    std::vector<std::string> templates = {"Templates/Projectiles/Bullet", "Templates/Enemies/Soldier",
                                          "Templates/Enemies/Brute", "Templates/Enemies/Boss"};
    for (int level = 1; level <= 6; ++level) {
        templates.push_back("Templates/Visuals/Bullets/Level" + std::to_string(level));
        templates.push_back("Templates/Visuals/Towers/Level" + std::to_string(level));
    }
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        auto* asset = Resources::Load<Template>(path);
        // Fatal, since the next line dereferences the asset. A config missing from the first list
        // fails only its own expectation and the loop goes on.
        ASSERT_NE(asset, nullptr);
        ASSERT_NE(asset->Instantiate(), nullptr);
    }
    Pools(R"({"$asset": "Pools/BulletPool"}, {"$asset": "Pools/EnemyPool"})");
    Step(3);
    // Names the offending messages first, because the counts below tell how many there were but
    // not which.
    for (const auto& entry : log.entries)
        if (entry.level >= LogLevel::Warning) ADD_FAILURE() << entry.message;
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(Errors(), 0);
}
