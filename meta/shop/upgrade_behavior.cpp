/*
 * Keeps the level in the save under PrefsKey() with no copy in the object, so Level() reads it
 * afresh. SetLevel only stores a value: nothing is applied until Init runs.
 */
#include "meta/shop/upgrade_behavior.h"

#include "engine/types/type_registry.h"
#include "services/save/save_manager.h"

namespace Core::Meta::Shop::Upgrades {

using Keelhart::Modules::Saving::Runtime::SaveManager;

int UpgradeBehavior::Level() const
{
    return SaveManager::LoadCounter(PrefsKey(), 0);
}

void UpgradeBehavior::SetLevel(int value)
{
    SaveManager::Save(PrefsKey(), value);
}

void UpgradeBehavior::Upgrade()
{
    int level = Level() + 1;
    // Saving before applying means a refused step changes nothing and fires no action.
    if (!SaveManager::SaveCounter(PrefsKey(), level)) return; // the highest level: refused and logged
    SetLevelInternal(level);
    if (_upgradeAction) _upgradeAction->Fire();
}

void UpgradeBehavior::Bind(::Engine::TypeBuilder<UpgradeBehavior>& type)
{
    type.Field("_upgradeAction", &UpgradeBehavior::_upgradeAction);
    type.Method("Init", &UpgradeBehavior::Init);
    type.Method("Upgrade", &UpgradeBehavior::Upgrade);
}

} // namespace Core::Meta::Shop::Upgrades
