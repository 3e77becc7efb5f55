/*
 * Makes the game screen and its popups known to the type registry under their full dotted names,
 * and registers a reset for the one popup that keeps static state.
 */
#include "ui/popups/game/register_game_popups.h"

#include "engine/scene_object.h"
#include "engine/static_state.h"
#include "engine/types/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "gameplay/pendulum/pendulum_handler.h"
#include "gameplay/run/distance_holder.h"
#include "services/economy/currency.h"
#include "ui/counters/digital_counter.h"
#include "ui/popups/game/game_screen.h"
#include "ui/popups/game/license_popup.h"
#include "ui/popups/game/settings_popup.h"
#include "ui/popups/game/simple_popups.h"
#include "ui/popups/game/tutorial_popup.h"
#include "ui/popups/game/win_popup.h"

namespace Tidewall {

void RegisterGamePopups(Engine::TypeRegistry& registry)
{
    registry.Register<Keelhart::UI::Screens::GameScreen>("Keelhart.UI.Screens.GameScreen");
    registry.Register<Keelhart::UI::Popups::DifferentPopups::StartGamePopup>(
        "Keelhart.UI.Popups.DifferentPopups.StartGamePopup");

    using namespace ::Core::UI::Popups;
    registry.Register<WinPopup>("Core.UI.Popups.WinPopup");
    registry.Register<LosePopup>("Core.UI.Popups.LosePopup");
    registry.Register<PausePopup>("Core.UI.Popups.PausePopup");
    registry.Register<SettingsPopup>("Core.UI.Popups.SettingsPopup");
    // ControlPrompt has no Bind of its own, so its fields are listed here. It is the element type
    // of TutorialPopup's _controlPrompts list.
    registry.Class<TutorialPopup::ControlPrompt>("Core.UI.Popups.TutorialPopup+ControlPrompt")
        .Field("type", &TutorialPopup::ControlPrompt::type)
        .Field("panel", &TutorialPopup::ControlPrompt::panel);
    registry.Register<TutorialPopup>("Core.UI.Popups.TutorialPopup");
    // The using directive above makes this the DifferentPopups inside Core::UI::Popups.
    // StartGamePopup lives in the Keelhart namespace of the same last name, hence its full
    // spelling.
    registry.Register<DifferentPopups::LicensePopup>("Core.UI.Popups.DifferentPopups.LicensePopup");
    registry.Register<BonusLevelPopup>("Core.UI.Popups.BonusLevelPopup");
    registry.Register<ChestPopup>("Core.UI.Popups.ChestPopup");

    // The instance reference is a static member and outlives any single popup, so it needs a reset
    // of its own.
    Engine::StaticState::Register("StartGamePopup",
                                  [] { Keelhart::UI::Popups::DifferentPopups::StartGamePopup::ResetStatics(); });
}

} // namespace Tidewall
