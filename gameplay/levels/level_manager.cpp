/*
 * Chooses which level to play, has the generators build it and keeps the player's progress. Two
 * counters are saved: the level index, which wraps back to the first main level, and the last
 * opened index, which unlocking only raises. _currentLevelIndex is the position being played and
 * can lie behind the saved one when the player steps back. The load and restart calls all end in
 * Generate, which needs a created manager.
 */
#include "gameplay/levels/level_manager.h"

#include "engine/log.h"
#include "engine/render/light.h"
#include "engine/world.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/levels/level_generator.h"
#include "gameplay/levels/levels_config.h"
#include "services/analytics/variable_tracker.h"
#include "services/save/save_manager.h"
#include "services/visuals/visual_manager.h"

#include <stdexcept>

namespace Keelhart::Core::Runtime::Levels {

using ::Keelhart::Modules::Saving::Runtime::SaveManager;

Configuration::LevelsConfig& LevelManager::Config()
{
    return *Configuration::LevelsConfig::Instance();
}

int LevelManager::GetLevelIndex()
{
    // Read from the save once and cached; SetLevelIndex keeps the cache current.
    if (!_levelIndex) _levelIndex = SaveManager::LoadCounter(LevelIndexKey, 0);
    return *_levelIndex;
}

void LevelManager::SetLevelIndex(int value)
{
    // A refused value changes nothing and sends no event. The cache is set before the event, so
    // listeners that call GetLevelIndex get the new value.
    if (!SaveManager::CheckCount(LevelIndexKey, value)) return;
    _levelIndex = value;
    LevelIndexChanged.Invoke(value);
    SaveManager::Save(LevelIndexKey, value);
}

int LevelManager::GetLastOpenedLevelIndex()
{
    return SaveManager::LoadCounter(RealLevelIndexKey, 0);
}

void LevelManager::SetLastOpenedLevelIndex(int value)
{
    SaveManager::SaveCounter(RealLevelIndexKey, value);
}

// Tutorials play once, then the main levels repeat. With 2 tutorials and 3 main levels, position 1
// is Tutorial[1] and position 6 is Main[(6 - 2) % 3] = Main[1]. Callers must rule out negative
// positions first.
Data::LevelDataBase* LevelManager::LevelAt(int position)
{
    Configuration::LevelsConfig& config = Config();
    int tutorials = static_cast<int>(config.Tutorial.size());
    int mains = static_cast<int>(config.Main.size());
    if (position < tutorials) return config.Tutorial[static_cast<size_t>(position)].Get();
    if (mains == 0)
        throw std::out_of_range("There is no level at position " + std::to_string(position) +
                                ": LevelsConfig holds no main level.");
    // (p - T) is never negative here, so the remainder is already in 0 … M - 1.
    return config.Main[static_cast<size_t>((position - tutorials) % mains)].Get();
}

Data::LevelDataBase* LevelManager::LastLevelTemplate()
{
    int position = GetLevelIndex();
    if (position < 0) {
        ::Engine::Log::Warning("The saved level index " + std::to_string(position) +
                               " is below 0; the first level is played.");
        position = 0;
    }
    return LevelAt(position);
}

Data::LevelDataBase* LevelManager::PreviewLevelTemplate(int levelIndex)
{
    int position = levelIndex - 1;
    if (position < 0) throw std::domain_error("There is no level before position " + std::to_string(levelIndex) + ".");
    return LevelAt(position);
}

Data::LevelDataBase* LevelManager::NextLevelTemplate(int levelIndex)
{
    int position = levelIndex + 1;
    if (position < 0) throw std::domain_error("There is no level at position " + std::to_string(position) + ".");
    return LevelAt(position);
}

void LevelManager::Generate(Data::LevelDataBase* level)
{
    LevelManager& manager = *_instance;
    // Walk a copy: a generator may touch the manager's list while it builds.
    std::vector<::Engine::Ref<Generation::Abstract::LevelGeneratorBase>> generators = manager.Generators;
    // All generators clean up before the first one builds; the first run skips this since nothing
    // has been built yet. If a generator throws, LevelLoaded is not sent and _currentLevelData
    // keeps its old value.
    if (!_isFirstInit)
        for (const auto& generator : generators)
            generator->CleanUp();
    for (const auto& generator : generators)
        generator->Generate(level);
    LevelLoaded.Invoke();
    _currentLevelData = ::Engine::Ref<Data::LevelDataBase>(level);
    _isFirstInit = false;
}

void LevelManager::Restart()
{
    _currentLevelIndex = GetLastOpenedLevelIndex();
    Generate(LastLevelTemplate());
}

void LevelManager::UnlockNextLevel()
{
    SetLevelIndex(GetLevelIndex() + 1);
    SetLastOpenedLevelIndex(GetLastOpenedLevelIndex() + 1);
    Configuration::LevelsConfig& config = Config();
    int tutorials = static_cast<int>(config.Tutorial.size());
    // With 2 tutorials and 3 main levels, unlocking from 4 gives 5, and 5 - 2 >= 3 sends the level
    // index back to 2. The last opened index stays at 5, and LevelAt maps both 2 and 5 to Main[0],
    // so the two counters still name the same level.
    if (GetLevelIndex() - tutorials >= static_cast<int>(config.Main.size())) SetLevelIndex(tutorials);
}

void LevelManager::LoadNextLevel()
{
    // Looked up before the index moves, so a throw leaves _currentLevelIndex unchanged. The saved
    // counters are not touched.
    Data::LevelDataBase* level = NextLevelTemplate(_currentLevelIndex);
    ++_currentLevelIndex;
    Generate(level);
}

void LevelManager::LoadPreviewLevel()
{
    // At index 0 this throws before anything is changed or torn down.
    Data::LevelDataBase* level = PreviewLevelTemplate(_currentLevelIndex);
    --_currentLevelIndex;
    Generate(level);
}

void LevelManager::NextLevel()
{
    // A player who stepped back only moves forward through levels already opened: at 3 with 5 last
    // opened, this loads 4 and unlocks nothing. Progress is raised only from the last opened
    // level.
    if (_currentLevelIndex != GetLastOpenedLevelIndex()) {
        LoadNextLevel();
        return;
    }
    UnlockNextLevel();
    Restart();
}

bool LevelManager::IsTutorialLevelIndex(int index)
{
    const auto& tutorials = Config().Tutorial;
    // The index alone is not enough: the level built last must also be the asset at that tutorial
    // position.
    return index >= 0 && index < static_cast<int>(tutorials.size()) &&
           _currentLevelData.Get() == tutorials[static_cast<size_t>(index)].Get();
}

void LevelManager::ResetForTests()
{
    // This state is static and outlives a manager object, so each piece has to be put back by
    // hand, listeners included.
    _instance.Reset();
    _isFirstInit = true;
    _levelIndex.reset();
    _currentLevelData.Reset();
    _currentLevelIndex = 0;
    LevelLoaded.Clear();
    LevelIndexChanged.Clear();
}

void LevelManager::OnCreated()
{
    // The static calls work through this reference; a manager created later replaces it.
    _instance = ::Engine::Ref<LevelManager>(this);
}

void LevelManager::OnEnabled()
{
    ::Keelhart::Meta::Runtime::Analytics::VariableTracker::StartTrack(PASSED_LEVELS_KEY, GetLevelIndex(),
                                                                      LevelIndexChanged);
}

void LevelManager::OnDisabled()
{
    ::Keelhart::Meta::Runtime::Analytics::VariableTracker::EndTrack(PASSED_LEVELS_KEY);
}

void LevelManager::Bind(::Engine::TypeBuilder<LevelManager>& type)
{
    type.Field("Generators", &LevelManager::Generators);
}

} // namespace Keelhart::Core::Runtime::Levels
