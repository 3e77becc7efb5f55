// event_base.h: a landing event: after a random delay a carrier comes in with enemies standing on
// it, and they jump one by one onto landing points.
//
// - A run: wait DelayMinSeconds … DelayMaxSeconds − 1 whole seconds (scaled); unless cancelled,
//   bring the carrier in (Appear), place EnemiesCount enemies on it (OnEventEnemiesSpawned); when
//   the carrier is in place (Landing) the enemies jump, LandingInterval apart, never twice in a row
//   to the same point; then Disappear and OnEventEnded.
// - A carried enemy jumps only while it is still this carrier's: alive and still on the carrier
//   (one that died, or went back to its pool and was handed out again, is skipped without a wait).
// - An event whose landing points do not serve its carrier (see MinLandingPoints) is refused when
//   it is created: an error names it, and it never runs.
// Sections: EventBase, RaftEvent, CopterEvent
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/tween/tween.h"
#include "engine/types/type_registry.h"
#include "gameplay/enemies/events/event_settings.h"

#include <functional>
#include <vector>

namespace Keelhart::Tidewall::Runtime::Enemies::Enemy {
class EnemyHandler;
}
namespace Keelhart::Tidewall::Runtime::VirtualCameras {
class VirtualCamerasContainer;
}

namespace Keelhart::Tidewall::Runtime::Enemies::Events {

using Enemy::EnemyHandler;

class EventBase : public ::Engine::Behaviour {
    ENG_OBJECT(EventBase, ::Engine::Behaviour)
public:
    ::Engine::Delegate<const std::vector<EnemyHandler*>&> OnEventEnemiesSpawned;
    ::Engine::Delegate<EnemyHandler&> OnEventEnemyArrived;
    ::Engine::Delegate<> OnEventEnemiesStartLanding;
    ::Engine::Delegate<> OnEventEnded;

    void StartSpawn();
    /// Sets the cancel flag: a run still waiting ends without a carrier.
    void StopSpawn() { _isCanceled = true; }
    void Landing();

    bool IsInProgress() const { return _isInProgress; }
    bool IsValid() const { return _isValid; }
    /// The current load still on the carrier.
    std::vector<EnemyHandler*> GetEnemies() const;

    static void Bind(::Engine::TypeBuilder<EventBase>& type);

protected:
    virtual ::Engine::Transform& Parent() const = 0;
    virtual ::Engine::Quaternion Rotation() const = 0;
    virtual const std::vector<::Engine::Ref<::Engine::Transform>>& ActualLandingPoints() const = 0;
    virtual float LandingInterval() const = 0;
    virtual void Appear(std::function<void()> landingAction) = 0;
    virtual void Disappear() {}
    /// The fewest landing points the carrier can work with.
    virtual int MinLandingPoints() const { return 1; }

    void OnCreated() override;

    ::Engine::Ref<Settings::EventSettingsBase> _eventSettings;
    std::vector<::Engine::Ref<::Engine::Transform>> _landingPoints;

private:
    ::Engine::Routine Run();
    ::Engine::Routine LandingRoutine();
    int NextLandingPoint(int previous) const;
    struct Carried {
        ::Engine::Ref<EnemyHandler> enemy;
        unsigned handOut = 0;
    };
    /// The enemy while it is still this carrier's: the same hand-out, alive, on the carrier.
    EnemyHandler* StillCarried(const Carried& carried) const;

    ::Engine::Ref<::Engine::Transform> _spawnPointMin;
    ::Engine::Ref<::Engine::Transform> _spawnPointMax;
    bool _isCanceled = false;
    bool _isInProgress = false;
    bool _isWaiting = false;
    bool _isValid = true;
    std::vector<Carried> _enemies;
};

class RaftEvent final : public EventBase {
    ENG_OBJECT(RaftEvent, EventBase)
public:
    struct PathPoints {
        ::Engine::Ref<::Engine::Transform> _start;
        ::Engine::Ref<::Engine::Transform> _landing;
        ::Engine::Ref<::Engine::Transform> _end;
        static void Bind(::Engine::TypeBuilder<PathPoints>& type);
    };

    void SetRandomSide();
    bool IsLeftSide() const { return _isLeftSide; }
    const std::vector<::Engine::Ref<::Engine::Transform>>& LeftLandingPoints() const { return _leftLandingPoints; }
    const std::vector<::Engine::Ref<::Engine::Transform>>& RightLandingPoints() const { return _rightLandingPoints; }

    static void Bind(::Engine::TypeBuilder<RaftEvent>& type);

protected:
    ::Engine::Transform& Parent() const override { return *_raftTransform; }
    ::Engine::Quaternion Rotation() const override;
    const std::vector<::Engine::Ref<::Engine::Transform>>& ActualLandingPoints() const override
    {
        return _isLeftSide ? _leftLandingPoints : _rightLandingPoints;
    }
    float LandingInterval() const override;
    void Appear(std::function<void()> landingAction) override;
    void Disappear() override;
    /// One per side.
    int MinLandingPoints() const override { return 2; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    const PathPoints& Path() const { return _isLeftSide ? _leftPath : _rightPath; }
    void EnableRaftCamera(bool isEnable);

    ::Engine::Ref<::Engine::Transform> _raftTransform;
    PathPoints _leftPath;
    PathPoints _rightPath;
    ::Engine::Ref<VirtualCameras::VirtualCamerasContainer> _virtualCameras;
    ::Engine::Ref<Settings::RaftEventSettings> _settings;
    bool _isLeftSide = false;
    std::vector<::Engine::Ref<::Engine::Transform>> _leftLandingPoints;
    std::vector<::Engine::Ref<::Engine::Transform>> _rightLandingPoints;
    ::Engine::Tween _appearTween;
    ::Engine::Tween _disappearTween;
};

class CopterEvent final : public EventBase {
    ENG_OBJECT(CopterEvent, EventBase)
public:
    float StartLandingDelay() const { return _startLandingDelay; }
    static void Bind(::Engine::TypeBuilder<CopterEvent>& type);

protected:
    ::Engine::Transform& Parent() const override { return *_copterTransform; }
    ::Engine::Quaternion Rotation() const override;
    const std::vector<::Engine::Ref<::Engine::Transform>>& ActualLandingPoints() const override
    {
        return _landingPoints;
    }
    float LandingInterval() const override { return _landingInterval; }
    void Appear(std::function<void()> landingAction) override;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    ::Engine::Routine DelayedLanding(std::function<void()> landingAction);

    ::Engine::Ref<::Engine::Transform> _copterTransform;
    ::Engine::Ref<::Engine::Transform> _startPoint;
    ::Engine::Ref<::Engine::Transform> _endPoint;
    ::Engine::Ref<Settings::CopterEventSettings> _settings;
    float _startLandingDelay = 0.0f;
    float _landingInterval = 0.0f;
    ::Engine::Tween _flyTween;
    ::Engine::RoutineHandle _landingDelayRoutine;
};

} // namespace Keelhart::Tidewall::Runtime::Enemies::Events
