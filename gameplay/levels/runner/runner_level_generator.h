// runner_level_generator.h: runner levels, laid segment by segment along world Z.
//
// - RunnerLevelGenerator builds nothing. LegacyRunnerLevelGenerator places a start segment at the
//   origin and intermediate ones after it, then, while a run is started, streams one segment per
//   frame ahead of the LevelFocusPoint (within _createDistance) and removes the oldest once it is
//   _destroyDistance behind. A finish segment comes once the level's Distance is reached; its
//   origin is raised as MainEnumEvent.SetFinishPoint and no segment is added after it.
// - A missing level asset throws "Data is empty!". A list that has no template where one is needed
//   is logged as an error and nothing more is placed. Without a focus point the frame update waits.
// Sections: level data, LevelFocusPoint, generators
#pragma once

#include "core/singletons/static_instance.h"
#include "gameplay/levels/level_generator.h"
#include "gameplay/levels/runner/level_segments.h"
#include "services/events/dispose.h"

#include <vector>

namespace Keelhart::Core::Runtime::Levels::Data {

class RunnerLevelData final : public LevelDataBase {
    ENG_OBJECT(RunnerLevelData, LevelDataBase)
};

class LegacyRunnerLevelData final : public LevelDataBase {
    ENG_OBJECT(LegacyRunnerLevelData, LevelDataBase)
public:
    float Distance() const { return _distance; }
    const Generation::Segments::LevelSegmentsData& Segments() const { return _segments; }

    float _distance = 50.0f;
    Generation::Segments::LevelSegmentsData _segments;
    static void Bind(::Engine::TypeBuilder<LegacyRunnerLevelData>& type);
};

} // namespace Keelhart::Core::Runtime::Levels::Data

namespace Keelhart::Core::Runtime::Levels::Generation::Runner {

class LevelFocusPoint final
    : public ::Keelhart::Modules::Utils::Singletons::Runtime::Engine::MonoSingleton<LevelFocusPoint> {
    ENG_OBJECT(LevelFocusPoint, ::Keelhart::Modules::Utils::Singletons::Runtime::Engine::MonoSingleton<LevelFocusPoint>)
public:
    static void Bind(::Engine::TypeBuilder<LevelFocusPoint>& type) { BindKeepAlive(type); }
};

class RunnerLevelGenerator final : public Abstract::LevelGenerator<Data::RunnerLevelData> {
    ENG_OBJECT(RunnerLevelGenerator, Abstract::LevelGenerator<Data::RunnerLevelData>)
protected:
    void StartGeneration(Data::RunnerLevelData&) override {}
    void OnCleanUp() override {}
};

class LegacyRunnerLevelGenerator final : public Abstract::LevelGenerator<Data::LegacyRunnerLevelData> {
    ENG_OBJECT(LegacyRunnerLevelGenerator, Abstract::LevelGenerator<Data::LegacyRunnerLevelData>)
public:
    /// Throws "Data is empty!" for a missing asset.
    void Generate(Data::LevelDataBase* data) override;

    ::Engine::Transform* FocusPoint() const;
    void SetFinishPoint(::Engine::Transform* point) { _finishPoint = ::Engine::Ref<::Engine::Transform>(point); }
    void AddFirstSegment();
    Segments::LevelSegmentBase* AddSegment(::Engine::Template& segment, ::Engine::Vector3 position);
    ::Engine::Template* GetNextSegment(int index) const;
    bool NeedContinue(::Engine::Vector3 currentPosition, ::Engine::Vector3 lastPosition) const;
    void TryRemoveOldest();
    void RemoveSegment(Segments::LevelSegmentBase& segment);
    void UpdateInfinity();

    /// The placed segments, oldest first (destroyed ones read null until removed).
    const std::vector<::Engine::Ref<Segments::LevelSegmentBase>>& GetSegmentsInGame() const { return _segmentsInGame; }
    ::Engine::Transform* GetFinishPoint() const { return _finishPoint.Get(); }

    ::Engine::Ref<::Engine::Transform> _parent;
    float _createDistance = 50.0f;
    float _destroyDistance = 50.0f;
    float _step = 10.0f;

    static void Bind(::Engine::TypeBuilder<LegacyRunnerLevelGenerator>& type);

protected:
    void StartGeneration(Data::LegacyRunnerLevelData& levelData) override;
    void OnCleanUp() override;
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    /// Places `segment` (logged and null when there is none) and raises the finish point for a finish.
    Segments::LevelSegmentBase* Place(::Engine::Template* segment, ::Engine::Vector3 position, bool finish,
                                      const char* what);

    std::vector<::Engine::Ref<Segments::LevelSegmentBase>> _segmentsInGame;
    ::Engine::Ref<::Engine::Transform> _finishPoint;
    ::Engine::Ref<Data::LegacyRunnerLevelData> _data;
    Segments::LevelSegmentFactory _factory;
    ::EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
};

} // namespace Keelhart::Core::Runtime::Levels::Generation::Runner
