/*
 * Keeps the process-wide paths and flags in one shared state object and works out the default
 * folders on Linux. Paths are resolved on first use and then kept, so a setter called earlier wins
 * over the search. Quit and pause only record a flag for other code to poll. There is no locking
 * around this state.
 */
#include "engine/application.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

struct AppState {
    std::filesystem::path dataPath;
    std::filesystem::path persistentPath;
    bool quit = false;
    bool headless = true;
    bool paused = false;
#ifdef TIDEWALL_DEVELOPMENT_BUILD
    bool developmentBuild = true;
#else
    bool developmentBuild = false;
#endif
    bool mobile = false;
};

AppState& State()
{
    // Built on the first call, so it can also be used while other static objects are being
    // constructed.
    static AppState state;
    return state;
}

std::filesystem::path FindAssets()
{
    // The environment variable is taken as given, without checking that the folder exists.
    if (const char* env = std::getenv("TIDEWALL_ASSETS"); env != nullptr && *env != '\0') return env;
    std::filesystem::path exe = Application::ExecutableFolder();
    for (auto candidate : {exe / "assets", exe / ".." / "assets", exe / ".." / ".." / "assets",
                           exe / ".." / "share" / "tidewall" / "assets"}) {
        std::error_code error;
        // Only a folder holding Resources counts, so an unrelated assets folder is passed over.
        // The error_code form turns an unreadable candidate into a plain no, not an exception.
        if (std::filesystem::is_directory(candidate / "Resources", error))
            return std::filesystem::weakly_canonical(candidate, error);
    }
#ifdef TIDEWALL_SOURCE_DIR
    return std::filesystem::path(TIDEWALL_SOURCE_DIR) / "assets";
#else
    return "assets";
#endif
}

std::filesystem::path DefaultPersistentPath()
{
    // A relative XDG_DATA_HOME is ignored, since it would make the data folder depend on the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return std::filesystem::path(xdg) / "tidewall";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "tidewall";
    return std::filesystem::temp_directory_path() / "tidewall";
}

} // namespace

const std::filesystem::path& Application::DataPath()
{
    AppState& state = State();
    // Setting an empty path therefore brings back the search on the next call. The returned
    // reference follows later SetDataPath calls; copy it to keep the old value.
    if (state.dataPath.empty()) state.dataPath = FindAssets();
    return state.dataPath;
}

void Application::SetDataPath(std::filesystem::path path)
{
    State().dataPath = std::move(path);
}

const std::filesystem::path& Application::PersistentDataPath()
{
    AppState& state = State();
    if (state.persistentPath.empty()) state.persistentPath = DefaultPersistentPath();
    std::error_code error;
    // Runs on every call, so a folder deleted meanwhile is made again. Failure is ignored here;
    // PreparePersistentDataPath is the call that reports it.
    std::filesystem::create_directories(state.persistentPath, error);
    return state.persistentPath;
}

void Application::SetPersistentDataPath(std::filesystem::path path)
{
    State().persistentPath = std::move(path);
}

bool Application::PreparePersistentDataPath(std::string& error)
{
    AppState& state = State();
    if (state.persistentPath.empty()) state.persistentPath = DefaultPersistentPath();
    const std::filesystem::path& folder = state.persistentPath;
    std::error_code code;
    // Tested separately so that a file in the folder's place gets its own message.
    if (std::filesystem::exists(folder, code) && !std::filesystem::is_directory(folder, code)) {
        error = "the data folder " + folder.string() + " is not a folder";
        return false;
    }
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = "the data folder " + folder.string() + " cannot be created: " + code.message();
        return false;
    }
    // mkstemp replaces the X characters in place, so it needs a writable string, and it creates a
    // new file that cannot overwrite an existing one. Actually creating a file also catches cases
    // such as a read-only file system.
    std::string probe = (folder / ".tidewall-write-check-XXXXXX").string();
    int descriptor = ::mkstemp(probe.data());
    if (descriptor < 0) {
        error = "the data folder " + folder.string() + " cannot be written: " + std::strerror(errno);
        return false;
    }
    ::close(descriptor);
    ::unlink(probe.c_str());
    return true;
}

bool Application::IsDevelopmentBuild()
{
    return State().developmentBuild;
}

void Application::SetDevelopmentBuild(bool development)
{
    State().developmentBuild = development;
}

std::filesystem::path Application::ExecutableFolder()
{
    std::error_code error;
    // The kernel's link to the running binary, which does not depend on the working directory or
    // on how the program was started.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

std::string Application::Version()
{
    return "0.1.0";
}
void Application::Quit()
{
    State().quit = true;
}
bool Application::IsQuitRequested()
{
    return State().quit;
}
void Application::ResetQuit()
{
    State().quit = false;
}
bool Application::IsHeadless()
{
    return State().headless;
}
void Application::SetHeadless(bool headless)
{
    State().headless = headless;
}
bool Application::IsMobilePlatform()
{
    return State().mobile;
}
void Application::SetMobilePlatform(bool mobile)
{
    State().mobile = mobile;
}
bool Application::IsPaused()
{
    return State().paused;
}
void Application::SetPaused(bool paused)
{
    State().paused = paused;
}

} // namespace Engine
