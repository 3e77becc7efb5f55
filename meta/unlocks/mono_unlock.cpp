/*
 * Holds one lock flag and fires the action bound to the side it is on. Creation announces the
 * starting side unconditionally, while later Unlock and Lock calls return early when the flag
 * already has the wanted value.
 */
#include "meta/unlocks/mono_unlock.h"

#include "engine/types/type_registry.h"

namespace Core::Meta::Unlocks::SceneInteraction {

void MonoUnlock::UnlockableCallbacks::OnLocked() const
{
    if (_locked) _locked->Fire();
}

void MonoUnlock::UnlockableCallbacks::OnUnlocked() const
{
    if (_unlocked) _unlocked->Fire();
}

void MonoUnlock::UnlockableCallbacks::Bind(::Engine::TypeBuilder<UnlockableCallbacks>& type)
{
    type.Field("_locked", &UnlockableCallbacks::_locked);
    type.Field("_unlocked", &UnlockableCallbacks::_unlocked);
}

void MonoUnlock::OnCreated()
{
    IsLockedInternal = IsLockedAtStart;
    // Fires although nothing has changed yet, so whatever the actions control starts out matching
    // the flag.
    UpdateStatus();
}

void MonoUnlock::UpdateStatus()
{
    // Reads the field rather than the virtual IsLocked(), so an override of that does not affect
    // which action fires.
    if (IsLockedInternal)
        callbacks.OnLocked();
    else
        callbacks.OnUnlocked();
}

void MonoUnlock::Unlock()
{
    if (!IsLockedInternal) return;
    // Set before the action fires, so an action that calls Unlock() again returns at the check
    // above instead of looping.
    IsLockedInternal = false;
    callbacks.OnUnlocked();
}

void MonoUnlock::Lock()
{
    if (IsLockedInternal) return;
    IsLockedInternal = true;
    callbacks.OnLocked();
}

void MonoUnlock::Bind(::Engine::TypeBuilder<MonoUnlock>& type)
{
    type.Field("IsLockedAtStart", &MonoUnlock::IsLockedAtStart);
    type.Field("callbacks", &MonoUnlock::callbacks);
    type.Method("Unlock", &MonoUnlock::Unlock);
    type.Method("Lock", &MonoUnlock::Lock);
    type.Method("OnUnlock", &MonoUnlock::OnUnlock);
    type.Method("OnLock", &MonoUnlock::OnLock);
}

} // namespace Core::Meta::Unlocks::SceneInteraction
