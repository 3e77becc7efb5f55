// bullet_pool_provider.h: the "Bullet Pool": projectile objects, each made with one inactive look
// per tower level (the level's bullet TemplateVisual, in TowersConfig order); a returned one stops
// and clears its trail.
#pragma once

#include "gameplay/pools/pool_provider.h"
#include "gameplay/projectiles/bullet_handler.h"

namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders {

class BulletPoolProvider final : public PoolProvider<BulletHandler> {
    ENG_OBJECT(BulletPoolProvider, PoolProvider<BulletHandler>)
public:
    std::string PoolName() const override { return "Bullet Pool"; }
    BulletHandler* Template() const override { return ComponentOf(_template); }

    static void Bind(::Engine::TypeBuilder<BulletPoolProvider>& type);

protected:
    void ObjectCreatedAction(BulletHandler& bullet) override;
    void ReturnToPoolAction(BulletHandler& bullet) override;

private:
    ::Engine::Ref<::Engine::Template> _template;
};

} // namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders
