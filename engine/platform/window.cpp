/*
 * Owns an SDL window with its OpenGL context and turns SDL events into WindowEvents. Open sets
 * hints and attributes, then creates the window and the context, reporting the failing step
 * through `error`. PollEvents and WaitEvents both feed Translate, which either appends one event
 * or drops it. Pointer and touch positions come out in drawable pixels, the unit GetDrawableSize
 * reports.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <cstdlib>

namespace Engine::Platform {

bool Window::HasDisplay()
{
    // SDL_VIDEODRIVER counts as a display because it names a driver explicitly, which may need no
    // desktop. A variable set to an empty string counts as unset.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return true;
    return false;
}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error)
{
    // The final 0 keeps a driver already chosen in the environment. This has to happen before
    // SDL's video starts, which is when the variable is read.
    if (settings.offscreen) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // A phone game: touches are touches, the mouse is a mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL by default asks an X11 compositor to step aside for its windows; "0" leaves desktop
    // compositing on.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Created only once video has started, because the destructor shuts the subsystem down. From
    // here on, an early return cleans up whatever exists so far.
    std::unique_ptr<Window> result(new Window());
    // SDL applies these attributes while creating the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With high DPI allowed, the drawable can have more pixels than the window has units, which is
    // why Translate scales mouse positions.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    result->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.width, settings.height, flags);
    if (result->window == nullptr) {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    result->context = SDL_GL_CreateContext(result->window);
    if (result->context == nullptr) {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(result->window, result->context);
    // The runner paces frames itself to the target frame rate.
    SDL_GL_SetSwapInterval(0);
    return result;
}

Window::~Window()
{
    // Context, window, subsystem: the reverse of creation. The null checks cover an Open that
    // stopped halfway.
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2Int Window::GetDrawableSize() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {w, h};
}

bool Window::HasFocus() const
{
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void Window::Present()
{
    SDL_GL_SwapWindow(window);
}

std::string Window::GetVideoDriver() const
{
    const char* name = SDL_GetCurrentVideoDriver();
    // SDL returns null when no video driver is running, and a std::string must not be built from
    // null.
    return name != nullptr ? name : "";
}

void Window::PollEvents(std::vector<WindowEvent>& out)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        Translate(&event, out);
}

void Window::WaitEvents(std::vector<WindowEvent>& out, int milliseconds)
{
    SDL_Event event;
    // Sleeps until the first event or the timeout, then drains the queue without waiting. On a
    // timeout `out` is left as it was.
    if (SDL_WaitEventTimeout(&event, milliseconds) != 0) {
        Translate(&event, out);
        PollEvents(out);
    }
}

namespace {

// Keys outside the list become None, and keypad enter cannot be told apart from return.
KeyCode ToKeyCode(SDL_Keycode key)
{
    // Printable keys, return, escape, backspace, tab and delete share their ASCII codes.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9) || key == SDLK_SPACE ||
        key == SDLK_RETURN || key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_DELETE)
        return static_cast<KeyCode>(key);
    switch (key) {
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    default:
        return KeyCode::None;
    }
}

} // namespace

void Window::Translate(const void* sdlEvent, std::vector<WindowEvent>& out)
{
    // The filter sees the raw event first; returning true consumes it, so no WindowEvent is made.
    if (eventFilter && eventFilter(sdlEvent)) return;
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    Vector2Int drawable = GetDrawableSize();
    // A 400 x 800 window with an 800 x 1600 drawable gives a scale of 2, so a click at (100, 50)
    // is reported at (200, 100). The max guards against dividing by a zero window size.
    Vector2 scale{static_cast<float>(drawable.x) / static_cast<float>(std::max(windowW, 1)),
                  static_cast<float>(drawable.y) / static_cast<float>(std::max(windowH, 1))};
    auto mouseButton = [](Uint8 button) {
        // SDL numbers left, middle and right 1, 2 and 3; here left is 0, right 1 and middle 2.
        return button == SDL_BUTTON_RIGHT ? 1 : button == SDL_BUTTON_MIDDLE ? 2 : 0;
    };
    WindowEvent ev;
    switch (e.type) {
    case SDL_QUIT:
        ev.kind = WindowEventKind::Quit;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            ev.kind = WindowEventKind::FocusLost;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            ev.kind = WindowEventKind::FocusGained;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            ev.kind = WindowEventKind::Resized;
            // For a resize, position carries the new drawable size in pixels, ready for a render
            // target.
            ev.position = {static_cast<float>(drawable.x), static_cast<float>(drawable.y)};
            break;
        default:
            return;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL can also report a touch as a mouse event. The finger events below already cover it,
        // so letting this through would count one tap twice.
        if (e.button.which == SDL_TOUCH_MOUSEID) return;
        ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? WindowEventKind::PointerDown : WindowEventKind::PointerUp;
        ev.position = Vector2{static_cast<float>(e.button.x), static_cast<float>(e.button.y)} * scale;
        ev.button = mouseButton(e.button.button);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        ev.kind = WindowEventKind::PointerMove;
        ev.position = Vector2{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)} * scale;
        break;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        ev.kind = WindowEventKind::Scroll;
        // For scrolling, position holds the wheel movement, fractions included, not a place on
        // screen, so it is not scaled.
        ev.position = {e.wheel.preciseX, e.wheel.preciseY};
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        ev.kind = e.type == SDL_FINGERDOWN ? WindowEventKind::TouchDown
                  : e.type == SDL_FINGERUP ? WindowEventKind::TouchUp
                                           : WindowEventKind::TouchMove;
        // Touch coordinates are fractions of the window.
        ev.position = {e.tfinger.x * static_cast<float>(drawable.x), e.tfinger.y * static_cast<float>(drawable.y)};
        // The finger id tells simultaneous touches apart and links a touch's down, move and up
        // events.
        ev.touchId = static_cast<int64_t>(e.tfinger.fingerId);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        ev.kind = e.type == SDL_KEYDOWN ? WindowEventKind::KeyDown : WindowEventKind::KeyUp;
        ev.key = ToKeyCode(e.key.keysym.sym);
        ev.repeat = e.key.repeat != 0;
        // Names are lower-cased, for example "left shift". A key SDL has no name for leaves
        // keyName empty, but its event is still sent.
        for (const char* c = SDL_GetKeyName(e.key.keysym.sym); *c != '\0'; ++c)
            ev.keyName.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
        break;
    }
    case SDL_TEXTINPUT:
        ev.kind = WindowEventKind::Text;
        // The text is UTF-8, so one character can take several bytes. It is copied because the SDL
        // event does not outlive the caller's loop.
        ev.text = e.text.text;
        break;
    default:
        return;
    }
    // Reached only by cases that end in break; those that return add nothing to `out`.
    out.push_back(std::move(ev));
}

} // namespace Engine::Platform
