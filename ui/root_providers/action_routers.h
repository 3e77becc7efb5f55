// action_routers.h: who reports the start and the end of an animator root's transition.
//
// - AnimatedActionRouter: Init replaces both callbacks (earlier ones are dropped) and, with
//   _callOnStarted, calls OnStarted at once; OnStarted and OnCompleted call their callback once.
//   The show and hide clips call them through animation events ("OnStarted", "OnCompleted") or
//   designer-bound calls.
// - DelayedActionRouter: Init calls onStarted at once and onCompleted _delay seconds later (game
//   time). A new Init drops the completion still pending from the previous one.
// - Both drop their callbacks when destroyed; the delayed one also when its object is deactivated
//   (its timer is a routine of the router).
// Sections: IActionLifetimeRouter, AnimatedActionRouter, DelayedActionRouter
#pragma once

#include "core/extensions/extended_behaviour.h"
#include "engine/animation/animation_clip.h"
#include "engine/component.h"
#include "engine/types/type_registry.h"
#include "ui/root_providers/root_provider.h"

namespace Halvek::Toolkit::RootProviders::Runtime::Routers {

using Misc::RootProviders::Runtime::Base::Callback;

class IActionLifetimeRouter {
public:
    virtual ~IActionLifetimeRouter() = default;
    virtual void Init(Callback onStarted, Callback onCompleted) = 0;
};

class AnimatedActionRouter final : public Engine::Behaviour,
                                   public IActionLifetimeRouter,
                                   public Engine::AnimationEventReceiver {
    ENG_OBJECT(AnimatedActionRouter, Engine::Behaviour)
public:
    void Init(Callback onStarted, Callback onCompleted) override;
    /// Calls the start callback if set, then clears it.
    void OnStarted();
    /// Calls the completion if set, then clears it.
    void OnCompleted();

    void OnAnimationEvent(const Engine::AnimationEvent& event) override;

    static void Bind(Engine::TypeBuilder<AnimatedActionRouter>& type);

    bool _callOnStarted = true;

protected:
    void OnDestroyed() override;

private:
    Callback _started;
    Callback _completed;
};

} // namespace Halvek::Toolkit::RootProviders::Runtime::Routers

namespace Misc::RootProviders::Runtime::Routers {

using Base::Callback;

class DelayedActionRouter final : public Keelhart::Modules::Extensions::EngineTypes::ExtendedBehaviour,
                                  public Halvek::Toolkit::RootProviders::Runtime::Routers::IActionLifetimeRouter {
    ENG_OBJECT(DelayedActionRouter, Keelhart::Modules::Extensions::EngineTypes::ExtendedBehaviour)
public:
    void Init(Callback onStarted, Callback onCompleted) override;
    /// Drops the scheduled completion and calls onComplete if given.
    void OnCompleted(Callback onComplete);

    static void Bind(Engine::TypeBuilder<DelayedActionRouter>& type);

    float _delay = 0.2f; ///< seconds from Init to the completion

protected:
    void OnDestroyed() override;
};

} // namespace Misc::RootProviders::Runtime::Routers
