/*
 * Answers whether a sphere around a given position is free of solid colliders on the chosen
 * layers, and registers the radius and layer mask as data.
 */
#include "gameplay/creative/conditions.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

#include <array>
#include <span>

namespace Quillfern::PowerUps {

bool FreeSphereCondition::IsMet(::Engine::Vector3 position)
{
    // One slot is enough because only zero or non-zero matters: three overlapping colliders still
    // give false.
    std::array<::Engine::Ref<::Engine::Collider>, 1> found;
    return ::Engine::Physics::OverlapSphere(position, _radius, std::span(found), _layer,
                                            ::Engine::QueryTriggerInteraction::Ignore) == 0;
}

void FreeSphereCondition::Bind(::Engine::TypeBuilder<FreeSphereCondition>& type)
{
    // The mask travels as a 64-bit integer, and the setter keeps its low 32 bits.
    type.Field("_radius", &FreeSphereCondition::_radius)
        .Property(
            "_layer", [](const FreeSphereCondition& c) { return static_cast<int64_t>(c._layer.value); },
            [](FreeSphereCondition& c, int64_t bits) { c._layer = ::Engine::LayerMask(static_cast<uint32_t>(bits)); });
}

} // namespace Quillfern::PowerUps
