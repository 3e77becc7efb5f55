// player_skins.h: the skin switcher on the player's model.
//
// - Each SkinContainer is a set of parts (object, renderer, material). NextSkin / PreviousSkin
//   (button hooks) wrap round the list and apply the selection: every object of
//   allDeactivateObjects is hidden, then the chosen container's parts are shown, each renderer
//   given a fresh copy of its part's material.
// - An owned skin becomes the saved selection (GlobalParameters "SkinIDG"); a locked one is only
//   previewed. A container is locked while "SKIN_LOCKED_" + ID holds "True" (nothing stored:
//   isStartLocked).
// - Start selects the container whose ID is the saved one, or saves the first container's ID when
//   none matches. A switcher without containers logs an error and changes nothing.
// Sections: SkinPartContainer, SkinContainer, PlayerSkins
#pragma once

#include "engine/component.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene_object.h"
#include "engine/types/type_registry.h"

#include <memory>
#include <string>
#include <vector>

struct SkinPartContainer {
    ::Engine::Ref<::Engine::SceneObject> go;
    ::Engine::Ref<::Engine::Renderer> renderer;
    std::shared_ptr<::Engine::Material> material;

    static void Bind(::Engine::TypeBuilder<SkinPartContainer>& type);
};

struct SkinContainer {
    static constexpr const char* LockedKeyPrefix = "SKIN_LOCKED_";

    int ID = 0;
    std::vector<SkinPartContainer> skinPack;
    bool isStartLocked = false;
    int price = 0;
    std::string Name;

    bool GetIsLocked() const;
    void SetIsLocked(bool value) const;
    /// Shows every part, each renderer with a new copy of its material.
    void Activate() const;

    static void Bind(::Engine::TypeBuilder<SkinContainer>& type);
};

class PlayerSkins final : public ::Engine::Behaviour {
    ENG_OBJECT(PlayerSkins, ::Engine::Behaviour)
public:
    std::vector<SkinContainer> containers;
    std::vector<::Engine::Ref<::Engine::SceneObject>> allDeactivateObjects;
    int selectedIndex = 0;

    /// The last switcher created.
    static const ::Engine::Ref<PlayerSkins>& Instance() { return instance; }

    void NextSkin();
    void PreviousSkin();
    void UpdateSelected();
    /// Hides every present object of allDeactivateObjects.
    void SetActiveSkin();
    SkinContainer& GetSkinData(int& index);

    static void Bind(::Engine::TypeBuilder<PlayerSkins>& type);

protected:
    void OnCreated() override { instance = ::Engine::Ref<PlayerSkins>(this); }
    void OnFirstFrame() override;

private:
    void ApplySelection();

    static inline ::Engine::Ref<PlayerSkins> instance;
};
