// The visual variants on the real assets: each main level selects its variant, sets its own sky
// and fog and brings its scenery, and the next level takes the last one's scenery away; no
// variant's scenery stands in the raft's way.
#include "engine/bounds.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "gameplay/levels/level_manager.h"
#include "meta/skins/skins_manager.h"
#include "services/visuals/visual_config.h"
#include "services/visuals/visual_manager.h"

#include <cmath>

#include "app/game_types.h"
#include "support/game_test.h"

using namespace Engine;
using Keelhart::Core::Runtime::Levels::LevelManager;
using Keelhart::Modules::Visual::Runtime::VisualConfig;
using Keelhart::Modules::Visual::Runtime::VisualManager;

namespace {

class VisualVariantsTest : public GameTest {
protected:
    // Clears the startup list before the base fixture takes its own state down.
    void TearDown() override
    {
        Startup::Clear();
        GameTest::TearDown();
    }
};

} // namespace

TEST_F(VisualVariantsTest, EachLevelShowsItsOwnVariant)
{
    Tidewall::RegisterGame(world);
    world.Boot();
    SceneManager::LoadScene("Game");
    Step(2);
    const auto& variants = VisualConfig::Instance()->AllVisualVatiantsInGame();
    ASSERT_EQ(variants.size(), 2u);

    // Keeps each level's look by value, because the render settings change with the next level and
    // the comparison happens after the loop.
    struct Seen {
        std::string scenery;
        Color sky;
        Color fog;
    };
    std::vector<Seen> seen;
    // Levels take the variants in list order, so the loop index serves as both level and variant
    // number.
    for (size_t level = 0; level < variants.size(); ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(VisualManager::SelectedVisual(), variants[level].Get());
        // Scenery is found by name alone: the variant's name followed by " Scenery". Renaming
        // either side in the assets breaks this lookup.
        std::string scenery = variants[level]->GetName() + " Scenery";
        EXPECT_NE(SceneObject::Find(scenery), nullptr);
        for (size_t other = 0; other < variants.size(); ++other) {
            if (other != level) {
                EXPECT_EQ(SceneObject::Find(variants[other]->GetName() + " Scenery"), nullptr);
            }
        }
        const RenderSettingsData& settings = RenderSettings::Get();
        ASSERT_TRUE(settings.skybox);
        EXPECT_TRUE(settings.fog);
        seen.push_back({scenery, settings.skybox->GetColor(), settings.fogColor});
        // every skin has a look for the variant shown
        EXPECT_NO_THROW(Core::Meta::Skins::SkinsManager::Config().GetAllSkins());

        // This also runs after the last variant; the level it loads is not inspected, but its
        // warnings and errors still count below.
        LevelManager::LoadNextLevel();
        Step(2);
    }
    // Both entries exist, since the ASSERT on two variants ended the test otherwise.
    EXPECT_NE(seen[0].sky, seen[1].sky);
    EXPECT_NE(seen[0].fog, seen[1].fog);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(VisualVariantsTest, NoVariantsSceneryStandsInTheRaftsWay)
{
    Tidewall::RegisterGame(world);
    world.Boot();
    SceneManager::LoadScene("Game");
    Step(2);
    const auto& variants = VisualConfig::Instance()->AllVisualVatiantsInGame();
    // Two boxes are apart as soon as one axis separates their centers by at least the sum of their
    // half sizes. With half sizes 1 and 2, centers 3 apart only touch and do not count, while 2.9
    // apart overlap if the other axes do too.
    auto overlap = [](const Bounds& a, const Bounds& b) {
        for (int axis = 0; axis < 3; ++axis)
            if (std::fabs(a.center[axis] - b.center[axis]) >= a.extents[axis] + b.extents[axis]) return false;
        return true;
    };
    auto position = [](const char* name) { return SceneObject::Find(name)->GetTransform().GetPosition(); };
    for (size_t level = 0; level < variants.size(); ++level) {
        SCOPED_TRACE(variants[level]->GetName());
        SceneObject* raft = SceneObject::Find("Raft");
        SceneObject* scenery = SceneObject::Find(variants[level]->GetName() + " Scenery");
        ASSERT_NE(raft, nullptr);
        ASSERT_NE(scenery, nullptr);
        auto raftParts = raft->GetComponentsInChildren<MeshRenderer>();
        ASSERT_FALSE(raftParts.empty());
        // One box around all the raft's parts, in world space at the place where the raft stands
        // now.
        Bounds hull = raftParts[0]->GetWorldBounds();
        for (auto* part : raftParts)
            hull.Encapsulate(part->GetWorldBounds());
        // The hull includes this position, so it is subtracted again when the box is moved along a
        // leg.
        Vector3 home = raft->GetTransform().GetPosition();

        // The raft sails in from the start to its landing and out to its end, on either side.
        std::vector<std::pair<Vector3, Vector3>> legs;
        for (std::string side : {"Left", "Right"}) {
            Vector3 start = position((side + " Start").c_str()), landing = position((side + " Landing").c_str());
            legs.push_back({start, landing});
            legs.push_back({landing, position((side + " End").c_str())});
        }
        int standing = 0;
        for (auto* thing : scenery->GetComponentsInChildren<MeshRenderer>()) {
            Bounds bounds = thing->GetWorldBounds();
            // A box without height is a flat surface; the raft is meant to overlap it.
            if (bounds.extents.y == 0.0f) continue; // the water it floats on
            ++standing;
            for (const auto& [from, to] : legs) {
                // About four samples per unit: a leg of 10 units gives 40 steps, so 41 positions
                // 0.25 apart with both ends included.
                int steps = static_cast<int>(Vec3::Magnitude(to - from) * 4.0f);
                for (int i = 0; i <= steps; ++i) {
                    Bounds at = hull;
                    // Moves the box without turning it. With the hull's center at x 1, home at x 0
                    // and a leg from x -10 to 10, the halfway sample lies at 1 - 10 + 10 - 0 = 1.
                    at.center = at.center + from + (to - from) * (static_cast<float>(i) / steps) - home;
                    if (overlap(at, bounds)) {
                        ADD_FAILURE() << thing->GetSceneObject().GetName() << " stands in the raft's way at x "
                                      << at.center.x << ", z " << at.center.z;
                        // One hit per thing and leg is enough; going on would report the same
                        // obstacle at each further sample.
                        break;
                    }
                }
            }
        }
        // Guards against an empty pass: without any standing scenery the loop above would have
        // checked nothing.
        EXPECT_GT(standing, 0);
        LevelManager::LoadNextLevel();
        Step(2);
    }
    EXPECT_EQ(Errors(), 0);
}
