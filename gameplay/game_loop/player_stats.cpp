/*
 * Reads and writes the saved counters and settings of the game loop through SaveManager, with no
 * copy kept in memory. Plays, wins and the displayed level number are doubles stored as text and
 * share one pair of helpers; the attempt count and skin are stored as ints.
 */
#include "gameplay/game_loop/player_stats.h"

#include "engine/log.h"
#include "engine/text.h"
#include "gameplay/levels/level_manager.h"
#include "services/save/save_manager.h"

using Keelhart::Modules::Saving::Runtime::SaveManager;

double GlobalParameters::LoadNumberText(const char* key, const char* fallback)
{
    std::string text = SaveManager::Load(key, fallback);
    double value = 0.0;
    // The fallback text is parsed like a saved one, so it must be a number itself.
    if (Engine::Text::TryParseDouble(text, value)) return value;
    Engine::Log::Warning(std::string("The saved value of '") + key + "' is not a number ('" + text +
                         "'); it counts as 0.");
    return 0.0;
}

void GlobalParameters::SaveNumberText(const char* key, double value)
{
    SaveManager::Save(key, Engine::Text::ToString(value));
}

std::string GlobalParameters::AttemptCountKey()
{
    // With level index 4 the key is ATTEMPT_COUNT_4. It is built anew on each call, so a get and a
    // set hit the same counter only while the index stays the same.
    return Engine::Text::Format("ATTEMPT_COUNT_{0}",
                                Keelhart::Core::Runtime::Levels::LevelManager::GetCurrentLevelIndex());
}

int GlobalParameters::GetAttemptCount()
{
    return SaveManager::LoadCounter(AttemptCountKey(), 0);
}
void GlobalParameters::SetAttemptCount(int value)
{
    SaveManager::SaveCounter(AttemptCountKey(), value);
}
int GlobalParameters::GetSkinID()
{
    return SaveManager::Load(SkinIdKey, 0);
}
void GlobalParameters::SetSkinID(int value)
{
    SaveManager::Save(SkinIdKey, value);
}
double GlobalParameters::GetDoubleLevelNumber()
{
    // A missing key gives level 1, but a saved text that is not a number gives 0, since the
    // fallback covers only the missing case.
    return LoadNumberText(LevelNumberKey, "1");
}
void GlobalParameters::SetDoubleLevelNumber(double value)
{
    SaveNumberText(LevelNumberKey, value);
}

namespace Core::Player {

double PlayerStats::GetPlaysCount()
{
    return GlobalParameters::LoadNumberText(PlaysCountKey, "0");
}
void PlayerStats::SetPlaysCount(double value)
{
    GlobalParameters::SaveNumberText(PlaysCountKey, value);
}
double PlayerStats::GetWinsCount()
{
    return GlobalParameters::LoadNumberText(WinsCountKey, "0");
}
void PlayerStats::SetWinsCount(double value)
{
    GlobalParameters::SaveNumberText(WinsCountKey, value);
}

} // namespace Core::Player
