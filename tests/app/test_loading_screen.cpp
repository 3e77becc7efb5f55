// The loading screen of the real game, headless: from start-up to the game scene.
#include "engine/ui/graphic.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/main_loader.h"

#include "app/game_types.h"
#include "support/game_test.h"

using namespace Engine;
using Core::UI::MainLoader;

namespace {

class LoadingScreenTest : public GameTest {
protected:
    void TearDown() override
    {
        Startup::Clear();
        GameTest::TearDown();
    }
};

} // namespace

TEST_F(LoadingScreenTest, TheLoadingScreenShowsTheProgressUpTo100PercentAndHandsOverToTheGameScene)
{
    Tidewall::RegisterGame(world);
    world.Boot();
    ASSERT_EQ(SceneManager::GetActiveScene().GetName(), "Loading");
    ASSERT_NE(MainLoader::Instance(), nullptr);
    // Held as Refs because the objects go away with the loading scene: the loop can then test the
    // label before reading it, and the test can check afterwards that the bar is gone.
    Ref<Image> fill = MainLoader::Instance()->fillBar;
    Ref<TextLabel> percent = MainLoader::Instance()->percents.at(0);
    ASSERT_TRUE(fill && percent);

    // Seeded before the first step, which is where the expected "0%" and 0.0 come from.
    std::vector<std::string> shown{percent->GetText()};
    std::vector<float> fills{fill->GetFillAmount()};
    for (int frame = 0; frame < 10 && SceneManager::GetActiveScene().GetName() == "Loading"; ++frame) {
        Step();
        // Only a changed text is recorded, so frames that repeat a percentage add nothing, and the
        // fill is sampled in the same step to keep both lists in pairs. The label is tested first
        // because the step just made may have removed it.
        if (percent && percent->GetText() != shown.back()) {
            shown.push_back(percent->GetText());
            fills.push_back(fill->GetFillAmount());
        }
    }
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
    EXPECT_EQ(shown, (std::vector<std::string>{"0%", "50%", "100%"}));
    EXPECT_EQ(fills, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_FALSE(fill) << "the loading screen went with its scene";
    EXPECT_EQ(MainLoader::Instance(), nullptr);

    auto* screen = Core::UI::Screens::Base::BaseScreen::Instance();
    ASSERT_NE(screen, nullptr) << "the game scene's screen registered itself";
    EXPECT_EQ(screen->GetSceneObject().GetName(), "Screen");
    EXPECT_TRUE(screen->popupsParentToScale);
    Step(120);
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Game") << "the game scene is loaded once";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LoadingScreenTest, PercentagesAreWholeNumbers)
{
    // The text is rounded to the nearest whole number, not cut off: 0.456 is 45.6 percent and
    // gives "46%", while 0.995 already gives "100%" before the progress reaches 1.
    const std::pair<float, const char*> cases[] = {{0.0f, "0%"},  {0.456f, "46%"},  {0.5f, "50%"},
                                                   {0.9f, "90%"}, {0.995f, "100%"}, {1.0f, "100%"}};
    for (const auto& [progress, text] : cases)
        EXPECT_EQ(MainLoader::FormatPercent(progress), text) << progress;
}
