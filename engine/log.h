// log.h: the engine log.
//
// - Messages go to every installed sink; with no sink they go to standard error.
// - Tests install a capturing sink (LogCapture) to read what was logged.
// - Exceptions caught by the engine are logged as errors with their message.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    /// Logs an exception caught by the engine; `where` names the call that threw.
    static void Exception(const std::exception& error, std::string_view where = {});
    static void Write(LogLevel level, std::string_view message);

    /// Adds a sink and returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Whether messages also go to standard error/output when sinks are installed.
    static void SetEchoToConsole(bool echo);
};

/// Captures every message logged while it lives; tests read `entries`.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries;

    /// Number of entries at `level` whose message contains `text` (all of them when text is empty).
    int Count(LogLevel level, std::string_view text = {}) const;
    bool Contains(std::string_view text) const;
    void Clear() { entries.clear(); }

private:
    int sinkId = 0;
};

} // namespace Engine
