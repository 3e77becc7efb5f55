/*
 * Drives a health bar from the events of its Damageable. It listens only while enabled: OnEnabled
 * adds the two handlers and OnDisabled removes them with equal delegates, so the two must stay
 * matched. Damage shows the bar and refreshes its fill, and death hides it.
 */
#include "gameplay/enemies/hp_bar.h"

#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"
#include "gameplay/damage/damageable.h"

namespace Keelhart::Tidewall::Runtime::Enemies::Enemy {

void HpBar::OnEnabled()
{
    if (!_damageable) return;
    _damageable->OnDeath.Add(::Engine::Delegate<>(this, &HpBar::Died));
    _damageable->TakeDamage.Add(::Engine::Delegate<float>(this, &HpBar::DamageTaken));
}

void HpBar::OnDisabled()
{
    if (!_damageable) return;
    _damageable->OnDeath.Remove(::Engine::Delegate<>(this, &HpBar::Died));
    _damageable->TakeDamage.Remove(::Engine::Delegate<float>(this, &HpBar::DamageTaken));
}

void HpBar::Died()
{
    Show(false);
}

void HpBar::DamageTaken(float amount)
{
    // A hit that costs nothing must not reveal a hidden bar.
    if (amount == 0.0f) return;
    if (!_isActive) Show(true);
    // The fill is the remaining share: 30 of 120 points gives 0.25.
    if (_hpBarProgress)
        _hpBarProgress->SetFillAmount(
            ::Engine::Mathf::InverseLerp(0.0f, static_cast<float>(_damageable->GetMAXHp()), _damageable->GetHP()));
}

void HpBar::Show(bool visible)
{
    _isActive = visible;
    if (_hpBarObject) _hpBarObject->SetActive(visible);
}

void HpBar::Bind(::Engine::TypeBuilder<HpBar>& type)
{
    type.Field("_damageable", &HpBar::_damageable)
        .Field("_hpBarProgress", &HpBar::_hpBarProgress)
        .Field("_hpBarObject", &HpBar::_hpBarObject);
}

} // namespace Keelhart::Tidewall::Runtime::Enemies::Enemy
