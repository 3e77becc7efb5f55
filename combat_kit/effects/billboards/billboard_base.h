// billboard_base.h: the target a billboard turns to or follows.
#pragma once

#include "engine/component.h"

namespace Misc::Billboards {

class BillboardBase : public ::Engine::Behaviour {
    ENG_OBJECT(BillboardBase, ::Engine::Behaviour)
public:
    void Init(::Engine::Transform* target) { Target = target; }
    ::Engine::Transform* GetTarget() const { return Target.Get(); }

protected:
    virtual void LookAtTarget() = 0;

    ::Engine::Ref<::Engine::Transform> Target;
};

} // namespace Misc::Billboards
