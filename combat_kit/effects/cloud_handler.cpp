/*
 * Plays the shared particles and those of one emotion, then leaves the object's removal to a timed
 * routine.
 */
#include "combat_kit/effects/cloud_handler.h"

#include "engine/log.h"
#include "engine/world.h"

#include <algorithm>

void CloudHandler::Initialize(EmoType emotion)
{
    if (mainParticle) mainParticle->Play();
    // The search stops at the first match, so a later duplicate for the same emotion is never
    // played.
    auto entry = std::find_if(emotions.begin(), emotions.end(),
                              [emotion](const EmoContainer& container) { return container.emoType == emotion; });
    if (entry == emotions.end()) {
        ::Engine::Log::Error("Emotion " + ::Engine::EnumName(emotion) + " not found!");
    } else if (::Engine::ParticleSystem* particles = entry->emoPart.Get()) {
        // An entry whose particle reference is empty is passed over without an error.
        particles->GetSceneObject().SetActive(true);
        particles->Play();
    }
    // Reached on every path, so the cloud is removed even when no emotion particles were found.
    StartRoutine(DisActionLater());
}

::Engine::Routine CloudHandler::DisActionLater()
{
    co_await ::Engine::WaitSeconds(LifeSeconds);
    DisAction();
}

void CloudHandler::DisAction()
{
    ::Engine::Destroy(&GetSceneObject());
}

void CloudHandler::Bind(::Engine::TypeBuilder<CloudHandler>& type)
{
    type.Field("mainParticle", &CloudHandler::mainParticle);
    type.Field("emotions", &CloudHandler::emotions);
    type.Method("Initialize", &CloudHandler::Initialize);
    type.Method("DisAction", &CloudHandler::DisAction);
}
