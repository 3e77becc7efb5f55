/*
 * Steps through visual variants with the arrow keys, in a routine that runs only if the
 * configuration enabled it at creation.
 */
#include "gameplay/creative/switch_visual_handler.h"

#include "engine/input/input.h"
#include "gameplay/creative/creative.h"
#include "services/visuals/visual_manager.h"

namespace Keelhart::Tidewall::Runtime {

using ::Keelhart::Modules::Visual::Runtime::VisualManager;

void SwitchVisualHandler::OnCreated()
{
    const auto& config = Configurations::CreativeConfig::Instance();
    if (config && config->EnableSwitchVisual) StartRoutine(SwitchRoutine());
}

::Engine::Routine SwitchVisualHandler::SwitchRoutine()
{
    while (true) {
        if (::Engine::Input::GetKeyDown(::Engine::KeyCode::LeftArrow)) VisualManager::PrevVisual();
        if (::Engine::Input::GetKeyDown(::Engine::KeyCode::RightArrow)) VisualManager::NextVisual();
        // Waiting a frame hands control back to the engine; without it the loop would never end.
        // It also lets each press count once.
        co_await ::Engine::NextFrame();
    }
}

} // namespace Keelhart::Tidewall::Runtime
