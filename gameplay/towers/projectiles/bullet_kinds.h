// bullet_kinds.h: what a tower fires, as plain records inline in the tower settings.
//
//   Bullet, AnnihilationBullet   hit once and vanish
//   PierceBullet                 flies through every body it touches (IsDestroyAfterContact false)
//   Rocket                       no contact damage; Damage to every body within AoeRadius of the contact
//   Laser                        a beam whose ticks the fire control deals (TickInterval, DamagePerTick)
// TemplateVisual names the look (a template whose root carries a BulletVisual) the projectile object
// shows for this kind; Material is put on that look.
// Sections: BulletBase, Projectile and its kinds, Laser
#pragma once

#include "engine/object.h"
#include "engine/render/material.h"
#include "engine/resources/template.h"

#include <memory>

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Keelhart::Tidewall::Runtime::Towers::Projectiles {

class BulletBase {
public:
    virtual ~BulletBase() = default;

    ::Engine::Ref<::Engine::Template> TemplateVisual;
    std::shared_ptr<::Engine::Material> Material;
    float Force = 0.0f; ///< knock-back power

    static void Bind(::Engine::TypeBuilder<BulletBase>& type);
};

class Projectile : public BulletBase {
public:
    using Base = BulletBase;
    float Damage = 0.0f;
    /// False for kinds that fly on after a hit.
    virtual bool IsDestroyAfterContact() const { return true; }

    static void Bind(::Engine::TypeBuilder<Projectile>& type);
};

class Bullet final : public Projectile {
public:
    using Base = Projectile;
};

class AnnihilationBullet final : public Projectile {
public:
    using Base = Projectile;
};

class PierceBullet final : public Projectile {
public:
    using Base = Projectile;
    bool IsDestroyAfterContact() const override { return false; }
};

class Rocket final : public Projectile {
public:
    using Base = Projectile;
    float AoeRadius = 0.0f; ///< world units

    static void Bind(::Engine::TypeBuilder<Rocket>& type);
};

class Laser final : public BulletBase {
public:
    using Base = BulletBase;
    float TickInterval = 0.0f; ///< seconds
    float DamagePerTick = 0.0f;

    static void Bind(::Engine::TypeBuilder<Laser>& type);
};

} // namespace Keelhart::Tidewall::Runtime::Towers::Projectiles
