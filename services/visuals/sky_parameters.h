// sky_parameters.h: plain sky and fog records, and a component that puts a sky material in place.
//
// - The game-view parameters hold one SkyParameters and one FogParameters; nothing reads the colour
//   list or the fog record.
// - SkyboxHandler drives the world's sky (RenderSettings): the engine has one sky per world, which
//   stands for the camera's skybox. SetMaterial gives the sky a copy, so the asset is never changed.
//   Nothing calls Init or SetMaterial; a scene or another component must.
// Sections: SkyColorParameters, SkyParameters, FogParameters, SkyboxHandler
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/material.h"
#include "engine/types/type_registry.h"

#include <memory>
#include <string>
#include <vector>

namespace Keelhart::Modules::Visual::Runtime {

struct SkyColorParameters {
    std::string Name;
    ::Engine::Color StartColor = ::Engine::Color::White();
    ::Engine::Color EndColor = ::Engine::Color::White();
    float Distance = 0.0f;
    static void Bind(::Engine::TypeBuilder<SkyColorParameters>& type);
};

struct SkyParameters {
    bool Enabled = true;
    std::shared_ptr<::Engine::Material> Material;
    std::vector<SkyColorParameters> Colors;
    static void Bind(::Engine::TypeBuilder<SkyParameters>& type);
};

struct FogParameters {
    bool Enabled = false;
    ::Engine::Color Color = ::Engine::Color::White();
    float StartDistance = 0.0f;
    float EndDistance = 0.0f;
    static void Bind(::Engine::TypeBuilder<FogParameters>& type);
};

class SkyboxHandler final : public ::Engine::Behaviour {
    ENG_OBJECT(SkyboxHandler, ::Engine::Behaviour)
public:
    /// Nothing when disabled; the parameters' material when set; otherwise remembers the sky's own.
    void Init(const SkyParameters& parameters);
    /// Gives the sky a copy of `material`; a missing material changes nothing.
    void SetMaterial(const std::shared_ptr<::Engine::Material>& material);
    const std::shared_ptr<::Engine::Material>& GetMaterial() const { return _material; }
    static void Bind(::Engine::TypeBuilder<SkyboxHandler>& type);

private:
    std::shared_ptr<::Engine::Material> _material;
};

} // namespace Keelhart::Modules::Visual::Runtime
