/*
 * Reads and writes integer balances, through the save system or in memory, and reports each
 * successful write to CountChanged as the difference from the balance before it.
 */
#include "services/economy/currency.h"

#include "services/economy/saturating.h"
#include "services/save/save_manager.h"

#include <algorithm>

namespace Keelhart::Meta::Runtime::Economic::Currencies {

using Modules::Saving::Runtime::SaveManager;

int Currency::Count() const
{
    return SaveManager::Load(PrefsKey(), StartCount);
}

void Currency::SetCount(int value)
{
    int stored = std::max(value, 0);
    // Read before saving, since Save replaces what Count() returns.
    int before = Count();
    if (!SaveManager::Save(PrefsKey(), stored)) return; // logged by the save system; the balance has not changed
    if (!CountChanged.IsEmpty()) CountChanged.Invoke(SaturatingSubtract(stored, before));
}

void Currency::Bind(::Engine::TypeBuilder<Currency>& type)
{
    type.Field("StartCount", &Currency::StartCount);
    type.Field("ShopIcon", &Currency::ShopIcon);
}

void LimitedCurrency::SetCount(int value)
{
    // With MaxCount 100 and a balance of 90, setting 130 stores 100 and reports 10.
    Currency::SetCount(std::min(MaxCount, value));
}

void LimitedCurrency::Bind(::Engine::TypeBuilder<LimitedCurrency>& type)
{
    type.Field("MaxCount", &LimitedCurrency::MaxCount);
}

int RuntimeCurrency::Count() const
{
    // StartCount is copied only once; later edits to it do not move the balance.
    if (!_count) _count = StartCount;
    return *_count;
}

void RuntimeCurrency::SetCount(int value)
{
    int before = Count();
    _count = value;
    if (!CountChanged.IsEmpty()) CountChanged.Invoke(SaturatingSubtract(value, before));
}

} // namespace Keelhart::Meta::Runtime::Economic::Currencies
