// conditions.h: conditions scenes and templates can test; the game's own code calls none of them.
//
// - ConditionBase: a component that answers IsMet().
// - IPositionCondition: a test of a world position; FreeSphereCondition (a record) is met where no
//   solid collider of _layer overlaps a sphere of _radius (triggers do not count).
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/layers.h"
#include "engine/types/type_registry.h"

namespace Quillfern::Conditions {

class ConditionBase : public ::Engine::Behaviour {
    ENG_OBJECT(ConditionBase, ::Engine::Behaviour)
public:
    virtual bool IsMet() = 0;
    static void Bind(::Engine::TypeBuilder<ConditionBase>&) {}
};

} // namespace Quillfern::Conditions

namespace Quillfern::PowerUps {

class IPositionCondition {
public:
    virtual ~IPositionCondition() = default;
    virtual bool IsMet(::Engine::Vector3 position) = 0;
};

class FreeSphereCondition final : public IPositionCondition {
public:
    FreeSphereCondition() = default;
    FreeSphereCondition(float radius, ::Engine::LayerMask layer) : _radius(radius), _layer(layer) {}

    bool IsMet(::Engine::Vector3 position) override;
    static void Bind(::Engine::TypeBuilder<FreeSphereCondition>& type);

private:
    float _radius = 0.0f;
    ::Engine::LayerMask _layer = ::Engine::LayerMask::Nothing();
};

} // namespace Quillfern::PowerUps
