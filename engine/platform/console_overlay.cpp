/*
 * Runs a Dear ImGui context on the game's window and connects it to the developer console. Log
 * entries arrive through a sink, HandleEvent feeds input to ImGui, and Draw builds and renders one
 * frame, passing an entered line to Submit. The mutex covers `lines` and `scrollToBottom`, which
 * the sink writes; the open state, input text and history position have no lock and belong to the
 * thread that handles events and draws.
 */
#include "engine/platform/console_overlay.h"

#include "engine/console/developer_console.h"
#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

namespace Engine::Platform {

ConsoleOverlay::ConsoleOverlay(Window& target) : window(target)
{
    IMGUI_CHECKVERSION();
    // The context must exist before the style and both back ends are set up, since they all work
    // on the current one.
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // nothing written next to the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.GetSdlWindow(), window.GetGlContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    sinkId = Log::AddSink([this](const LogEntry& entry) {
        std::lock_guard lock(mutex);
        lines.push_back(entry);
        // Trims from the front, so the oldest entries go first: the 501st entry pushes out the
        // first.
        if (lines.size() > MaxLines) lines.erase(lines.begin(), lines.begin() + (lines.size() - MaxLines));
        scrollToBottom = true;
    });
    Log::SetEchoToConsole(true);
}

ConsoleOverlay::~ConsoleOverlay()
{
    // The sink's lambda holds `this`, so it is removed before anything else is torn down. The back
    // ends then shut down before the context they live in.
    Log::RemoveSink(sinkId);
    Log::SetEchoToConsole(false);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

std::vector<LogEntry> ConsoleOverlay::GetLines() const
{
    // The copy is made under the lock, so the caller can read it while new entries arrive.
    std::lock_guard lock(mutex);
    return lines;
}

void ConsoleOverlay::SetOpen(bool value)
{
    // Without a console, a request to open turns into a request to close. An unchanged state
    // returns early, so opening twice does not reset the history position.
    if (value && Console::DeveloperConsole::Current() == nullptr) value = false;
    if (value == open) return;
    open = value;
    focusInput = open;
    historyPosition = -1;
    if (open) SDL_StartTextInput();
}

bool ConsoleOverlay::HandleEvent(const void* sdlEvent)
{
    const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
    // Handled before the open test, since this key must also work while the overlay is closed. Key
    // repeats are ignored, or holding the key would make the overlay flicker.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKQUOTE && event.key.repeat == 0 &&
        Console::DeveloperConsole::Current() != nullptr) {
        SetOpen(!open);
        dropBackquoteText = true; // the key's text event follows; it is not typed
        return true;
    }
    if (event.type == SDL_TEXTINPUT && dropBackquoteText && std::string_view(event.text.text) == "`") {
        dropBackquoteText = false;
        return true;
    }
    if (open && Console::DeveloperConsole::Current() == nullptr) SetOpen(false);
    if (!open) return false;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
        SetOpen(false);
        return true;
    }
    // ImGui sees every event that gets this far, including those the result then leaves to the
    // game. Keyboard and text events are taken outright, while pointer events are taken only when
    // ImGui wants the mouse, which it decides as frames are built.
    ImGui_ImplSDL2_ProcessEvent(&event);
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return ImGui::GetIO().WantCaptureMouse;
    default:
        return false;
    }
}

void ConsoleOverlay::Submit()
{
    // The text is copied out before the field is cleared. Focus is requested again because Return
    // ends editing in an ImGui field.
    std::string line = input;
    input.clear();
    historyPosition = -1;
    focusInput = true;
    if (auto* console = Console::DeveloperConsole::Current()) console->Execute(line);
}

int ConsoleOverlay::OnInput(ImGuiInputTextCallbackData* data)
{
    // ImGui calls this static function while the field is being edited; `this` arrives through
    // UserData. Edits go through the callback data because ImGui works on its own buffer during
    // editing, so changing `input` here would not reach it.
    auto* self = static_cast<ConsoleOverlay*>(data->UserData);
    const auto& history = Console::DeveloperConsole::GetHistory();
    auto replace = [data](const std::string& text) {
        data->DeleteChars(0, data->BufTextLen);
        data->InsertChars(0, text.c_str());
    };
    if (data->EventFlag == ImGuiInputTextFlags_CallbackHistory && !history.empty()) {
        int last = static_cast<int>(history.size()) - 1;
        // With three entries, Up goes from -1 to 2, 1, 0 and stays at 0. Down goes back towards 2,
        // and one step further returns to -1, an empty line.
        if (data->EventKey == ImGuiKey_UpArrow)
            self->historyPosition = self->historyPosition < 0 ? last : std::max(0, self->historyPosition - 1);
        else if (data->EventKey == ImGuiKey_DownArrow && self->historyPosition >= 0)
            self->historyPosition = self->historyPosition >= last ? -1 : self->historyPosition + 1;
        replace(self->historyPosition < 0 ? std::string() : history[static_cast<size_t>(self->historyPosition)]);
    } else if (data->EventFlag == ImGuiInputTextFlags_CallbackCompletion) {
        // Completes the first word to the longest prefix the matching command names share.
        std::string typed(data->Buf, static_cast<size_t>(data->BufTextLen));
        if (typed.find(' ') != std::string::npos) return 0;
        std::vector<std::string> matches;
        for (const std::string& name : Console::CommandRegistry::Main().GetCommandNames())
            if (name.starts_with(typed)) matches.push_back(name);
        if (matches.empty()) return 0;
        std::string common = matches.front();
        // Cuts `common` back to what it shares with each name: typing "s" with commands "speed"
        // and "spend" gives "spe", and both names are logged. It cannot become shorter than the
        // typed text, with which every match starts.
        for (const std::string& name : matches)
            common.resize(static_cast<size_t>(
                std::mismatch(common.begin(), common.end(), name.begin(), name.end()).first - common.begin()));
        // A single match is complete, so a space is added for its arguments; that space also makes
        // a further Tab do nothing.
        if (matches.size() == 1) common += " ";
        replace(common);
        if (matches.size() > 1) {
            std::string list;
            for (const std::string& name : matches)
                list += (list.empty() ? "" : "  ") + name;
            Log::Info(list);
        }
    }
    return 0;
}

void ConsoleOverlay::Draw()
{
    if (open && Console::DeveloperConsole::Current() == nullptr) SetOpen(false);
    // Leaves before NewFrame, so each started ImGui frame reaches Render.
    if (!open) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x, io.DisplaySize.y * 0.45f));
    ImGui::SetNextWindowBgAlpha(0.85f);
    ImGui::Begin("Developer console", nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings);
    // The negative child height below reserves this much room under the log for the separator and
    // the command line.
    float footer = ImGui::GetStyle().ItemSpacing.y + ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("log", ImVec2(0, -footer), false, ImGuiWindowFlags_HorizontalScrollbar);
    {
        // Nothing in this block may log: a sink call on this thread would lock the same
        // non-recursive mutex again. The completion callback and Submit, which can log, run after
        // the block has ended.
        std::lock_guard lock(mutex);
        for (const LogEntry& entry : lines) {
            ImVec4 color = entry.level == LogLevel::Error     ? ImVec4(1.0f, 0.45f, 0.4f, 1.0f)
                           : entry.level == LogLevel::Warning ? ImVec4(1.0f, 0.85f, 0.4f, 1.0f)
                                                              : ImVec4(0.9f, 0.9f, 0.9f, 1.0f);
            ImGui::PushStyleColor(ImGuiCol_Text, color);
            ImGui::TextUnformatted(entry.message.c_str());
            ImGui::PopStyleColor();
        }
        // Scrolls only when an entry has arrived since the last drawn frame, so the user can
        // otherwise scroll up and stay there.
        if (scrollToBottom) ImGui::SetScrollHereY(1.0f);
        scrollToBottom = false;
    }
    ImGui::EndChild();
    ImGui::Separator();
    ImGui::PushItemWidth(-1);
    if (focusInput) {
        // Applies to the next widget, so it must come directly before the input field.
        ImGui::SetKeyboardFocusHere();
        focusInput = false;
    }
    bool submitted = ImGui::InputText("##command", &input,
                                      ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackHistory |
                                          ImGuiInputTextFlags_CallbackCompletion,
                                      &ConsoleOverlay::OnInput, this);
    ImGui::PopItemWidth();
    ImGui::End();
    // Runs after the frame is built: the command may log, which the next frame shows.
    if (submitted) Submit();

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace Engine::Platform
