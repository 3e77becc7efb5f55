/*
 * Equips each new bullet with its full set of looks and quiets it on return. The looks are built
 * once, at creation, so later hand-outs of the same bullet reuse them; ten bullets and three
 * usable levels make thirty look copies.
 */
#include "gameplay/pools/providers/bullet_pool_provider.h"

#include "engine/types/type_registry.h"
#include "engine/world.h"
#include "gameplay/towers/towers_config.h"
#include "gameplay/towers/visual/visuals.h"

namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders {

using Configurations::TowersConfig;
using Towers::Visual::BulletVisual;

void BulletPoolProvider::ObjectCreatedAction(BulletHandler& bullet)
{
    std::vector<BulletVisual*> looks;
    for (const auto& entry : TowersConfig::Instance()->Towers) {
        if (!entry || !entry->Bullet || !entry->Bullet->TemplateVisual) continue;
        const ::Engine::Ref<::Engine::Template>& look = entry->Bullet->TemplateVisual;
        ::Engine::SceneObject* copy = look->Instantiate();
        BulletVisual* visual = copy ? copy->GetComponent<BulletVisual>() : nullptr;
        if (visual == nullptr) {
            ::Engine::Log::Error("The bullet look '" + look->GetName() + "' has no BulletVisual.");
            if (copy) ::Engine::Destroy(copy);
            continue;
        }
        // Levels skipped above leave no gap in the list, so a position in it need not match the
        // level; the template recorded here identifies the look.
        visual->SetParentTemplate(look);
        copy->SetActive(false);
        looks.push_back(visual);
    }
    bullet.AddVisuals(looks);
}

void BulletPoolProvider::ReturnToPoolAction(BulletHandler& bullet)
{
    // Runs before the pool takes the bullet back and it is deactivated.
    bullet.StopMoving();
    bullet.ResetVisual();
}

void BulletPoolProvider::Bind(::Engine::TypeBuilder<BulletPoolProvider>& type)
{
    type.Field("_poolSize", &BulletPoolProvider::_poolSize).Field("_template", &BulletPoolProvider::_template);
}

} // namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders
