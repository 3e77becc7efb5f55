// light.h: lights and the scene-wide render settings (sky, ambient light, fog).
//
// - RenderSettings belong to the current world (one set per running game, reset with it).
// - Fog is linear from FogStart to FogEnd (or exponential with FogDensity).
// - The sky is a flat colour, a three-colour gradient, or a skybox material.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/material.h"
#include "engine/render/render_registry.h"
#include "engine/types/enum_table.h"

#include <memory>

namespace Engine {

ENG_ENUM(LightKind, int, Directional = 0, Point = 1, Spot = 2)
ENG_ENUM(ShadowKind, int, None = 0, Hard = 1, Soft = 2)

class Light final : public Behaviour {
    ENG_OBJECT(Light, Behaviour)
public:
    LightKind kind = LightKind::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    ShadowKind shadows = ShadowKind::None;
    float range = 10.0f;     ///< point and spot, world units
    float spotAngle = 30.0f; ///< degrees
    /// Directional lights shine along the transform's forward axis.
    Vector3 GetDirection() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    ListEntry listed; // in the world's light list while enabled
};

ENG_ENUM(FogMode, int, Linear = 1, Exponential = 2, ExponentialSquared = 3)
ENG_ENUM(AmbientMode, int, Skybox = 0, Gradient = 1, Flat = 3)
ENG_ENUM(SkyMode, int, Color = 0, Gradient = 1, Material = 2)

struct RenderSettingsData {
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    float fogDensity = 0.01f;

    AmbientMode ambientMode = AmbientMode::Flat;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    Color ambientSkyColor{0.21f, 0.23f, 0.26f, 1.0f};
    Color ambientEquatorColor{0.11f, 0.13f, 0.13f, 1.0f};
    Color ambientGroundColor{0.05f, 0.04f, 0.03f, 1.0f};
    float ambientIntensity = 1.0f;

    SkyMode skyMode = SkyMode::Color;
    Color skyColor{0.19f, 0.3f, 0.47f, 1.0f};
    Color skyTopColor{0.3f, 0.5f, 0.85f, 1.0f};
    Color skyHorizonColor{0.75f, 0.85f, 0.95f, 1.0f};
    Color skyBottomColor{0.35f, 0.35f, 0.35f, 1.0f};
    std::shared_ptr<Material> skybox;

    /// Linear fog factor at `distance`: 0 clear, 1 fully fogged.
    float FogFactor(float distance) const;
};

class RenderSettings {
public:
    /// The current world's settings.
    static RenderSettingsData& Get();
    /// Puts a skybox material in place and switches the sky to it (null goes back to the colour).
    static void SetSkybox(std::shared_ptr<Material> material);
};

} // namespace Engine
