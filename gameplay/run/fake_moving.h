// fake_moving.h: the tank never moves; the road, the track animations, the distance counter and the
// checkpoint flag make the world seem to scroll past it at LevelMovingConfig's LevelSpeed.
//
//   fakeMovingHandler.SetMoving(true);       // every listed part starts moving
//   fakeMovingHandler.ShowCheckPoint(16);    // the flag jumps 16 units ahead of its mark
// - One distance unit is one world unit of scrolling: the counter adds 1 every 1/speed seconds.
// - A counter switched off during a wait still adds its last 1, then stops.
// - Switching the flag off only records it; a flag tween in progress runs on.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/tween/tween.h"
#include "engine/types/type_registry.h"

#include <vector>

namespace Engine {
class Animator;
class Text3D;
class Transform;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime {
class DistanceHolder;
}

namespace Keelhart::Tidewall::Runtime::FakeMoving {

class FakeMovableBase : public ::Engine::Behaviour {
    ENG_OBJECT(FakeMovableBase, ::Engine::Behaviour)
public:
    virtual void SetMoving(bool isEnable) = 0;
    /// LevelMovingConfig's LevelSpeed (2 by default).
    static float Speed();

    static void Bind(::Engine::TypeBuilder<FakeMovableBase>&) {}
};

/// Loops the road one tile length back at Speed, seamlessly.
class RoadMoving final : public FakeMovableBase {
    ENG_OBJECT(RoadMoving, FakeMovableBase)
public:
    void SetMoving(bool isEnable) override;
    static void Bind(::Engine::TypeBuilder<RoadMoving>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void BuildTween();

    ::Engine::Ref<::Engine::Transform> _root;
    float _tileLength = 1.0f;
    ::Engine::Vector3 _startPosition{};
    ::Engine::Tween _roadTween;
};

/// The two track animators run at Speed × _animationSpeedFactor while moving.
class TankMoving final : public FakeMovableBase {
    ENG_OBJECT(TankMoving, FakeMovableBase)
public:
    void SetMoving(bool isEnable) override;
    static void Bind(::Engine::TypeBuilder<TankMoving>& type);

protected:
    void OnCreated() override;

private:
    ::Engine::Ref<::Engine::Animator> _rightBorder;
    ::Engine::Ref<::Engine::Animator> _leftBorder;
    float _animationSpeedFactor = 0.6f;
};

/// Adds 1 to the holder's distance every 1/Speed seconds of game time while on.
class DistanceCounter final : public FakeMovableBase {
    ENG_OBJECT(DistanceCounter, FakeMovableBase)
public:
    void SetMoving(bool isEnable) override;
    static void Bind(::Engine::TypeBuilder<DistanceCounter>& type);

private:
    ::Engine::Routine Count();

    ::Engine::Ref<DistanceHolder> _distanceHolder;
    bool _isEnable = false;
};

/// The checkpoint flag: shows "WAVE {0}" with the level being played and drifts towards the tank
/// until it has travelled _disappearDistance from its mark, then hides.
class ProgressFlagMoving final : public FakeMovableBase {
    ENG_OBJECT(ProgressFlagMoving, FakeMovableBase)
public:
    static constexpr const char* TextFormat = "WAVE {0}";

    void SetMoving(bool isEnable) override;
    void ShowCheckPoint(int waveDistanceOffset);
    static void Bind(::Engine::TypeBuilder<ProgressFlagMoving>& type);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void UpdateText();
    void BuildMoveTween();

    ::Engine::Ref<::Engine::Transform> _root;
    ::Engine::Ref<::Engine::Text3D> _text;
    float _disappearDistance = 0.0f;
    float _zStartRootPosition = 0.0f;
    float _zDisappearPosition = 0.0f;
    bool _isMoving = false;
    ::Engine::Tween _roadTween;
};

class FakeMovingHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(FakeMovingHandler, ::Engine::Behaviour)
public:
    void SetMoving(bool isEnable);
    void ShowCheckPoint(int newWaveDistanceOffset);
    static void Bind(::Engine::TypeBuilder<FakeMovingHandler>& type);

private:
    std::vector<::Engine::Ref<FakeMovableBase>> _fakeMovingList;
    ::Engine::Ref<ProgressFlagMoving> _progressFlagMoving;
};

} // namespace Keelhart::Tidewall::Runtime::FakeMoving
