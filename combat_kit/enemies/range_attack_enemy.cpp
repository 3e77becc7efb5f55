/*
 * Gives an enemy a weapon and links the two through events. The enemy's death stops the weapon,
 * and each shot is passed on as the enemy's OnAttack, which is what EnemyAnimator listens to.
 * Setup happens once, on the first frame, and a failure there leaves Weapon() null and nothing
 * connected.
 */
#include "combat_kit/enemies/range_attack_enemy.h"

#include "engine/log.h"
#include "engine/resources/template.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"

namespace Cobaltine::Enemies {

using ::Misc::Enemies::Enemy;

void RangeAttackEnemy::OnCreated()
{
    _enemy = GetComponent<Enemy>();
    _damagable = GetComponent<::Core::Damagables::Damageable>();
    _aiConfig = AIConfig::Instance();
}

void RangeAttackEnemy::OnFirstFrame()
{
    const ::Cobaltine::Weapons::SpellData& spell = _aiConfig->RangeEnemySpell();
    ::Engine::Template* weaponTemplate = spell.Data() != nullptr ? spell.Data()->WeaponBaseTemplate() : nullptr;
    if (weaponTemplate == nullptr) {
        ::Engine::Log::Error("RangeAttackEnemy '" + GetName() + "': the ranged-enemy spell has no weapon template.");
        return;
    }
    Enemy* enemy = _enemy.Get();
    ::Engine::SceneObject* object =
        weaponTemplate->Instantiate(enemy != nullptr ? &enemy->GetTransform() : &GetTransform());
    auto* weapon = object != nullptr ? object->GetComponent<::Cobaltine::Weapons::WeaponBase>() : nullptr;
    if (weapon == nullptr) {
        ::Engine::Log::Error("RangeAttackEnemy '" + GetName() + "': the weapon template has no weapon on its root.");
        // Removes the instance just made, so a template without a weapon leaves no stray object
        // under the enemy.
        if (object != nullptr) ::Engine::DestroyImmediate(object);
        return;
    }
    _weapon = weapon;
    weapon->Init(_damagable.Get(), spell);
    if (enemy != nullptr) enemy->Dead.Add({this, &RangeAttackEnemy::OnDead});
    // Connected before StartShot, so a shot fired at once already reaches the enemy.
    weapon->OnShot.Add({this, &RangeAttackEnemy::OnWeaponShot});
    weapon->OnStartUse();
    weapon->StartShot();
}

void RangeAttackEnemy::OnDestroyed()
{
    if (Enemy* enemy = _enemy.Get()) enemy->Dead.Remove({this, &RangeAttackEnemy::OnDead});
}

void RangeAttackEnemy::OnDead(Enemy::DeathState state)
{
    if (state == Enemy::DeathState::Destroy) return;
    if (auto* weapon = _weapon.Get()) {
        // Undoes the start in reverse order: firing ends first, then the use. _weapon is null if
        // setup failed, and then there is nothing to stop.
        weapon->EndShot();
        weapon->OnEndUse();
    }
}

void RangeAttackEnemy::OnWeaponShot()
{
    if (Enemy* enemy = _enemy.Get()) enemy->OnAttack.Invoke();
}

void RangeAttackEnemy::Bind(::Engine::TypeBuilder<RangeAttackEnemy>& type)
{
    // The component finds or creates its references itself, so this is the one field exposed.
    type.Field("_team", &RangeAttackEnemy::_team);
}

} // namespace Cobaltine::Enemies
