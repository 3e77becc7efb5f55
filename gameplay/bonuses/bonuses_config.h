// bonuses_config.h: the pick-ups a run may offer (Configs/BonusesConfig) and how often.
//
// - The spawner waits a random time in [DelayMinSeconds, DelayMaxSeconds] (scaled) between two
//   pick-ups, then instantiates the template of a random entry of Bonuses.
// - A rewarded-video result is the bonuses' only when an entry's pick-up has the result's type.
#pragma once

#include "core/configuration/object_config.h"
#include "engine/resources/template.h"
#include "gameplay/sdk/peltra_sdk_events.h"

#include <vector>

namespace Keelhart::Tidewall::Runtime::Bonuses {

class BonusItemBase;

struct BonusInfo {
    ::Engine::Ref<::Engine::Template> _template;

    /// The pick-up of the template's dormant prototype; null without a template or a pick-up.
    BonusItemBase* GetItem() const;
    static void Bind(::Engine::TypeBuilder<BonusInfo>& type);
};

} // namespace Keelhart::Tidewall::Runtime::Bonuses

namespace Keelhart::Tidewall::Runtime::Configurations {

class BonusesConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<BonusesConfig> {
    ENG_OBJECT(BonusesConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<BonusesConfig>)
public:
    float DelayMinSeconds = 0.0f;
    float DelayMaxSeconds = 0.0f;
    std::vector<Bonuses::BonusInfo> Bonuses;

    /// Whether an entry's pick-up pays for `type`.
    bool HasType(PeltraSDKUtils::RewardType type) const;
    static void Bind(::Engine::TypeBuilder<BonusesConfig>& type);
};

} // namespace Keelhart::Tidewall::Runtime::Configurations
