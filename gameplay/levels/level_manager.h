// level_manager.h: which level is played, and rebuilding it from its asset.
//
//   LevelManager::Restart();          // rebuild the level at "LevelIndex"
//   LevelManager::UnlockNextLevel();  // advance "LevelIndex" (wrapping to the first main level)
//                                     // and "RealLevelIndex" (never wraps)
//
// Positions run through LevelsConfig's lists: 0 … T-1 are the tutorials, T and on the main levels
// in a loop (position p is Main[(p - T) mod M]).
//
// - Generate(level): on every build but the process's first, CleanUp on each generator in list
//   order; then Generate on each; then LevelLoaded; only then CurrentLevelData = level. So
//   LevelLoaded listeners still see the previous level's data.
// - The state is process-wide (statics); the scene's manager component is the last one created and
//   carries the generator list. It tracks the statistic "Level Passed" while enabled.
// - "LevelIndex" is read once and cached (the setter raises LevelIndexChanged, then saves);
//   "RealLevelIndex" is read and written through on every access.
// - Both indexes are counts (SaveManager::LoadCounter): a saved int maximum is refused with a
//   warning and reads as 0, and setting it is refused, so advancing never overflows.
// - A saved "LevelIndex" below 0 plays position 0 (with a warning). Previous/next navigation below
//   position 0 throws std::domain_error; a position past the tutorials with no main level throws
//   std::out_of_range.
// - Main thread only. ResetForTests() restores the state of a fresh process.
// Sections: LevelManager
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/types/type_registry.h"
#include "gameplay/levels/level_generator.h"
#include "gameplay/levels/levels_config.h"

#include <optional>
#include <string>
#include <vector>

namespace Keelhart::Core::Runtime::Levels {

class LevelManager final : public ::Engine::Behaviour {
    ENG_OBJECT(LevelManager, ::Engine::Behaviour)
public:
    static constexpr const char* PASSED_LEVELS_KEY = "Level Passed";
    static constexpr const char* LevelIndexKey = "LevelIndex";
    static constexpr const char* RealLevelIndexKey = "RealLevelIndex";

    /// The scene's generators, called in list order.
    std::vector<::Engine::Ref<Generation::Abstract::LevelGeneratorBase>> Generators;

    static Configuration::LevelsConfig& Config();

    /// Position in the tutorial-then-main sequence ("LevelIndex").
    static int GetLevelIndex();
    static void SetLevelIndex(int value);
    /// Count of levels opened so far ("RealLevelIndex").
    static int GetLastOpenedLevelIndex();
    static void SetLastOpenedLevelIndex(int value);
    /// The asset built last; null before the first build.
    static Data::LevelDataBase* GetCurrentLevelData() { return _currentLevelData.Get(); }
    /// The index of the level being played, counted like "RealLevelIndex".
    static int GetCurrentLevelIndex() { return _currentLevelIndex; }

    /// The asset at position LevelIndex.
    static Data::LevelDataBase* LastLevelTemplate();
    /// The asset at position levelIndex - 1 / + 1.
    static Data::LevelDataBase* PreviewLevelTemplate(int levelIndex);
    static Data::LevelDataBase* NextLevelTemplate(int levelIndex);

    static void Generate(Data::LevelDataBase* level);
    /// CurrentLevelIndex = LastOpenedLevelIndex, then builds LastLevelTemplate.
    static void Restart();
    static void UnlockNextLevel();
    /// Console navigation by CurrentLevelIndex; neither saved index changes.
    static void LoadNextLevel();
    static void LoadPreviewLevel();
    static void NextLevel();
    /// True when index is a tutorial position and CurrentLevelData is that tutorial.
    static bool IsTutorialLevelIndex(int index);

    static inline ::Engine::Event<> LevelLoaded;
    static inline ::Engine::Event<int> LevelIndexChanged;

    /// The manager component created last (absent once destroyed).
    static LevelManager* GetInstance() { return _instance.Get(); }
    static void ResetForTests();

    static void Bind(::Engine::TypeBuilder<LevelManager>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// The asset at a position of the sequence (see the header comment).
    static Data::LevelDataBase* LevelAt(int position);

    static inline ::Engine::Ref<LevelManager> _instance;
    static inline bool _isFirstInit = true;
    static inline std::optional<int> _levelIndex;
    static inline ::Engine::Ref<Data::LevelDataBase> _currentLevelData;
    static inline int _currentLevelIndex = 0;
};

} // namespace Keelhart::Core::Runtime::Levels
