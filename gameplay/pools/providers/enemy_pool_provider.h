// enemy_pool_provider.h: the "Enemy Pool": an enemy taken out wears the current wave's material;
// one that goes back is made fresh (death undone, not immortal) and stops being a tower target.
#pragma once

#include "gameplay/enemies/enemy_handler.h"
#include "gameplay/pools/pool_provider.h"

namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders {

class EnemyPoolProvider final : public PoolProvider<Enemies::Enemy::EnemyHandler> {
    ENG_OBJECT(EnemyPoolProvider, PoolProvider<Enemies::Enemy::EnemyHandler>)
public:
    std::string PoolName() const override { return "Enemy Pool"; }
    Enemies::Enemy::EnemyHandler* Template() const override { return ComponentOf(_template); }
    AIFieldOfView::TargetsContainer* GetTargetsContainer() const { return _targetsContainer.Get(); }

    static void Bind(::Engine::TypeBuilder<EnemyPoolProvider>& type);

protected:
    void ObjectGetAction(Enemies::Enemy::EnemyHandler& enemy) override;
    void ReturnToPoolAction(Enemies::Enemy::EnemyHandler& enemy) override;

private:
    ::Engine::Ref<::Engine::Template> _template;
    ::Engine::Ref<AIFieldOfView::TargetsContainer> _targetsContainer;
};

} // namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders
