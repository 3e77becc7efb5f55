#include "services/triggers/action_base.h"

#include "engine/log.h"
#include "engine/types/type_registry.h"

namespace Utils::Triggers::Actions {

void ActionBase::Fire()
{
    Engine::Log::Info("Override ActionBase!");
}

void ActionBase::Bind(Engine::TypeBuilder<ActionBase>& type)
{
    type.Method("Fire", &ActionBase::Fire);
}

} // namespace Utils::Triggers::Actions
