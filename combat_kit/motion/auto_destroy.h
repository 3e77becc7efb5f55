// auto_destroy.h: destroys its object `_delay` seconds of game time after it starts.
#pragma once

#include "engine/component.h"
#include "engine/types/type_registry.h"

class AutoDestroy final : public ::Engine::Behaviour {
    ENG_OBJECT(AutoDestroy, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<AutoDestroy>& type);

protected:
    void OnFirstFrame() override;

private:
    float _delay = 0.4f; ///< seconds
};
