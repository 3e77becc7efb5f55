// currency_tracker.h: keeps a statistic per chosen currency: highest, current, earned and spent.
//
// - On its first frame each element's statistic is updated to the currency's balance; while
//   enabled every CountChanged of the currency updates it again.
// - The statistic's key is KeyPrefix + (the element's name when isUseCustomName, else the
//   currency asset's name).
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/types/type_registry.h"
#include "services/economy/currency.h"

#include <string>
#include <vector>

namespace Core::Meta::Analytics {

class CurrencyTracker final : public ::Engine::Behaviour {
    ENG_OBJECT(CurrencyTracker, ::Engine::Behaviour)
public:
    struct Data {
        ::Engine::Ref<::Keelhart::Meta::Runtime::Economic::Currencies::Currency> Currency;
        bool isUseCustomName = false;
        std::string name;

        static void Bind(::Engine::TypeBuilder<Data>& type);
    };

    std::string KeyPrefix;
    std::vector<Data> Currencies;

    static void Bind(::Engine::TypeBuilder<CurrencyTracker>& type);

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Track(const Data& data) const;

    struct Subscription {
        ::Engine::Ref<::Keelhart::Meta::Runtime::Economic::Currencies::Currency> currency;
        ::Engine::Delegate<int> handler;
    };
    std::vector<Subscription> _events;
};

} // namespace Core::Meta::Analytics
