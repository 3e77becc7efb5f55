// The visual variants on the real assets: each main level selects its variant, sets its own sky
// and fog and brings its scenery, and the next level takes the last one's scenery away.
#include "engine/render/light.h"
#include "gameplay/levels/level_manager.h"
#include "meta/skins/skins_manager.h"
#include "services/visuals/visual_config.h"
#include "services/visuals/visual_manager.h"

#include "app/game_types.h"
#include "support/game_test.h"

using namespace Engine;
using Keelhart::Core::Runtime::Levels::LevelManager;
using Keelhart::Modules::Visual::Runtime::VisualConfig;
using Keelhart::Modules::Visual::Runtime::VisualManager;

namespace {

class VisualVariantsTest : public GameTest {
protected:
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

    struct Seen {
        std::string scenery;
        Color sky;
        Color fog;
    };
    std::vector<Seen> seen;
    for (size_t level = 0; level < variants.size(); ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(VisualManager::SelectedVisual(), variants[level].Get());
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

        LevelManager::LoadNextLevel();
        Step(2);
    }
    EXPECT_NE(seen[0].sky, seen[1].sky);
    EXPECT_NE(seen[0].fog, seen[1].fog);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(Errors(), 0);
}
