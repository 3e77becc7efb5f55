// hand_simulator.h: an on-screen hand for advertising videos that follows the pointer and plays
// "Click", "Hold" and "Release" when CreativeEvents.HandClick, HandHold and HandRelease are raised.
//
// - Hidden when created (its object deactivates itself); nothing in the game shows it again, so a
//   recording scene activates it. Its subscriptions go when it is destroyed.
// - Each frame while active it stands on its canvas under the pointer: the pointer's screen point
//   taken into the canvas rect (through the canvas's world camera), then back to world space at
//   the rect's plane.
#pragma once

#include "engine/component.h"
#include "engine/types/type_registry.h"
#include "services/events/dispose.h"

namespace Engine {
class Animator;
class Canvas;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime::Creative {

class HandSimulator final : public ::Engine::Behaviour {
    ENG_OBJECT(HandSimulator, ::Engine::Behaviour)
public:
    void Click();
    void Hold();
    void Release();

    static void Bind(::Engine::TypeBuilder<HandSimulator>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void SetTrigger(const char* trigger);

    ::Engine::Ref<::Engine::Canvas> _canvas;
    ::Engine::Ref<::Engine::Animator> _animator;
    ::EventSystem::Runtime::Core::Dispose::EventDisposal _disposal;
};

} // namespace Keelhart::Tidewall::Runtime::Creative
