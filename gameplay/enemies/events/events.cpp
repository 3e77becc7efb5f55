/*
 * Runs landing events from the first wait to the carrier's leaving and chains them one after
 * another. EventsHandler picks a valid event and starts it; Run waits, lets the derived class
 * bring its carrier in through Appear, and loads it with pooled enemies. Appear receives a
 * callback that leads to LandingRoutine, which sends the load down and raises OnEventEnded, from
 * which the handler starts the next event. The cancelled, waiting and in-progress flags decide
 * what a start or stop does at each stage. InitEvents has to come before StartSpawn, or the
 * handler does not pass on what the events raise.
 */
#include "engine/log.h"
#include "engine/random.h"
#include "engine/text.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_registry.h"
#include "gameplay/cameras/virtual_camera_handler.h"
#include "gameplay/enemies/enemy_handler.h"
#include "gameplay/enemies/events/event_base.h"
#include "gameplay/enemies/events/events_handler.h"
#include "gameplay/pools/providers/enemy_pool_provider.h"
#include "gameplay/waves/wave_config.h"

#include <algorithm>

namespace Keelhart::Tidewall::Runtime::Enemies::Events {

using ::Keelhart::Tidewall::Runtime::Configurations::WaveConfig;

namespace Settings {

void EventSettingsBase::Bind(::Engine::TypeBuilder<EventSettingsBase>& type)
{
    type.Field("_delayMinSeconds", &EventSettingsBase::_delayMinSeconds)
        .Field("_delayMaxSeconds", &EventSettingsBase::_delayMaxSeconds)
        .Field("_enemiesCount", &EventSettingsBase::_enemiesCount);
}

void RaftEventSettings::Bind(::Engine::TypeBuilder<RaftEventSettings>& type)
{
    type.Field("_appearDuration", &RaftEventSettings::_appearDuration)
        .Field("_disappearDuration", &RaftEventSettings::_disappearDuration)
        .Field("_landingEnemiesIntervalSeconds", &RaftEventSettings::_landingEnemiesIntervalSeconds);
}

void CopterEventSettings::Bind(::Engine::TypeBuilder<CopterEventSettings>& type)
{
    type.Field("_flyDuration", &CopterEventSettings::_flyDuration)
        .Field("_landingDuration", &CopterEventSettings::_landingDuration);
}

} // namespace Settings

// EventBase

void EventBase::OnCreated()
{
    int count = static_cast<int>(std::count_if(_landingPoints.begin(), _landingPoints.end(),
                                               [](const auto& point) { return static_cast<bool>(point); }));
    // The count must also equal the full size, because LandingRoutine dereferences whichever point
    // is drawn, and one unset entry would be enough to break it.
    if (count < MinLandingPoints() || count != static_cast<int>(_landingPoints.size()) || !_eventSettings ||
        !_spawnPointMin || !_spawnPointMax) {
        _isValid = false;
        ::Engine::Log::Error(::Engine::Text::Format(
            "The landing event '{0}' ({1}) needs its settings, both spawn corners and at least {2} landing "
            "points, all set; it has {3} of {4} set. The event is refused and never runs.",
            GetSceneObject().GetName(), std::string(GetTypeName()), MinLandingPoints(), count,
            static_cast<int>(_landingPoints.size())));
    }
}

void EventBase::StartSpawn()
{
    if (!_isValid || _isInProgress) return;
    // Cleared before the waiting check, so a stop followed by a start within the same wait revives
    // the pending run instead of adding a second one.
    _isCanceled = false;
    if (_isWaiting) return; // the waiting run goes on
    StartRoutine(Run());
}

::Engine::Routine EventBase::Run()
{
    _isWaiting = true;
    int delay = ::Engine::Random::Range(_eventSettings->DelayMinSeconds(), _eventSettings->DelayMaxSeconds());
    co_await ::Engine::WaitSeconds(static_cast<float>(delay));
    _isWaiting = false;
    // The flag is read just here: a stop that comes after the carrier has set off does not end the
    // run.
    if (_isCanceled) co_return;

    _isInProgress = true;
    ::Engine::Ref<EventBase> self(this);
    // Appear has to precede the loading, because a raft picks its side there and Rotation() below
    // depends on that side. The callback holds a Ref, so it can tell when the event is gone.
    Appear([self] {
        if (self) self->Landing();
    });

    ::Engine::Vector3 min = _spawnPointMin->GetPosition();
    ::Engine::Vector3 max = _spawnPointMax->GetPosition();
    auto& pool = *WaveConfig::Instance()->EnemyPoolProvider();
    _enemies.clear();
    std::vector<EnemyHandler*> placed;
    for (int i = 0; i < _eventSettings->EnemiesCount(); ++i) {
        ::Engine::Vector3 position{::Engine::Random::Range(min.x, max.x), min.y, ::Engine::Random::Range(min.z, max.z)};
        EnemyHandler& enemy = pool.GetAndShow(position, Rotation(), Parent());
        // The pool reuses handlers, so the reference alone does not identify the load; the
        // hand-out number tells this use of the enemy from a later one.
        _enemies.push_back({::Engine::Ref<EnemyHandler>(&enemy), enemy.GetHandOuts()});
        placed.push_back(&enemy);
    }
    if (OnEventEnemiesSpawned) OnEventEnemiesSpawned(placed);
}

void EventBase::Landing()
{
    StartRoutine(LandingRoutine());
}

EnemyHandler* EventBase::StillCarried(const Carried& carried) const
{
    EnemyHandler* enemy = carried.enemy.Get();
    if (enemy == nullptr || !enemy->IsInPlay() || enemy->GetHandOuts() != carried.handOut || !enemy->IsAlive())
        return nullptr;
    // An enemy moved to another parent, as the wave's EventEnemyArrived does, has left the load
    // even though it is alive.
    return enemy->GetTransform().GetParent() == &Parent() ? enemy : nullptr;
}

std::vector<EnemyHandler*> EventBase::GetEnemies() const
{
    std::vector<EnemyHandler*> load;
    for (const Carried& carried : _enemies)
        if (EnemyHandler* enemy = StillCarried(carried)) load.push_back(enemy);
    return load;
}

::Engine::Routine EventBase::LandingRoutine()
{
    if (OnEventEnemiesStartLanding) OnEventEnemiesStartLanding();
    int previous = -1;
    // The loop is suspended between jumps, so it walks a copy that changes to _enemies cannot
    // disturb. Each entry is checked again when its turn comes.
    std::vector<Carried> load = _enemies;
    for (const Carried& carried : load) {
        EnemyHandler* enemy = StillCarried(carried);
        if (enemy == nullptr) continue;
        // Raised before the jump, while the enemy is still a child of the carrier.
        if (OnEventEnemyArrived) OnEventEnemyArrived(*enemy);
        previous = NextLandingPoint(previous);
        enemy->Landing(*ActualLandingPoints()[static_cast<size_t>(previous)]);
        co_await ::Engine::WaitSeconds(LandingInterval());
    }
    Disappear();
    // Lowered before OnEventEnded is raised: the handler may pick this same event again, and
    // StartSpawn refuses one that is in progress.
    _isInProgress = false;
    // Called through a copy, because EventsHandler::StartSpawn assigns OnEventEnded anew, perhaps
    // on this very event, while the call is still running.
    if (auto ended = OnEventEnded) ended();
}

// Draws again until the index differs from the previous one: with 3 points and previous 1, the
// result is 0 or 2. A single point is used every time, and the starting value -1 rules nothing
// out.
int EventBase::NextLandingPoint(int previous) const
{
    int count = static_cast<int>(ActualLandingPoints().size());
    int index = ::Engine::Random::Range(0, count);
    while (count >= 2 && index == previous)
        index = ::Engine::Random::Range(0, count);
    return index;
}

void EventBase::Bind(::Engine::TypeBuilder<EventBase>& type)
{
    type.Field("_eventSettings", &EventBase::_eventSettings)
        .Field("_spawnPointMin", &EventBase::_spawnPointMin)
        .Field("_spawnPointMax", &EventBase::_spawnPointMax)
        .Field("_landingPoints", &EventBase::_landingPoints);
}

// RaftEvent

void RaftEvent::PathPoints::Bind(::Engine::TypeBuilder<PathPoints>& type)
{
    type.Field("_start", &PathPoints::_start).Field("_landing", &PathPoints::_landing).Field("_end", &PathPoints::_end);
}

void RaftEvent::OnCreated()
{
    _settings = _eventSettings.As<Settings::RaftEventSettings>();
    // The authored list holds the left side's points first, then the right's. An odd one goes
    // right: 5 points give 2 left and 3 right. A single point would leave the left side empty,
    // hence the minimum of 2.
    size_t half = _landingPoints.size() / 2;
    _leftLandingPoints.assign(_landingPoints.begin(), _landingPoints.begin() + static_cast<std::ptrdiff_t>(half));
    _rightLandingPoints.assign(_landingPoints.begin() + static_cast<std::ptrdiff_t>(half), _landingPoints.end());
    if (_virtualCameras && _virtualCameras->Raft()) _virtualCameras->Raft()->SetLookAt(_raftTransform.Get());
    if (!_settings && _eventSettings)
        ::Engine::Log::Error("The raft event '" + GetSceneObject().GetName() + "' needs raft settings.");
    EventBase::OnCreated();
    if (!_settings || !_raftTransform) StopSpawn();
}

void RaftEvent::OnDestroyed()
{
    // Stops both moves, so that neither drives the raft on after the event is gone.
    _appearTween.Kill();
    _disappearTween.Kill();
}

void RaftEvent::SetRandomSide()
{
    // The upper end is exclusive, so the draw is 0 or 1 and the sides are equally likely.
    _isLeftSide = ::Engine::Random::Range(0, 2) == 0;
}

::Engine::Quaternion RaftEvent::Rotation() const
{
    return ::Engine::Quat::Euler(0.0f, _isLeftSide ? 90.0f : -90.0f, 0.0f);
}

float RaftEvent::LandingInterval() const
{
    return _settings->LandingEnemiesIntervalSeconds();
}

void RaftEvent::EnableRaftCamera(bool isEnable)
{
    if (_virtualCameras && _virtualCameras->Raft()) _virtualCameras->Raft()->SetEnabled(isEnable);
}

void RaftEvent::Appear(std::function<void()> landingAction)
{
    // The side comes first: the path here, the load's rotation and the landing points all follow
    // from it, and it must stay the same until Disappear.
    SetRandomSide();
    const PathPoints& path = Path();
    // The raft may still be leaving from its last run, since nobody waits for that move; left
    // alive, it would pull against the new one.
    _disappearTween.Kill();
    _appearTween.Kill();
    _raftTransform->SetPosition(path._start->GetPosition());
    ::Engine::Ref<RaftEvent> self(this);
    // The jumps begin on arrival, and the raft camera, switched on below for the approach, goes
    // off at the same moment.
    _appearTween = ::Engine::Tweens::Move(*_raftTransform, path._landing->GetPosition(), _settings->AppearDuration())
                       .OnComplete([self, landingAction] {
                           if (!self) return;
                           landingAction();
                           self->EnableRaftCamera(false);
                       });
    EnableRaftCamera(true);
}

void RaftEvent::Disappear()
{
    // LandingRoutine does not wait for this move, so the event counts as ended while the raft is
    // still on its way out.
    _disappearTween =
        ::Engine::Tweens::Move(*_raftTransform, Path()._end->GetPosition(), _settings->DisappearDuration());
}

// The left and right landing points are not registered, because OnCreated derives them from the
// base list.
void RaftEvent::Bind(::Engine::TypeBuilder<RaftEvent>& type)
{
    type.Field("_raftTransform", &RaftEvent::_raftTransform)
        .Field("_leftPath", &RaftEvent::_leftPath)
        .Field("_rightPath", &RaftEvent::_rightPath)
        .Field("_virtualCameras", &RaftEvent::_virtualCameras);
}

// CopterEvent

void CopterEvent::OnCreated()
{
    _settings = _eventSettings.As<Settings::CopterEventSettings>();
    if (_settings) {
        // Centres the landing in the flight: 10 seconds of flight and 4 of landing start the jumps
        // at 5 - 2 = 3 seconds and leave 3 seconds after them.
        _startLandingDelay = _settings->FlyDuration() * 0.5f - _settings->LandingDuration() * 0.5f;
        int count = _settings->EnemiesCount();
        // An empty load would divide by zero, so it gets an interval of 0. Otherwise 4 seconds for
        // 8 enemies is 0.5 seconds each.
        _landingInterval = count > 0 ? _settings->LandingDuration() / static_cast<float>(count) : 0.0f;
    } else if (_eventSettings) {
        ::Engine::Log::Error("The helicopter event '" + GetSceneObject().GetName() + "' needs helicopter settings.");
    }
    EventBase::OnCreated();
}

void CopterEvent::OnDestroyed()
{
    _flyTween.Kill();
}

::Engine::Quaternion CopterEvent::Rotation() const
{
    return ::Engine::Quat::Euler(0.0f, 180.0f, 0.0f);
}

void CopterEvent::Appear(std::function<void()> landingAction)
{
    _flyTween.Kill();
    _copterTransform->SetPosition(_startPoint->GetPosition());
    // At constant speed half the time is half the way, so a landing centred in time is also
    // centred on the path. The same move carries the helicopter off, which is why it has no
    // Disappear of its own.
    _flyTween = ::Engine::Tweens::Move(*_copterTransform, _endPoint->GetPosition(), _settings->FlyDuration())
                    .SetEase(::Engine::Ease::Linear);
    // A delay left from an earlier run would call its landing action as well and start a second
    // landing.
    StopRoutine(_landingDelayRoutine);
    _landingDelayRoutine = StartRoutine(DelayedLanding(std::move(landingAction)));
}

::Engine::Routine CopterEvent::DelayedLanding(std::function<void()> landingAction)
{
    co_await ::Engine::WaitSeconds(_startLandingDelay);
    landingAction();
}

void CopterEvent::Bind(::Engine::TypeBuilder<CopterEvent>& type)
{
    type.Field("_copterTransform", &CopterEvent::_copterTransform)
        .Field("_startPoint", &CopterEvent::_startPoint)
        .Field("_endPoint", &CopterEvent::_endPoint);
}

// EventsHandler

void EventsHandler::InitEvents()
{
    for (const auto& event : _events) {
        if (!event) continue;
        // Assigned, not added, so calling InitEvents again does not double the signals.
        event->OnEventEnemiesSpawned =
            ::Engine::Delegate<const std::vector<EnemyHandler*>&>(this, &EventsHandler::EnemiesSpawned);
        event->OnEventEnemiesStartLanding = ::Engine::Delegate<>(this, &EventsHandler::EnemiesStartLanding);
        event->OnEventEnemyArrived = ::Engine::Delegate<EnemyHandler&>(this, &EventsHandler::EnemyArrived);
    }
}

void EventsHandler::StartSpawn()
{
    // Refused events and empty slots are dropped before the draw, so they take no share of the
    // chance. With none left, the chain does not start.
    std::vector<EventBase*> valid;
    for (const auto& event : _events)
        if (event && event->IsValid()) valid.push_back(event.Get());
    if (valid.empty()) return;
    EventBase& event = *valid[static_cast<size_t>(::Engine::Random::Range(0, static_cast<int>(valid.size())))];
    _currentEvent = ::Engine::Ref<EventBase>(&event);
    event.StartSpawn();
    // Set even if the event was already in progress and ignored the start, so the chain goes on
    // once that run ends.
    event.OnEventEnded = ::Engine::Delegate<>(this, &EventsHandler::StartSpawn);
}

void EventsHandler::StopSpawning()
{
    if (!_currentEvent) return;
    _currentEvent->StopSpawn();
    // A run past its wait still finishes its landing; without this it would then start another
    // event.
    _currentEvent->OnEventEnded = {};
}

void EventsHandler::Bind(::Engine::TypeBuilder<EventsHandler>& type)
{
    type.Field("_events", &EventsHandler::_events);
}

} // namespace Keelhart::Tidewall::Runtime::Enemies::Events

namespace Keelhart::Tidewall::Runtime::VirtualCameras {

void VirtualCameraHandler::Bind(::Engine::TypeBuilder<VirtualCameraHandler>& type)
{
    type.Field("_main", &VirtualCameraHandler::_main)
        .Field("_raft", &VirtualCameraHandler::_raft)
        .Field("_virtualCamerasContainer", &VirtualCameraHandler::_virtualCamerasContainer);
}

} // namespace Keelhart::Tidewall::Runtime::VirtualCameras
