/*
 * Forwards a component's identity calls to its owner object, and its enabling and routines to the
 * owner's world. The flag and the owner's active state together decide whether SetEnabled reaches
 * the world.
 */
#include "engine/component.h"

#include "engine/log.h"
#include "engine/world.h"

namespace Engine {

Transform& Component::GetTransform() const
{
    return owner->GetTransform();
}
World& Component::GetWorld() const
{
    return owner->GetWorld();
}
const std::string& Component::GetName() const
{
    return owner->GetName();
}
void Component::SetName(std::string value)
{
    owner->SetName(std::move(value));
}
const std::string& Component::GetTag() const
{
    return owner->GetTag();
}
bool Component::CompareTag(const std::string& tag) const
{
    return owner->CompareTag(tag);
}

bool Component::IsActiveAndEnabled() const
{
    return owner != nullptr && owner->IsActiveInHierarchy() && IsEnabledSelf();
}

void Behaviour::SetEnabled(bool value)
{
    // Setting the same value again must not activate or deactivate twice.
    if (enabled == value) return;
    enabled = value;
    // On an inactive object only the flag changes; the world is not told.
    if (owner == nullptr || !owner->IsActiveInHierarchy()) return;
    if (value)
        owner->GetWorld().ActivateComponent(*this);
    else
        owner->GetWorld().DeactivateComponent(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    // An object that is inactive, or a component already queued for destruction, can't host a new
    // routine; the caller gets an empty handle.
    if (owner == nullptr || !owner->IsActiveInHierarchy() || destroyQueued) {
        Log::Error("Routine couldn't be started because the object '" + (owner ? owner->GetName() : std::string()) +
                   "' is inactive.");
        return {};
    }
    return owner->GetWorld().GetRoutines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle)
{
    if (owner != nullptr) owner->GetWorld().GetRoutines().Stop(handle);
}

void Behaviour::StopAllRoutines()
{
    if (owner != nullptr) owner->GetWorld().GetRoutines().StopAll(*this);
}

} // namespace Engine
