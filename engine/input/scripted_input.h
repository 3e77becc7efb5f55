// scripted_input.h: an input source that plays taps, holds, drags and key presses from a script,
// for tests and the headless runner. The text format is described in the README ("Scripted input").
//
//   @12 tap 540 960            frame 12: press at (540, 960), release the next frame
//   @1.5s drag 100 200 900 200 30
//   @2s key Space
//
// - "@N" fires on frame N (the world's frame count, the first frame is 1); "@Ts" on the first frame
//   whose unscaled clock has reached T seconds.
// - Durations are whole frames ("30") or seconds ("0.5s"), counted from the frame the line fired.
// - Lines fire in time order; lines due in the same frame fire in file order.
#pragma once

#include "engine/input/input.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ScriptedInput final : public InputSource {
public:
    /// Adds the lines of a script; false with `error` naming the first bad line ("line 3: …").
    bool Parse(std::string_view text, std::string& error);
    /// Reads a script file; false when it cannot be read or parsed.
    bool LoadFile(const std::string& path, std::string& error);

    /// True when every line has fired and finished.
    bool IsFinished() const;
    /// Number of gestures (lines) known.
    int GetLineCount() const { return static_cast<int>(gestures.size()); }

    void Poll(int64_t frame, double unscaledSeconds, std::vector<InputEvent>& out) override;

private:
    struct When {
        bool seconds = false;
        double value = 0.0; // frame number or seconds
    };
    enum class Action { Down, Move, Up, Tap, Hold, Drag, Key, KeyDown, KeyUp };
    struct Gesture {
        When start;
        Action action = Action::Tap;
        Vector2 from{0, 0}, to{0, 0};
        int button = 0;
        KeyCode key = KeyCode::None;
        When length; // frames or seconds after the start
        bool started = false, done = false;
        int64_t startFrame = 0;
        double startTime = 0.0;
    };

    bool ParseLine(std::string_view line, std::string& error);
    bool Due(const When& when, int64_t frame, double seconds) const;
    void Run(Gesture& gesture, int64_t frame, double seconds, std::vector<InputEvent>& out);

    std::vector<Gesture> gestures;
};

} // namespace Engine
