#include "engine/platform/bitmap.h"
#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/runner.h"

using Engine::Platform::Bitmap;
using Engine::Platform::Rgba8;

namespace {

/// True when a GL window can be had here (offscreen driver, Xvfb or a desktop).
bool CanOpenWindow(std::string& error)
{
    Engine::Platform::WindowSettings settings;
    settings.width = 64;
    settings.height = 64;
    settings.hidden = true;
    settings.offscreen = !Engine::Platform::Window::HasDisplay();
    return Engine::Platform::Window::Open(settings, error) != nullptr;
}

void ExpectNear(Rgba8 pixel, Rgba8 expected, int tolerance, const char* what)
{
    EXPECT_NEAR(pixel.r, expected.r, tolerance) << what;
    EXPECT_NEAR(pixel.g, expected.g, tolerance) << what;
    EXPECT_NEAR(pixel.b, expected.b, tolerance) << what;
}

} // namespace

// The game as a player starts it, with a window, on the render test scene (sky, road, button).
TEST(RenderScreenshotTest, TheSceneShowsSkyRoadAndButtonWhereTheyBelong)
{
    std::string error;
    if (!CanOpenWindow(error))
        GTEST_SKIP() << "No OpenGL window can be opened here (needs Mesa: libgl1-mesa-dri libegl-mesa0, "
                        "or a display such as xvfb-run -a): "
                     << error;
    auto folder = std::filesystem::temp_directory_path() / "tidewall_render_test";
    std::filesystem::create_directories(folder);
    auto shot = folder / "shot.png";
    std::filesystem::remove(shot);

    Tidewall::RunnerOptions options;
    options.scene = "RenderTest";
    options.frames = 3;
    options.screenshot = shot.string();
    options.dataDir = (folder / "data").string();
    ASSERT_EQ(Tidewall::RunGame(options), 0);

    auto image = Bitmap::Load(shot);
    ASSERT_TRUE(image) << "no screenshot at " << shot;
    ASSERT_EQ(image->GetWidth(), 540);
    ASSERT_EQ(image->GetHeight(), 960);
    // Sky colour (0.4, 0.7, 0.95) above the road's far end.
    ExpectNear(image->GetPixel(270, 60), {102, 179, 242}, 2, "sky");
    ExpectNear(image->GetPixel(20, 300), {102, 179, 242}, 2, "sky beside the road");
    // The grey road, lit from straight above: 0.5 x (ambient 0.45 + sun 0.55).
    ExpectNear(image->GetPixel(270, 500), {128, 128, 128}, 3, "road");
    ExpectNear(image->GetPixel(500, 700), {128, 128, 128}, 3, "road near the camera");
    // The orange button: 600 x 180 canvas units at 0.5 scale, 100 px above the bottom.
    ExpectNear(image->GetPixel(140, 790), {255, 140, 26}, 2, "button");
    ExpectNear(image->GetPixel(400, 850), {255, 140, 26}, 2, "button");
    // Its white label in the middle.
    int white = 0;
    for (int x = 230; x < 310; ++x)
        white += image->GetPixel(x, 815).b > 200 ? 1 : 0;
    EXPECT_GT(white, 5) << "the label draws over the button";
    std::filesystem::remove_all(folder);
}

// The game as a player starts it on a fresh install: the loading screen hands over to the game
// scene; once the terms are accepted and the tutorial tapped away, its start popup is on screen
// over the road.
TEST(RenderScreenshotTest, TheRealGameOpensOnItsStartPopup)
{
    std::string error;
    if (!CanOpenWindow(error))
        GTEST_SKIP() << "No OpenGL window can be opened here (needs Mesa: libgl1-mesa-dri libegl-mesa0, "
                        "or a display such as xvfb-run -a): "
                     << error;
    auto folder = std::filesystem::temp_directory_path() / "tidewall_render_start_popup";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto shot = folder / "shot.png";

    // Taps in the 540 x 960 window: the terms' accept button, then anywhere for the tutorial.
    auto script = folder / "taps.txt";
    std::ofstream(script) << "@0.5s tap 270 395\n@1.5s tap 270 100\n";

    Tidewall::RunnerOptions options;
    options.frames = 130; // the tutorial gone, the start popup alone
    options.inputScript = script.string();
    options.screenshot = shot.string();
    options.dataDir = (folder / "data").string();
    ASSERT_EQ(Tidewall::RunGame(options), 0);

    auto image = Bitmap::Load(shot);
    ASSERT_TRUE(image) << "no screenshot at " << shot;
    ASSERT_EQ(image->GetWidth(), 540);
    ASSERT_EQ(image->GetHeight(), 960);
    // The panel (0.96, 0.95, 0.9): 920 x 900 canvas units in the middle, at half scale.
    ExpectNear(image->GetPixel(60, 280), {245, 242, 230}, 2, "panel, top left");
    ExpectNear(image->GetPixel(480, 690), {245, 242, 230}, 2, "panel, bottom right");
    // The orange play button under the title.
    ExpectNear(image->GetPixel(150, 530), {255, 140, 26}, 2, "play button");
    ExpectNear(image->GetPixel(390, 580), {255, 140, 26}, 2, "play button");
    // The dark title across the top of the panel.
    int dark = 0;
    for (int x = 110; x < 430; ++x)
        dark += image->GetPixel(x, 313).r < 80 ? 1 : 0;
    EXPECT_GT(dark, 40) << "the title draws on the panel";
    std::filesystem::remove_all(folder);
}
