/*
 * Gives each new tower its looks up front and detaches it from its last use on return. Creation
 * runs once per tower object, the return hook every time it goes back, so the looks persist while
 * effects, fire and listeners do not.
 */
#include "gameplay/pools/providers/tower_pool_provider.h"

#include "engine/types/type_registry.h"
#include "engine/world.h"
#include "gameplay/towers/towers_config.h"
#include "gameplay/towers/visual/visuals.h"

namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders {

void TowerPoolProvider::ObjectCreatedAction(Towers::Tower& tower)
{
    std::vector<Towers::Visual::TowerVisual*> looks;
    for (const auto& settings : Configurations::TowersConfig::Instance()->Towers) {
        ::Engine::Template* lookTemplate = settings ? settings->TemplateVisual.Get() : nullptr;
        ::Engine::SceneObject* copy = lookTemplate ? lookTemplate->Instantiate() : nullptr;
        auto* look = copy ? copy->GetComponent<Towers::Visual::TowerVisual>() : nullptr;
        // Covers empty settings, a missing template and a copy without a TowerVisual; only the
        // last leaves an object to destroy.
        if (look == nullptr) {
            if (copy) ::Engine::Destroy(copy);
            continue;
        }
        look->SetParentTemplate(settings->TemplateVisual);
        copy->SetActive(false);
        looks.push_back(look);
    }
    tower.AddVisuals(looks);
}

void TowerPoolProvider::ReturnToPoolAction(Towers::Tower& tower)
{
    tower.EnableSpawnEffect(false);
    tower.EnableMergeEffect(false);
    tower.StopShooting();
    // Listeners left here would hear level changes from the tower's next use.
    tower.OnLevelChanged.Clear(); // it leaves whatever grid held it
}

void TowerPoolProvider::Bind(::Engine::TypeBuilder<TowerPoolProvider>& type)
{
    // _poolSize is declared in the PoolProvider base, which has no Bind, so it is registered here.
    type.Field("_poolSize", &TowerPoolProvider::_poolSize).Field("_template", &TowerPoolProvider::_template);
}

} // namespace Keelhart::Tidewall::Runtime::Pools::PoolProviders
