// window_input.h: hands the window's pointer, touch, key and text events to the engine's input
// system and to the UI's pointer.
//
// - Feed each event of a frame, then Deliver before the frame runs: the input system reads them
//   in that frame's OnFrameBegin (so "down" and "up" belong to that frame), and the UI pointer
//   gets the frame's position, press and release.
// - Window positions are pixels from the top-left; the engine's are from the bottom-left, y up.
// - The UI pointer follows the mouse and the first touch; typed text, backspace, return and
//   escape go to the selected input field.
#pragma once

#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/ui/ui_system.h"

#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Engine::Platform {

class WindowInput {
public:
    /// Takes one window event; `screenHeight` is the drawable height in pixels.
    void Feed(const WindowEvent& event, int screenHeight);
    /// Pushes the frame's events into the world's input system and sets the UI pointer.
    void Deliver(World& world);

private:
    enum class TextKey { Backspace, Submit, Cancel };
    std::vector<InputEvent> events;
    std::vector<std::string> typed;
    std::vector<TextKey> textKeys;
    UiPointer pointer;
    int64_t pointerFinger = -1; // the touch that drives the UI pointer, -1 for none
};

} // namespace Engine::Platform
