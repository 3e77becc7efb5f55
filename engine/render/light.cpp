/*
 * Keeps each enabled light in its world's light list, computes how much fog covers a given
 * distance, and stores the render settings as a system of the current world, created when first
 * asked for.
 */
#include "engine/render/light.h"

#include "engine/engine_system.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <cmath>

namespace Engine {
namespace {

// Holds the settings inside the world so that each world (each test) starts fresh.
class RenderSettingsStore final : public EngineSystem {
public:
    RenderSettingsData data;
};

} // namespace

void Light::OnEnabled()
{
    listed.Join(RenderRegistry::Of(GetWorld()).lights, *this);
}

void Light::OnDisabled()
{
    listed.Leave();
}

Vector3 Light::GetDirection() const
{
    return GetTransform().GetForward();
}

float RenderSettingsData::FogFactor(float distance) const
{
    if (!fog) return 0.0f;
    switch (fogMode) {
    case FogMode::Linear:
        // Avoids dividing by zero or a negative span: the fog becomes a hard step at fogEnd.
        if (fogEnd <= fogStart) return distance >= fogEnd ? 1.0f : 0.0f;
        return Mathf::Clamp01((distance - fogStart) / (fogEnd - fogStart));
    case FogMode::Exponential:
        return 1.0f - std::exp(-fogDensity * distance);
    case FogMode::ExponentialSquared: {
        // Squaring keeps near fog thinner: density 0.01 at distance 50 gives k = 0.5 and a factor
        // of 0.22, against 0.39 for Exponential.
        float k = fogDensity * distance;
        return 1.0f - std::exp(-k * k);
    }
    }
    return 0.0f;
}

RenderSettingsData& RenderSettings::Get()
{
    World& world = World::Current();
    auto* store = world.GetSystem<RenderSettingsStore>();
    if (store == nullptr) store = &world.AddSystem(std::make_unique<RenderSettingsStore>());
    return store->data;
}

void RenderSettings::SetSkybox(std::shared_ptr<Material> material)
{
    RenderSettingsData& data = Get();
    // The mode is chosen before the move below empties the pointer.
    data.skyMode = material ? SkyMode::Material : SkyMode::Color;
    data.skybox = std::move(material);
}

} // namespace Engine
