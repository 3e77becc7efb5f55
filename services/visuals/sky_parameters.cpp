/*
 * Registers the sky and fog records for data binding and puts a sky material into the world's
 * render settings. SkyboxHandler::Init picks the source of the material, and SetMaterial installs
 * a clone while remembering it in _material.
 */
#include "services/visuals/sky_parameters.h"

#include "engine/log.h"
#include "engine/render/light.h"
#include "services/save/save_manager.h"
#include "services/visuals/visual_config.h"
#include "services/visuals/visual_data.h"
#include "services/visuals/visual_manager.h"
#include "services/visuals/visual_variant.h"

#include <stdexcept>

namespace Keelhart::Modules::Visual::Runtime {

void SkyColorParameters::Bind(::Engine::TypeBuilder<SkyColorParameters>& type)
{
    type.Field("Name", &SkyColorParameters::Name);
    type.Field("StartColor", &SkyColorParameters::StartColor);
    type.Field("EndColor", &SkyColorParameters::EndColor);
    type.Field("Distance", &SkyColorParameters::Distance);
}

void SkyParameters::Bind(::Engine::TypeBuilder<SkyParameters>& type)
{
    type.Field("Enabled", &SkyParameters::Enabled);
    type.Field("Material", &SkyParameters::Material);
    type.Field("Colors", &SkyParameters::Colors);
}

void FogParameters::Bind(::Engine::TypeBuilder<FogParameters>& type)
{
    type.Field("Enabled", &FogParameters::Enabled);
    type.Field("Color", &FogParameters::Color);
    type.Field("StartDistance", &FogParameters::StartDistance);
    type.Field("EndDistance", &FogParameters::EndDistance);
}

void SkyboxHandler::Init(const SkyParameters& parameters)
{
    if (!parameters.Enabled) return;
    // A material in the parameters wins over the current sky. Without one, _material takes the
    // very object the sky uses, not a clone, so edits made through it reach that shared material.
    // If the sky has none either, _material stays as it was.
    if (parameters.Material)
        SetMaterial(parameters.Material);
    else if (const auto& current = ::Engine::RenderSettings::Get().skybox)
        _material = current;
}

void SkyboxHandler::SetMaterial(const std::shared_ptr<::Engine::Material>& material)
{
    if (!material) return;
    // The handler and the render settings share this one clone, so a change made through
    // GetMaterial shows in the sky. A second call makes a fresh clone, and changes made to the
    // earlier one are not carried over.
    _material = material->Clone();
    ::Engine::RenderSettings::SetSkybox(_material);
}

void SkyboxHandler::Bind(::Engine::TypeBuilder<SkyboxHandler>& type)
{
    type.Field("_material", &SkyboxHandler::_material);
}

} // namespace Keelhart::Modules::Visual::Runtime
