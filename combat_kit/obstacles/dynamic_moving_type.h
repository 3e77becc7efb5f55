// dynamic_moving_type.h: how a dynamic obstacle's normalised value becomes a pose.
//
// - Init(handler, obstacle) stores the body and the obstacle and runs OnInit, on the first call only.
// - Moving: value t puts the body (kinematically) at the interpolation from start + `_min` to
//   start + `_max`; equal ends move nothing. Its IInverseValue reads the value of the start pose:
//   the projection of the start on the segment, dot(b − a, s − a) / |b − a|² (0 for equal ends).
// - Rotating: value t turns the body (kinematically) to start rotation × Euler(t × 360 × `_axis`),
//   the start rotation being remembered only when the obstacle starts from its own pose.
// Sections: IInverseValue, DynamicMovingType, Moving, Rotating
#pragma once

#include "engine/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/types/type_registry.h"

#include <optional>

namespace Misc::Entities::DynamicObstacles {

class DynamicObstacle;

/// A moving type that can tell which value its body's pose stands for.
class IInverseValue {
public:
    virtual ~IInverseValue() = default;
    virtual float GetValue() const = 0;
};

class DynamicMovingType {
public:
    virtual ~DynamicMovingType() = default;

    void Init(::Engine::Rigidbody* handler, DynamicObstacle* executor);
    virtual void Update(float normalValue) = 0;

    ::Engine::Rigidbody* GetHandler() const { return Handler.Get(); }
    DynamicObstacle* GetTarget() const { return Target.Get(); }
    bool IsInit() const { return _isInit; }

protected:
    virtual void OnInit() {}

    ::Engine::Ref<::Engine::Rigidbody> Handler;
    ::Engine::Ref<DynamicObstacle> Target;

private:
    bool _isInit = false;
};

class Moving final : public DynamicMovingType, public IInverseValue {
public:
    void Update(float normalValue) override;
    float GetValue() const override;
    ::Engine::Vector3 GlobalMin() const { return _startPos + _min; }
    ::Engine::Vector3 GlobalMax() const { return _startPos + _max; }

    static void Bind(::Engine::TypeBuilder<Moving>& type);

protected:
    void OnInit() override;

private:
    ::Engine::Vector3 _min{0.0f};
    ::Engine::Vector3 _max{0.0f};
    ::Engine::Vector3 _startPos{0.0f};
};

class Rotating final : public DynamicMovingType {
public:
    void Update(float normalValue) override;

    static void Bind(::Engine::TypeBuilder<Rotating>& type);

protected:
    void OnInit() override;

private:
    ::Engine::Vector3 _axis{0.0f}; ///< turns per unit value about x, y, z
    std::optional<::Engine::Quaternion> _startRotation;
};

} // namespace Misc::Entities::DynamicObstacles
