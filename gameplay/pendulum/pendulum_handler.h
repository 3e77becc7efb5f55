// pendulum_handler.h: the multiplier dial: the arrow swings until the button is pressed, then the
// band under it gives Multiplier and ValueSelected fires.
//
//   pendulum->ValueSelected.Add(Delegate<>(this, &ResultsPopup::OnMultiplierSelected));
//   ... pendulum->Multiplier ...          // the last selected value
//   pendulum->Resume();                   // swing again (the button is usable again)
// - First frame: the swing starts, the button is hooked up, the bands are laid out.
// - A press raises CreativeEvents.HandClick and makes the button non-interactable until Resume, so
//   one swing selects at most once.
#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace Engine {
class Button;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime::Pendulum {

class Arrow;
class PendulumSettings;
class RangesHandler;

class PendulumHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(PendulumHandler, ::Engine::Behaviour)
public:
    ::Engine::Event<> ValueSelected;
    float Multiplier = 0.0f;

    void Resume();
    /// The button's handler.
    void Clicked();

    static void Bind(::Engine::TypeBuilder<PendulumHandler>& type);

    ::Engine::Ref<PendulumSettings> _pendulumSettings;
    ::Engine::Ref<Arrow> _arrow;
    ::Engine::Ref<::Engine::Button> _button;
    ::Engine::Ref<RangesHandler> _rangesHandler;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

} // namespace Keelhart::Tidewall::Runtime::Pendulum
