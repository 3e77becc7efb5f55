// mono_unlock.h: an in-memory lock in a scene that fires designer-bound actions.
//
// - When created it takes IsLockedAtStart and fires _locked or _unlocked (UpdateStatus).
// - Unlock() and Lock() fire only on a change; OnUnlock() and OnLock() fire without changing the
//   state. A missing action is skipped. Nothing is saved: each scene load starts from IsLockedAtStart.
// Sections: MonoUnlock
#pragma once

#include "engine/component.h"
#include "services/triggers/action_base.h"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Core::Meta::Unlocks::SceneInteraction {

class MonoUnlock : public ::Engine::Behaviour {
    ENG_OBJECT(MonoUnlock, ::Engine::Behaviour)
public:
    struct UnlockableCallbacks {
        ::Engine::Ref<::Utils::Triggers::Actions::ActionBase> _locked;
        ::Engine::Ref<::Utils::Triggers::Actions::ActionBase> _unlocked;

        void OnLocked() const;
        void OnUnlocked() const;

        static void Bind(::Engine::TypeBuilder<UnlockableCallbacks>& type);
    };

    bool IsLockedAtStart = false;
    UnlockableCallbacks callbacks;

    virtual void Unlock();
    virtual void Lock();
    virtual bool IsLocked() const { return IsLockedInternal; }
    void OnUnlock() { callbacks.OnUnlocked(); }
    void OnLock() { callbacks.OnLocked(); }
    void UpdateStatus();

    static void Bind(::Engine::TypeBuilder<MonoUnlock>& type);

protected:
    void OnCreated() override;

    bool IsLockedInternal = false;
};

} // namespace Core::Meta::Unlocks::SceneInteraction
