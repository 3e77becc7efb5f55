// player_stats.h: the small saved statistics of the game loop. Every read goes to the store.
//
//   "PlaysCount", "WinsCount"   PlayerStats: runs prepared and runs won, a number as invariant text
//   "ATTEMPT_COUNT_{0}"         GlobalParameters::AttemptCount, per LevelManager::CurrentLevelIndex (int)
//   "SkinIDG"                   GlobalParameters::SkinID (int)
//   "LEVELNUM"                  GlobalParameters::DoubleLevelNumber, the displayed level number as text
// Texts are written and read without regard to the process locale. A stored text that is not a
// number reads as 0 with a warning naming the key, so a damaged save never stops a start. The
// attempt count is a count (SaveManager::LoadCounter): a saved int maximum reads as 0.
// Sections: PlayerStats, GlobalParameters
#pragma once

#include <string>

namespace Core::Player {

class PlayerStats {
public:
    static constexpr const char* PlaysCountKey = "PlaysCount";
    static constexpr const char* WinsCountKey = "WinsCount";

    static double GetPlaysCount();
    static void SetPlaysCount(double value);
    static double GetWinsCount();
    static void SetWinsCount(double value);
};

} // namespace Core::Player

class GlobalParameters {
public:
    static constexpr const char* SkinIdKey = "SkinIDG";
    static constexpr const char* LevelNumberKey = "LEVELNUM";

    /// "ATTEMPT_COUNT_" + the level index being played.
    static std::string AttemptCountKey();
    static int GetAttemptCount();
    static void SetAttemptCount(int value);
    static int GetSkinID();
    static void SetSkinID(int value);
    static double GetDoubleLevelNumber();
    static void SetDoubleLevelNumber(double value);

    /// A number saved as text under `key` (`fallback` text when missing); 0 with a warning when the
    /// text is not a number.
    static double LoadNumberText(const char* key, const char* fallback);
    static void SaveNumberText(const char* key, double value);
};
