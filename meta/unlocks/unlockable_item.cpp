/*
 * Tracks under one saving key whether an item is unlocked and whether its reward was paid, as two
 * separate flags in a cached record. Unlocking does not pay: TryEarnReward is a separate call that
 * needs the unlock first. Each change combines one new flag with the other's current value and
 * goes through SetData, which updates cache and save together.
 */
#include "meta/unlocks/unlockable_item.h"

#include "engine/log.h"
#include "engine/types/type_registry.h"
#include "services/save/save_manager.h"

namespace Keelhart::Meta::Runtime::Unlocks {

using Modules::Saving::Runtime::SaveManager;

void UnlockableItem::SaveData::Bind(::Engine::TypeBuilder<SaveData>& type)
{
    type.Field("IsUnlocked", &SaveData::IsUnlocked);
    type.Field("IsRewardEarned", &SaveData::IsRewardEarned);
}

UnlockableItem::UnlockableItem(std::string savingKey, const UnlockConditionList* conditions, bool isUnlockFromStart,
                               bool isEarnedFromStart, std::function<void()> earnRewardCallback)
    : _savingKey(std::move(savingKey)), _conditions(conditions), _isUnlockFromStart(isUnlockFromStart),
      _isEarnedFromStart(isEarnedFromStart), _earnRewardCallback(std::move(earnRewardCallback))
{
}

const UnlockableItem::SaveData& UnlockableItem::Data()
{
    if (_data) return *_data;
    if (SaveManager::HasKey(_savingKey)) {
        _data = SaveManager::Load(_savingKey, SaveData{});
    } else {
        // The start flags count only while the key has no record; afterwards the saved values win.
        _data = SaveData(_isUnlockFromStart, _isEarnedFromStart);
        SaveManager::Save(_savingKey, *_data);
    }
    return *_data;
}

void UnlockableItem::SetData(const SaveData& value)
{
    _data = value;
    SaveManager::Save(_savingKey, value);
}

bool UnlockableItem::TryUnlock()
{
    // Every condition must match. A null list, an empty list and null entries block nothing, so an
    // item without conditions unlocks at once.
    if (_conditions != nullptr)
        for (const auto& condition : *_conditions)
            if (condition && !condition->IsMatch()) return false;
    ForceUnlock();
    return true;
}

void UnlockableItem::ForceUnlock()
{
    SetData(SaveData(true, Data().IsRewardEarned));
}

void UnlockableItem::ForceEarnReward()
{
    if (!_earnRewardCallback) {
        ::Engine::Log::Error("The unlock '" + _savingKey + "' has no reward to pay; it stays unpaid.");
        return;
    }
    _earnRewardCallback();
    // Marked as paid only after the callback returns, so one that throws leaves the reward unpaid.
    // Data() is read afterwards, which keeps an unlock made inside the callback.
    SetData(SaveData(Data().IsUnlocked, true));
}

bool UnlockableItem::TryEarnReward()
{
    if (!IsUnlocked() || IsEarnedReward()) return false;
    ForceEarnReward();
    return true;
}

} // namespace Keelhart::Meta::Runtime::Unlocks
