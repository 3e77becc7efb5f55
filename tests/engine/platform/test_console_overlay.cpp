/*
 * Drives the console overlay with made-up SDL events in a hidden window and checks which events it
 * takes, when it opens and closes, and that a typed line reaches the command registry. Events are
 * handed straight to the overlay's handler, whose result tells whether the overlay kept the event
 * or left it to the game. Typed input takes effect only once frames are drawn, so the tests
 * alternate between sending events and drawing.
 */
#include "engine/console/command_registry.h"
#include "engine/console/developer_console.h"
#include "engine/platform/console_overlay.h"
#include "engine/platform/gl_renderer.h"
#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <memory>

#include "support/engine_test.h"

using namespace Engine;
using namespace Engine::Platform;

namespace {

/// An offscreen window with the overlay over it; skips when no GL context can be had.
class ConsoleOverlayTest : public EngineTest {
protected:
    void SetUp() override
    {
        WindowSettings settings;
        settings.width = 270;
        settings.height = 480;
        settings.hidden = true;
        settings.offscreen = true;
        std::string error;
        window = Window::Open(settings, error);
        // A skip returns from SetUp at once and the test body does not run, so the members after
        // this point stay null.
        if (!window) GTEST_SKIP() << "No OpenGL 3.3 context: " << error;
        renderer = GlRenderer::Create(error);
        if (!renderer) GTEST_SKIP() << "OpenGL back end unavailable: " << error;
        overlay = std::make_unique<ConsoleOverlay>(*window);
    }
    void TearDown() override
    {
        // Reverse order of creation: the overlay was built on the window, and the renderer needs
        // the window's GL context, so the window goes last. Resetting a pointer that a skipped
        // SetUp left null does nothing.
        overlay.reset();
        renderer.reset();
        window.reset();
    }

    bool Key(SDL_Keycode key, SDL_Scancode scancode, bool down = true)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = scancode;
        return overlay->HandleEvent(&event);
    }
    bool Text(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // Copies at most one byte less than the buffer holds. The event is zeroed above, so the
        // text stays terminated, and longer text is cut off.
        std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        return overlay->HandleEvent(&event);
    }
    /// Draws `frames` overlay frames (ImGui reads queued input when a frame begins).
    void Draw(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            overlay->Draw();
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<RenderBackEnd> renderer;
    std::unique_ptr<ConsoleOverlay> overlay;
};

} // namespace

TEST_F(ConsoleOverlayTest, BackQuoteOpensItAndATypedLineRunsThroughTheConsole)
{
    int pings = 0;
    Console::CommandRegistry::Main().Add("test.ping", std::function<int()>([&pings] { return ++pings; }));

    // Without a console the key is the game's.
    EXPECT_FALSE(Key(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE));
    EXPECT_FALSE(overlay->IsOpen());

    SceneObject::Create("Console").AddComponent<Console::DeveloperConsole>();
    EXPECT_TRUE(Key(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE));
    EXPECT_TRUE(overlay->IsOpen());
    // SDL reports a key press and the text it produces as separate events, so the opening key's
    // character has to be swallowed as well.
    EXPECT_TRUE(Text("`")) << "the key's own text is not typed";
    Draw(2); // the command line takes the keyboard focus

    EXPECT_TRUE(Text("test.ping")) << "typing goes to the overlay, not to the game";
    Draw();
    EXPECT_TRUE(Key(SDLK_RETURN, SDL_SCANCODE_RETURN));
    Draw();
    // Press and release are drawn in separate frames, and the count below shows that the command
    // ran once for the pair.
    EXPECT_TRUE(Key(SDLK_RETURN, SDL_SCANCODE_RETURN, false));
    Draw();
    EXPECT_EQ(pings, 1);
    EXPECT_TRUE(log.Contains("> test.ping"));
    bool shown = false;
    // The command's echo is looked for in the overlay's own lines, besides the test log checked
    // above.
    for (const LogEntry& entry : overlay->GetLines())
        shown = shown || entry.message == "> test.ping";
    EXPECT_TRUE(shown) << "the overlay shows the log";

    EXPECT_TRUE(Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
    EXPECT_FALSE(overlay->IsOpen());
    EXPECT_FALSE(Key(SDLK_a, SDL_SCANCODE_A)) << "closed, the keys are the game's again";
}

TEST_F(ConsoleOverlayTest, ItClosesWhenTheConsoleGoesAway)
{
    Ref<SceneObject> console(SceneObject::Create("Console"));
    console->AddComponent<Console::DeveloperConsole>();
    overlay->SetOpen(true);
    ASSERT_TRUE(overlay->IsOpen());
    Draw();
    // The console disappears while the overlay is open; after one more frame the overlay must have
    // closed.
    DestroyImmediate(console.Get());
    Draw();
    EXPECT_FALSE(overlay->IsOpen());
    // Opening is a request that is refused while no console exists.
    overlay->SetOpen(true);
    EXPECT_FALSE(overlay->IsOpen()) << "nothing to open without a console";
}
