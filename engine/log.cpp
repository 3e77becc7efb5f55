/*
 * Passes each log message to the installed sinks and, when asked or when there are none, to the
 * console. The level helpers and Exception all go through Write, which shares one mutex-guarded
 * LogState with the sink functions. LogCapture is a sink tied to an object's lifetime.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool echo = false;
};

// The function-local static is built on first use, so logging during other static initialization
// finds a ready state.
LogState& State()
{
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    }
    return "";
}

} // namespace

void Log::Info(std::string_view message)
{
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message)
{
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message)
{
    Write(LogLevel::Error, message);
}

void Log::Exception(const std::exception& error, std::string_view where)
{
    std::string text = where.empty() ? std::string() : std::string(where) + ": ";
    text += error.what();
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view message)
{
    LogEntry entry{level, std::string(message)};
    std::vector<Sink> sinks;
    bool echo;
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        // Copying the sinks lets one add or remove sinks while being called without locking the
        // mutex twice; such changes apply from the next message.
        for (auto& [id, sink] : state.sinks)
            sinks.push_back(sink);
        echo = state.echo || state.sinks.empty();
    }
    // Sinks run outside the lock: a sink may log again.
    for (auto& sink : sinks)
        sink(entry);
    if (echo) {
        FILE* out = level == LogLevel::Info ? stdout : stderr;
        std::fprintf(out, "%s%s\n", Prefix(level), entry.message.c_str());
        std::fflush(out);
    }
}

int Log::AddSink(Sink sink)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids start at 1 and go up with each call, so LogCapture's initial 0 matches no sink.
    int id = state.nextId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoToConsole(bool echo)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

LogCapture::LogCapture()
{
    // The lambda holds `this`, so the object must keep its address until the destructor removes
    // the sink.
    sinkId = Log::AddSink([this](const LogEntry& entry) { entries.push_back(entry); });
}

LogCapture::~LogCapture()
{
    Log::RemoveSink(sinkId);
}

int LogCapture::Count(LogLevel level, std::string_view text) const
{
    int count = 0;
    for (const auto& entry : entries)
        if (entry.level == level && (text.empty() || entry.message.find(text) != std::string::npos)) ++count;
    return count;
}

bool LogCapture::Contains(std::string_view text) const
{
    for (const auto& entry : entries)
        if (entry.message.find(text) != std::string::npos) return true;
    return false;
}

} // namespace Engine
