// actions.h: actions that run other actions: once, toggled, in series, by chance, after a delay,
// with a cooldown, a random one, or split by the Shift keys; and callback, debug and event actions.
//
// - Every wrapped action is another action component set by the designer; a missing one throws
//   MissingReferenceError when the wrapper fires (logged by the engine when a trigger fired it).
// - Cooldown and delay timers run on the game clock (action_timers.h) and survive deactivation;
//   destroying the action cancels its pending timers.
// Sections: flow actions, timed actions, chance actions, small actions
#pragma once

#include "engine/types/bound_event.h"
#include "services/events/dispose.h"
#include "services/triggers/action_base.h"

#include <functional>
#include <string>
#include <vector>

namespace Utils::Triggers::Actions {

using ActionRef = Engine::Ref<ActionBase>;

/// Fires `_action` on the first call only.
class OnceAction final : public ActionBase {
    ENG_OBJECT(OnceAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<OnceAction>& type);

    ActionRef _action;
    bool IsUsed = false;
};

/// Flips IsToggled; fires `_enabledAction` when it was off, `_disabledAction` when it was on.
class ToggleAction final : public ActionBase {
    ENG_OBJECT(ToggleAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<ToggleAction>& type);

    bool IsToggled = false;
    ActionRef _enabledAction;
    ActionRef _disabledAction;
};

/// Fires each action in list order.
class SeriesAction final : public ActionBase {
    ENG_OBJECT(SeriesAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<SeriesAction>& type);

    std::vector<ActionRef> _actions;
};

/// Fires `_shiftAction` while a Shift key is held, otherwise `_standardAction`.
class ShiftSplitterAction final : public ActionBase {
    ENG_OBJECT(ShiftSplitterAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<ShiftSplitterAction>& type);

    ActionRef _shiftAction;
    ActionRef _standardAction;
};

/// Fires `_action`, then ignores calls for Delay seconds of game time.
class CooldownAction final : public ActionBase {
    ENG_OBJECT(CooldownAction, ActionBase)
public:
    void Fire() override;
    /// Ends the cooldown now (its timer is cancelled, so it cannot cut a later cooldown short).
    void ClearCooldown();
    static void Bind(Engine::TypeBuilder<CooldownAction>& type);

    float Delay = 0.0f; ///< seconds
    ActionRef _action;
    bool IsInCooldown = false;

protected:
    void OnDestroyed() override;

private:
    EventSystem::Runtime::Core::Dispose::EventDisposal _timers;
};

/// Fires `_action` `_delay` seconds of game time after each call; every call has its own timer.
class DelayedAction final : public ActionBase {
    ENG_OBJECT(DelayedAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<DelayedAction>& type);

    float _delay = 1.0f; ///< seconds
    ActionRef _action;

protected:
    void OnDestroyed() override;

private:
    EventSystem::Runtime::Core::Dispose::EventDisposal _timers;
};

/// Fires `_action` when a draw from 0 to 99 is below PercentageChance - 1: 100 fires 99 times in
/// 100, and 1 never.
class RandomChanceAction final : public ActionBase {
    ENG_OBJECT(RandomChanceAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<RandomChanceAction>& type);

    int PercentageChance = 0;
    ActionRef _action;
};

/// Fires one action of the list, chosen uniformly. An empty list is an error.
class RandomSampleAction final : public ActionBase {
    ENG_OBJECT(RandomSampleAction, ActionBase)
public:
    void Fire() override;
    /// A uniformly chosen element; throws std::logic_error naming the object when the list is empty.
    ActionRef RandomChoiceAction() const;
    static void Bind(Engine::TypeBuilder<RandomSampleAction>& type);

    std::vector<ActionRef> _actions;
};

/// Calls the callback given to Init.
class CallbackAction final : public ActionBase {
    ENG_OBJECT(CallbackAction, ActionBase)
public:
    void Init(std::function<void()> callback) { _callback = std::move(callback); }
    /// Throws std::logic_error when Init was never called.
    void Fire() override;

private:
    std::function<void()> _callback;
};

/// Logs "Action is firing on " and the action's object.
class DebugAction final : public ActionBase {
    ENG_OBJECT(DebugAction, ActionBase)
public:
    void Fire() override;
};

/// Raises the designer-bound event.
class SendInspectorEventAction final : public ActionBase {
    ENG_OBJECT(SendInspectorEventAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<SendInspectorEventAction>& type);

    Engine::BoundEvent<> _onFire;
};

/// Plays a sound by key through the sound player.
class PlaySoundAction final : public ActionBase {
    ENG_OBJECT(PlaySoundAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<PlaySoundAction>& type);

    std::string _clipName;
};

} // namespace Utils::Triggers::Actions
