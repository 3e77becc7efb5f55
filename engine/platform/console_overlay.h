// console_overlay.h: the developer console drawn over the game with Dear ImGui (window runs only).
//
//   ConsoleOverlay overlay(*window);      // after the GL back end, with the window's context current
//   ... each frame: world.Frame(dt); overlay.Draw(); window->Present();
//
// - The back-quote key (`) opens and closes it while a DeveloperConsole exists; Escape closes it.
//   It closes by itself when the console goes away (a scene without one).
// - While it is open it takes the keyboard and typed text, and the pointer over its own window;
//   the game sees neither.
// - It shows the log since it was made (the last MaxLines lines; warnings yellow, errors red) and a
//   command line: Return runs it through the console, Up / Down walk the history, Tab completes a
//   command name.
// - It installs a log sink and turns the log's echo to standard output on, so the terminal still
//   shows everything.
// Sections: ConsoleOverlay
#pragma once

#include "engine/log.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct ImGuiInputTextCallbackData;

namespace Engine::Platform {

class Window;

class ConsoleOverlay {
public:
    static constexpr size_t MaxLines = 500;

    explicit ConsoleOverlay(Window& window);
    ~ConsoleOverlay();
    ConsoleOverlay(const ConsoleOverlay&) = delete;
    ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

    /// Offers a raw SDL event (SDL_Event*); true when the overlay took it.
    bool HandleEvent(const void* sdlEvent);
    /// Draws over the rendered frame while open; call before Present.
    void Draw();

    bool IsOpen() const { return open; }
    void SetOpen(bool value);
    /// Log lines shown, oldest first.
    std::vector<LogEntry> GetLines() const;

private:
    static int OnInput(ImGuiInputTextCallbackData* data);
    void Submit();

    Window& window;
    int sinkId = 0;
    mutable std::mutex mutex;
    std::vector<LogEntry> lines;
    bool open = false;
    bool focusInput = false;
    bool dropBackquoteText = false;
    bool scrollToBottom = false;
    std::string input;
    int historyPosition = -1; // -1: editing a new line
};

} // namespace Engine::Platform
