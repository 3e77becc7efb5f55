/*
 * Schedules the destruction of the whole object once, using the engine's own delayed destroy.
 */
#include "combat_kit/motion/auto_destroy.h"

#include "engine/world.h"

void AutoDestroy::OnFirstFrame()
{
    ::Engine::Destroy(&GetSceneObject(), _delay);
}

void AutoDestroy::Bind(::Engine::TypeBuilder<AutoDestroy>& type)
{
    type.Field("_delay", &AutoDestroy::_delay);
}
