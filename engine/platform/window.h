// window.h: the desktop window (SDL2) with its OpenGL 3.3 core context.
//
// - Portrait 9:16 by default (540 x 960), resizable; sizes are drawable pixels.
// - With no X or Wayland display, SDL's "offscreen" video driver (EGL, Mesa's llvmpipe) still
//   gives a context, so screenshots and render tests need no X server.
// - Events are translated into WindowEvent: pointer positions are drawable pixels from the
//   top-left; mouse events SDL synthesises from touches are dropped, since the touch arrives too.
// - An event filter sees each raw SDL event first (the console overlay); an event it takes is not
//   translated, so the game never sees it.
#pragma once

#include "engine/input/input.h"
#include "engine/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace Engine::Platform {

struct WindowSettings {
    std::string title = "Tidewall";
    int width = 540; ///< window size before any resize
    int height = 960;
    bool resizable = true;
    bool hidden = false;
    /// Forces SDL's offscreen driver (no display needed) unless SDL_VIDEODRIVER is already set.
    bool offscreen = false;
};

enum class WindowEventKind : uint8_t {
    Quit,
    FocusLost,
    FocusGained,
    Resized,
    PointerDown, // mouse buttons: 0 left, 1 right, 2 middle
    PointerUp,
    PointerMove,
    Scroll, // `position` holds the wheel's x and y steps
    TouchDown,
    TouchMove,
    TouchUp,
    KeyDown,
    KeyUp,
    Text, // typed text (UTF-8) for input fields
};

struct WindowEvent {
    WindowEventKind kind = WindowEventKind::Quit;
    Vector2 position{0, 0};
    int button = 0;
    int64_t touchId = 0;
    KeyCode key = KeyCode::None; ///< None for keys the engine has no code for
    std::string keyName;         ///< lower-case name ("space", "a", "escape", "left")
    bool repeat = false;         ///< a held key's auto-repeat
    std::string text;            ///< Text events
};

class Window {
public:
    /// Opens the window and makes its context current; null with `error` set on failure.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// True when an X or Wayland display is named in the environment, or SDL_VIDEODRIVER is set.
    static bool HasDisplay();

    /// Appends the events waiting since the last call.
    void PollEvents(std::vector<WindowEvent>& out);
    /// Blocks for up to `milliseconds` until an event arrives, then polls like PollEvents.
    void WaitEvents(std::vector<WindowEvent>& out, int milliseconds);
    Vector2Int GetDrawableSize() const;
    bool HasFocus() const;
    /// Shows the frame drawn since the last call.
    void Present();
    /// "x11", "wayland", "offscreen"...
    std::string GetVideoDriver() const;

    /// Called with each raw SDL event (an SDL_Event*) before translation; returning true takes it.
    void SetEventFilter(std::function<bool(const void* sdlEvent)> filter) { eventFilter = std::move(filter); }
    SDL_Window* GetSdlWindow() const { return window; }
    /// The SDL_GLContext.
    void* GetGlContext() const { return context; }

private:
    Window() = default;
    void Translate(const void* sdlEvent, std::vector<WindowEvent>& out);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::function<bool(const void*)> eventFilter;
};

} // namespace Engine::Platform
