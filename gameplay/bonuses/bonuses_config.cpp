/*
 * Looks up pick-ups on their templates' prototypes, so a reward type can be matched against the
 * config without spawning anything.
 */
#include "gameplay/bonuses/bonuses_config.h"

#include "engine/scene_object.h"
#include "engine/types/type_registry.h"
#include "gameplay/bonuses/bonus_items.h"

namespace Keelhart::Tidewall::Runtime::Bonuses {

BonusItemBase* BonusInfo::GetItem() const
{
    if (!_template) return nullptr;
    ::Engine::SceneObject* prototype = _template->GetPrototype();
    // A prototype without a pick-up component gives null, which callers must check.
    return prototype ? prototype->GetComponent<BonusItemBase>() : nullptr;
}

void BonusInfo::Bind(::Engine::TypeBuilder<BonusInfo>& type)
{
    type.Field("_template", &BonusInfo::_template);
}

} // namespace Keelhart::Tidewall::Runtime::Bonuses

namespace Keelhart::Tidewall::Runtime::Configurations {

bool BonusesConfig::HasType(PeltraSDKUtils::RewardType type) const
{
    // An entry without a template or pick-up is skipped rather than ending the search, and an
    // empty list gives false, so ClaimReward then ignores the video result.
    for (const Bonuses::BonusInfo& info : Bonuses)
        if (const Bonuses::BonusItemBase* item = info.GetItem(); item && item->Type() == type) return true;
    return false;
}

void BonusesConfig::Bind(::Engine::TypeBuilder<BonusesConfig>& type)
{
    type.Field("DelayMinSeconds", &BonusesConfig::DelayMinSeconds)
        .Field("DelayMaxSeconds", &BonusesConfig::DelayMaxSeconds)
        .Field("Bonuses", &BonusesConfig::Bonuses);
}

} // namespace Keelhart::Tidewall::Runtime::Configurations
