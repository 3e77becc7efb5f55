// blood_emitter.h: a blood effect for every hit its body takes.
//
// While enabled it listens to the TakeDamage event of the Damageable on its object (found when
// created) and, for each event whatever the amount, makes a copy of `_bloadTemplate` at the
// object's position with no rotation and no parent.
#pragma once

#include "engine/component.h"
#include "engine/resources/template.h"
#include "engine/types/type_registry.h"
#include "gameplay/damage/damageable.h"

namespace Misc {

class BloadEmitor final : public ::Engine::Behaviour {
    ENG_OBJECT(BloadEmitor, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<BloadEmitor>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Emit(float damage);

    ::Engine::Ref<::Engine::Template> _bloadTemplate;
    ::Engine::Ref<::Core::Damagables::Damageable> _damagable;
};

} // namespace Misc
