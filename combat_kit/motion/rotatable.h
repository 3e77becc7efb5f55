// rotatable.h: spins its object for as long as it is enabled.
//
// - Each turn adds `_direction` (Euler degrees) to the local rotation over 1 / `_speed` seconds,
//   linearly, and the turn restarts forever; with (0, 360, 0) the spin has no seam.
// - Disabling kills the transform's tweens where they stand.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/types/type_registry.h"

class Rotatable final : public ::Engine::Behaviour {
    ENG_OBJECT(Rotatable, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<Rotatable>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _speed = 0.2f; ///< turns per second
    ::Engine::Vector3 _direction{0.0f, 360.0f, 0.0f};
};
