// switch_visual_handler.h: with CreativeConfig.EnableSwitchVisual, the left and right arrow keys
// select the previous and the next visual variant (a routine started when the handler is created).
#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/types/type_registry.h"

namespace Keelhart::Tidewall::Runtime {

class SwitchVisualHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(SwitchVisualHandler, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<SwitchVisualHandler>&) {}

protected:
    void OnCreated() override;

private:
    ::Engine::Routine SwitchRoutine();
};

} // namespace Keelhart::Tidewall::Runtime
