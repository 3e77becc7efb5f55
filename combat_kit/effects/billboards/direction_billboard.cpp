/*
 * Exposes `_direction` as a field; a value of (0, 1, 0) yields Euler angles of (0, 90, 0).
 */
#include "combat_kit/effects/billboards/direction_billboard.h"

namespace Misc::Billboards {

void DirectionBillboard::Bind(::Engine::TypeBuilder<DirectionBillboard>& type)
{
    type.Field("_direction", &DirectionBillboard::_direction);
}

} // namespace Misc::Billboards
