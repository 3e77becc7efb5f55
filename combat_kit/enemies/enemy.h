// enemy.h: the older enemy kit's enemy: alive, dying, destroyed.
//
//   alive (in All) ──HP ≤ 0 or Death()──► dying: collider off, body frozen, Dead(Die), out of All
//                                          ──Destroy()──► object destroyed, Dead(Destroy)
// - All lists every enabled, living enemy; it is created by the first enemy enabled (null before)
//   and emptied of an enemy when it is disabled or dies.
// - Death(true) also destroys the enemy AIConfig.CorpseTime seconds later.
// - OnAttack is raised by the attackers on each attack (melee hit, ranged shot).
// Sections: Enemy
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "engine/types/enum_table.h"
#include "gameplay/damage/damageable.h"
#include "gameplay/enemies/ai_config.h"

#include <memory>
#include <vector>

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Misc::Enemies {

class Enemy final : public ::Engine::Behaviour {
    ENG_OBJECT(Enemy, ::Engine::Behaviour)
public:
    ENG_NESTED_ENUM(DeathState, int, Die = 0, Destroy = 1)
    using List = std::vector<::Engine::Ref<Enemy>>;

    /// Raised by the attackers on each attack.
    ::Engine::Event<> OnAttack;
    /// Raised on death (Die) and on destruction (Destroy).
    ::Engine::Event<DeathState> Dead;
    /// Found when created.
    ::Engine::Ref<::Core::Damagables::Damageable> Damagable;

    /// Every enabled, living enemy; null until the first enemy is enabled.
    static List* All() { return _all.get(); }
    /// Forgets the list (registered with StaticState).
    static void ResetStatics() { _all.reset(); }

    bool IsDeadProgress() const { return _isDeadProgress; }
    /// Dies unless already dying.
    void Death();
    /// The same; with `isAutoDestroy`, Destroy() follows after AIConfig.CorpseTime seconds.
    void Death(bool isAutoDestroy);
    /// Destroys the object, raises Dead(Destroy) and clears the dying mark.
    void Destroy();

    static void Bind(::Engine::TypeBuilder<Enemy>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnHealthChanged(float hp);
    void Die();
    void Forget();
    ::Engine::Routine DestroyAfter(float seconds);

    ::Engine::Ref<::Cobaltine::Enemies::AIConfig> _aiConfig;
    ::Engine::Ref<::Engine::Collider> _collision;
    ::Engine::Ref<::Engine::Rigidbody> _rb;
    ::Engine::Ref<::Core::Damagables::Damageable> _subscribed; // the body whose OnHPChange we hear
    bool _isDeadProgress = false;
    static inline std::unique_ptr<List> _all;
};

} // namespace Misc::Enemies
