// application.h: process-wide facts: where data lives, the version, quitting.
//
// - DataPath is the installed assets folder (TIDEWALL_ASSETS, else next to the executable, else
//   the source tree's assets/).
// - PersistentDataPath is the user's writable folder: --data-dir, else $XDG_DATA_HOME/tidewall,
//   else ~/.local/share/tidewall. It is created on first use; PreparePersistentDataPath creates it
//   and checks that files can be written there (the runner's start-up check).
// - IsDevelopmentBuild is true in every build but a release build (CMAKE_BUILD_TYPE Release);
//   tests set it to try both. The game never runs inside an editor, so IsEditor is always false.
// - IsPaused is set by the window when it loses focus (as a phone pauses a backgrounded app); the
//   runner stops stepping frames while it is set.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class Application {
public:
    static const std::filesystem::path& DataPath();
    static void SetDataPath(std::filesystem::path path);
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    /// Creates the persistent data folder and writes and removes a file in it; false with `error`
    /// naming the folder when it is a file, cannot be created or cannot be written.
    static bool PreparePersistentDataPath(std::string& error);
    /// Folder of the running executable (empty when unknown).
    static std::filesystem::path ExecutableFolder();

    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);
    static bool IsEditor() { return false; }

    static std::string Version();
    /// Asks the main loop to stop after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    static void ResetQuit();
    static bool IsHeadless();
    static void SetHeadless(bool headless);
    /// Whether the game runs on a phone or tablet (never in this build; tests can pretend).
    static bool IsMobilePlatform();
    static void SetMobilePlatform(bool mobile);
    /// True while the window is in the background; no frames are stepped then.
    static bool IsPaused();
    static void SetPaused(bool paused);
};

} // namespace Engine
