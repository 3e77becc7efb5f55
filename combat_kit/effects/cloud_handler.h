// cloud_handler.h: a cloud of particles showing one emotion above a character for 5 seconds.
//
// Initialize(emotion) plays the main particles, switches on and plays the first entry of
// `emotions` for that emotion, and destroys the cloud's object 5 s of game time later
// (DisAction). An emotion with no entry is reported as an error ("Emotion <name> not found!");
// the cloud still shows its main particles and goes after 5 s.
// Sections: EmoType, EmoContainer, CloudHandler
#pragma once

#include "engine/component.h"
#include "engine/render/particle_system.h"
#include "engine/routine.h"
#include "engine/types/enum_table.h"
#include "engine/types/type_registry.h"

#include <vector>

ENG_ENUM(EmoType, int, Cry = 0, Happy = 1, Falling = 2, Scared = 3)

struct EmoContainer {
    ::Engine::Ref<::Engine::ParticleSystem> emoPart;
    EmoType emoType = EmoType::Cry;
};

class CloudHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(CloudHandler, ::Engine::Behaviour)
public:
    static constexpr float LifeSeconds = 5.0f;

    void Initialize(EmoType emotion);
    void DisAction();

    static void Bind(::Engine::TypeBuilder<CloudHandler>& type);

private:
    ::Engine::Routine DisActionLater();

    ::Engine::Ref<::Engine::ParticleSystem> mainParticle;
    std::vector<EmoContainer> emotions;
};
