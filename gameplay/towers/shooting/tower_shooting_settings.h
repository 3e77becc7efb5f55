// tower_shooting_settings.h: one entry per tower level in TowersConfig: the look of the tower at
// that level and how it fires.
//
// - BulletShootingSettings: bursts of BulletQueueCount shots, PerBulletDelay seconds after each
//   shot, ReloadDelay after a burst, projectiles at Speed; its Bullet must be a projectile kind.
// - LaserShootingSettings: a beam; its Bullet must be a Laser.
// Sections: TowerShootingSettingsBase, BulletShootingSettings, LaserShootingSettings
#pragma once

#include "engine/render/material.h"
#include "engine/resources/template.h"
#include "gameplay/towers/projectiles/bullet_kinds.h"

#include <memory>

namespace Keelhart::Tidewall::Runtime::Towers::Shooting {

class TowerShootingSettingsBase {
public:
    virtual ~TowerShootingSettingsBase() = default;

    std::shared_ptr<Projectiles::BulletBase> Bullet;
    ::Engine::Ref<::Engine::Template> TemplateVisual; ///< the tower's look at this level (a TowerVisual)
    std::shared_ptr<::Engine::Material> Material;     ///< put on that look

    static void Bind(::Engine::TypeBuilder<TowerShootingSettingsBase>& type);
};

class BulletShootingSettings final : public TowerShootingSettingsBase {
public:
    using Base = TowerShootingSettingsBase;
    int BulletQueueCount = 1;
    float PerBulletDelay = 0.0f; ///< seconds after each shot
    float ReloadDelay = 0.0f;    ///< seconds after a burst
    float Speed = 0.0f;          ///< projectile speed, world units per second

    static void Bind(::Engine::TypeBuilder<BulletShootingSettings>& type);
};

class LaserShootingSettings final : public TowerShootingSettingsBase {
public:
    using Base = TowerShootingSettingsBase;
};

} // namespace Keelhart::Tidewall::Runtime::Towers::Shooting
