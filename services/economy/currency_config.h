// currency_config.h: the currencies the game uses (Configs/CurrencyConfig); the developer console
// looks currencies up here.
#pragma once

#include "core/configuration/object_config.h"
#include "services/economy/currency.h"

#include <vector>

namespace Keelhart::Meta::Runtime::Economic::Currencies {

class CurrencyConfig final : public Modules::Configuration::Runtime::SO::ObjectConfig<CurrencyConfig> {
    ENG_OBJECT(CurrencyConfig, Modules::Configuration::Runtime::SO::ObjectConfig<CurrencyConfig>)
public:
    std::vector<::Engine::Ref<Currency>> UsedInGame;

    static void Bind(::Engine::TypeBuilder<CurrencyConfig>& type)
    {
        type.Field("UsedInGame", &CurrencyConfig::UsedInGame);
    }
};

} // namespace Keelhart::Meta::Runtime::Economic::Currencies
