/*
 * Turns a text script into a list of gestures and replays them as input events. Parse cuts the
 * text into lines and ParseLine checks each one, appending one Gesture per line that holds an
 * action. Poll then walks that list in order, picks the gestures that are due or already running,
 * and lets Run append their next events. A gesture carries its own progress between polls
 * (started, startFrame, startTime, done), so Poll has to be called repeatedly until IsFinished
 * returns true.
 */
#include "engine/input/scripted_input.h"

#include "engine/files.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

// The returned views point into `line`, so they are valid only while the caller's text is.
// Carriage returns count as blanks, which lets scripts with CRLF line ends parse the same way.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Locale-free number parsing; "nan", "inf" and numbers past the float range are refused.
bool Number(std::string_view text, double& out)
{
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it can't use, so comparing `end` with the end of the
    // text refuses input such as "12px".
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(static_cast<float>(out));
}

} // namespace

bool ScriptedInput::Parse(std::string_view text, std::string& error)
{
    int number = 0;
    size_t start = 0;
    // The `<=` lets text without a final newline, and empty text, go through the same path. For
    // "a\nb" (size 3) `start` runs 0, 2, 4, and 4 ends the loop. A trailing newline merely yields
    // one more empty line, which ParseLine accepts.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++number;
        std::string message;
        // Gestures are appended line by line, so those from lines before a bad one stay in the
        // list, and a second Parse adds to the first.
        if (!ParseLine(text.substr(start, end - start), message)) {
            error = "line " + std::to_string(number) + ": " + message;
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool ScriptedInput::LoadFile(const std::string& path, std::string& error)
{
    std::string text;
    return Files::ReadAll(path, text, error) && Parse(text, error);
}

bool ScriptedInput::ParseLine(std::string_view line, std::string& error)
{
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> words = Words(line);
    // Blank and comment-only lines succeed without adding a gesture, but Parse still counts them,
    // so reported numbers match the script.
    if (words.empty()) return true;

    // Reads a time or a length: a trailing 's' means seconds, anything else a frame count. Frame
    // counts must be whole, so "1.5s" passes but "1.5" fails because the cast gives 1. The 1e18
    // test comes before the cast to keep the value within int64_t.
    auto parseWhen = [](std::string_view text, When& when) {
        when.seconds = !text.empty() && text.back() == 's';
        if (when.seconds) text.remove_suffix(1);
        return Number(text, when.value) && when.value >= 0.0 &&
               (when.seconds ||
                (when.value < 1e18 && when.value == static_cast<double>(static_cast<int64_t>(when.value))));
    };
    Gesture gesture;
    if (words[0].size() < 2 || words[0][0] != '@' || !parseWhen(words[0].substr(1), gesture.start)) {
        error = "expected a time such as @12 or @1.5s, found '" + std::string(words[0]) + "'";
        return false;
    }
    if (words.size() < 2) {
        error = "missing action";
        return false;
    }
    std::string_view action = words[1];
    std::vector<double> numbers;
    // Too few words return false with `error` untouched; a malformed number also fills in `error`,
    // which the shared failure message below then appends.
    auto numbersFrom = [&](size_t first, size_t count) {
        if (words.size() < first + count) return false;
        for (size_t i = first; i < first + count; ++i) {
            double value = 0.0;
            if (!Number(words[i], value)) {
                error = "expected a finite number, found '" + std::string(words[i]) + "'";
                return false;
            }
            numbers.push_back(value);
        }
        return true;
    };
    // The index counts parsed numbers, not words: a drag's end point is point(2), taken from
    // numbers[2] and numbers[3].
    auto point = [&](size_t i) { return Vector2(static_cast<float>(numbers[i]), static_cast<float>(numbers[i + 1])); };
    // A missing button leaves the default 0. When one is present it must be the last word, so this
    // also refuses surplus arguments.
    auto optionalButton = [&](size_t index) {
        if (words.size() <= index) return true;
        double value = 0.0;
        if (!Number(words[index], value) || value < 0 || value > 2) return false;
        gesture.button = static_cast<int>(value);
        return words.size() == index + 1;
    };

    bool ok = false;
    // Pointer actions set this to the actual word count, since optionalButton has already checked
    // for extra words.
    size_t expected = 0;
    if (action == "down" || action == "move" || action == "up") {
        gesture.action = action == "down" ? Action::Down : action == "move" ? Action::Move : Action::Up;
        ok = numbersFrom(2, 2) && optionalButton(4);
        // point(0) may only run when `ok` holds; after a failure `numbers` can have fewer than two
        // entries.
        gesture.from = gesture.to = ok ? point(0) : Vector2(0);
        expected = words.size();
    } else if (action == "tap") {
        gesture.action = Action::Tap;
        ok = numbersFrom(2, 2) && optionalButton(4);
        gesture.from = gesture.to = ok ? point(0) : Vector2(0);
        expected = words.size();
    } else if (action == "hold") {
        gesture.action = Action::Hold;
        // The size test must precede words[4]. In "@5 hold 10 20 0.5s 1" the length is word 4 and
        // the button word 5.
        ok = numbersFrom(2, 2) && words.size() >= 5 && parseWhen(words[4], gesture.length) && optionalButton(5);
        gesture.from = gesture.to = ok ? point(0) : Vector2(0);
        expected = words.size();
    } else if (action == "drag") {
        gesture.action = Action::Drag;
        ok = numbersFrom(2, 4) && words.size() >= 7 && parseWhen(words[6], gesture.length) && optionalButton(7);
        if (ok) {
            gesture.from = point(0);
            gesture.to = point(2);
        }
        expected = words.size();
    } else if (action == "key" || action == "keydown" || action == "keyup") {
        gesture.action = action == "key" ? Action::Key : action == "keydown" ? Action::KeyDown : Action::KeyUp;
        ok = words.size() == 3 && (gesture.key = KeyCodeFromName(words[2])) != KeyCode::None;
        if (!ok) {
            error = words.size() == 3 ? "unknown key '" + std::string(words[2]) + "'" : "expected one key name";
            return false;
        }
        expected = 3;
    } else {
        error = "unknown action '" + std::string(action) + "'";
        return false;
    }
    if (!ok || words.size() != expected) {
        // Relies on `error` being empty on entry, which Parse ensures with a fresh message per
        // line.
        error = "bad arguments for '" + std::string(action) + "'" + (error.empty() ? "" : ": " + error);
        return false;
    }
    gestures.push_back(gesture);
    return true;
}

// An empty script counts as finished.
bool ScriptedInput::IsFinished() const
{
    for (const Gesture& gesture : gestures)
        if (!gesture.done) return false;
    return true;
}

// Compares with >= rather than ==, so a gesture set for frame 12 still fires if the first poll
// after that is frame 13.
bool ScriptedInput::Due(const When& when, int64_t frame, double seconds) const
{
    // A microsecond of slack absorbs the float frame times adding up.
    return when.seconds ? seconds + 1e-6 >= when.value : frame >= static_cast<int64_t>(when.value);
}

// Appends to `out` without clearing it. A started gesture skips the Due test, and each unfinished
// gesture runs at most once per poll, which puts a tap's press and release in different polls.
void ScriptedInput::Poll(int64_t frame, double unscaledSeconds, std::vector<InputEvent>& out)
{
    for (Gesture& gesture : gestures)
        if (!gesture.done && (gesture.started || Due(gesture.start, frame, unscaledSeconds)))
            Run(gesture, frame, unscaledSeconds, out);
}

void ScriptedInput::Run(Gesture& gesture, int64_t frame, double seconds, std::vector<InputEvent>& out)
{
    using Kind = InputEvent::Kind;
    bool first = !gesture.started;
    if (first) {
        gesture.started = true;
        gesture.startFrame = frame;
        gesture.startTime = seconds;
    }
    auto pointer = [&](Kind kind, Vector2 position) {
        out.push_back({kind, position, gesture.button, 0, KeyCode::None});
    };
    auto key = [&](Kind kind) { out.push_back({kind, {0, 0}, 0, 0, gesture.key}); };
    // 0..1 through the gesture's length; frames count from the start frame.
    auto progress = [&] {
        // A zero length counts as complete, which also avoids dividing by zero. A 30-frame gesture
        // started at frame 10 gives 15 / 30 = 0.5 at frame 25.
        if (gesture.length.seconds)
            return gesture.length.value <= 0.0 ? 1.0 : (seconds - gesture.startTime) / gesture.length.value;
        return gesture.length.value <= 0.0 ? 1.0
                                           : static_cast<double>(frame - gesture.startFrame) / gesture.length.value;
    };

    switch (gesture.action) {
    case Action::Down:
        pointer(Kind::PointerDown, gesture.from);
        gesture.done = true;
        break;
    case Action::Move:
        pointer(Kind::PointerMove, gesture.from);
        gesture.done = true;
        break;
    case Action::Up:
        pointer(Kind::PointerUp, gesture.from);
        gesture.done = true;
        break;
    case Action::KeyDown:
        key(Kind::KeyDown);
        gesture.done = true;
        break;
    case Action::KeyUp:
        key(Kind::KeyUp);
        gesture.done = true;
        break;
    case Action::Tap:
        if (first) {
            pointer(Kind::PointerDown, gesture.from);
        } else {
            pointer(Kind::PointerUp, gesture.from);
            gesture.done = true;
        }
        break;
    case Action::Key:
        if (first) {
            key(Kind::KeyDown);
        } else {
            key(Kind::KeyUp);
            gesture.done = true;
        }
        break;
    case Action::Hold:
        if (first) {
            pointer(Kind::PointerDown, gesture.from);
        } else if (progress() + 1e-6 >= 1.0) {
            pointer(Kind::PointerUp, gesture.from);
            gesture.done = true;
        }
        break;
    case Action::Drag: {
        if (first) {
            pointer(Kind::PointerDown, gesture.from);
            break;
        }
        // A late poll can pass the end, so the fraction is capped to keep the pointer from
        // overshooting. Dragging x from 100 to 900 over 30 frames puts it at 100 + 800 * 0.5 = 500
        // after 15.
        double t = std::min(1.0, progress());
        Vector2 at = gesture.from + (gesture.to - gesture.from) * static_cast<float>(t);
        pointer(Kind::PointerMove, at);
        if (t + 1e-6 >= 1.0) {
            // The last poll sends a move and then the release, which uses the exact end point
            // rather than the interpolated one.
            pointer(Kind::PointerUp, gesture.to);
            gesture.done = true;
        }
        break;
    }
    }
}

} // namespace Engine
