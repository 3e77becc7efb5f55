// direction_billboard.h: after each frame's updates, sets its object's world Euler angles to
// `_direction` × 90 degrees, axis by axis.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/types/type_registry.h"

namespace Misc::Billboards {

class DirectionBillboard final : public ::Engine::Behaviour {
    ENG_OBJECT(DirectionBillboard, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<DirectionBillboard>& type);

protected:
    void OnLateFrame() override { GetTransform().SetEulerAngles(_direction * 90.0f); }

private:
    ::Engine::Vector3 _direction{0.0f};
};

} // namespace Misc::Billboards
