/*
 * Subscribes to damage events while enabled, so a disabled emitter spawns nothing; without a
 * Damageable on the object it stays idle.
 */
#include "combat_kit/effects/blood_emitter.h"

namespace Misc {

void BloadEmitor::OnCreated()
{
    _damagable = GetComponent<::Core::Damagables::Damageable>();
}

void BloadEmitor::OnEnabled()
{
    if (_damagable) _damagable->TakeDamage.Add({this, &BloadEmitor::Emit});
}

void BloadEmitor::OnDisabled()
{
    // Names the same object and method as the Add in OnEnabled, so switching off and on again does
    // not pile up handlers.
    if (_damagable) _damagable->TakeDamage.Remove({this, &BloadEmitor::Emit});
}

void BloadEmitor::Emit(float /*damage*/)
{
    _bloadTemplate->Instantiate(GetTransform().GetPosition(), ::Engine::Quat::Identity);
}

void BloadEmitor::Bind(::Engine::TypeBuilder<BloadEmitor>& type)
{
    type.Field("_bloadTemplate", &BloadEmitor::_bloadTemplate);
}

} // namespace Misc
