// towers_shooting_config.h: how far and how wide towers see (Configs/TowersShootingConfig).
#pragma once

#include "core/configuration/object_config.h"

namespace Keelhart::Tidewall::Runtime::Configurations {

class TowersShootingConfig final
    : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<TowersShootingConfig> {
    ENG_OBJECT(TowersShootingConfig,
               ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<TowersShootingConfig>)
public:
    /// Farthest target distance, world units.
    float ShootingRadiusFarAI() const { return _shootingRadiusFarAI; }
    /// Half width of the straight lane along world x in which a target is always in view.
    float ShootingRadiusNearAI() const { return _shootingRadiusNearAI; }
    /// Full view angle in degrees outside the lane.
    float ShootingAngleAI() const { return _shootingAngleAI; }
    /// Height added to a target's body position to get the aim point.
    float AimingOffsetY() const { return _aimingOffsetY; }

    static void Bind(::Engine::TypeBuilder<TowersShootingConfig>& type);

private:
    float _shootingRadiusFarAI = 30.0f;
    float _shootingRadiusNearAI = 0.4f;
    float _shootingAngleAI = 10.0f;
    float _aimingOffsetY = 1.0f;
};

} // namespace Keelhart::Tidewall::Runtime::Configurations
