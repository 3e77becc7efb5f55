// unlockable_item.h: the persisted unlock state of one meta item.
//
//   UnlockableItem item("Unlocks.Cannon", &conditions, false, false, [&] { reward.TakeReward(); });
//   if (item.TryUnlock()) item.TryEarnReward();          // pays once
//
// - The record {IsUnlocked, IsRewardEarned} lives in the save system under SavingKey. The first read
//   of a key that holds nothing stores {IsUnlockFromStart, IsEarnedFromStart} at once, so the
//   starting state is fixed then; changing the two flags afterwards changes nothing stored.
// - TryUnlock asks the conditions in order and stops at the first that does not match.
// - TryEarnReward pays only an unlocked item that has not been paid; ForceEarnReward always pays,
//   then marks the reward earned. Nothing locks an item again.
// - The conditions belong to the owner (a shop item); the record only reads them. A null list
//   counts as none.
// Sections: IUnlockable, UnlockableItem
#pragma once

#include "meta/unlocks/unlock_conditions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Keelhart::Meta::Runtime::Unlocks {

using UnlockConditionList = std::vector<std::unique_ptr<::Core::Meta::Unlocks::IUnlockCondition>>;

class IUnlockable {
public:
    virtual ~IUnlockable() = default;
    virtual const UnlockConditionList* GetUnlockConditions() const = 0;
    virtual bool IsUnlockFromStart() const = 0;
    virtual void SetIsUnlockFromStart(bool value) = 0;
    virtual bool TryUnlock() = 0;
    virtual void ForceUnlock() = 0;
    virtual bool IsUnlocked() = 0;
    virtual bool IsEarnedFromStart() const = 0;
    virtual void SetIsEarnedFromStart(bool value) = 0;
    virtual void ForceEarnReward() = 0;
    virtual bool TryEarnReward() = 0;
    virtual bool IsEarnedReward() = 0;
};

class UnlockableItem : public IUnlockable {
public:
    struct SaveData {
        SaveData() = default;
        SaveData(bool isUnlocked, bool isRewardEarned) : IsUnlocked(isUnlocked), IsRewardEarned(isRewardEarned) {}

        bool IsUnlocked = false;
        bool IsRewardEarned = false;

        bool operator==(const SaveData&) const = default;
        static void Bind(::Engine::TypeBuilder<SaveData>& type);
    };

    UnlockableItem(std::string savingKey, const UnlockConditionList* conditions, bool isUnlockFromStart,
                   bool isEarnedFromStart, std::function<void()> earnRewardCallback);

    const std::string& SavingKey() const { return _savingKey; }

    /// The cached record; loaded, or made and saved from the start flags, on first read.
    const SaveData& Data();
    /// Caches and saves the record.
    void SetData(const SaveData& value);

    const UnlockConditionList* GetUnlockConditions() const override { return _conditions; }
    bool IsUnlockFromStart() const override { return _isUnlockFromStart; }
    void SetIsUnlockFromStart(bool value) override { _isUnlockFromStart = value; }
    bool TryUnlock() override;
    void ForceUnlock() override;
    bool IsUnlocked() override { return Data().IsUnlocked; }
    bool IsEarnedFromStart() const override { return _isEarnedFromStart; }
    void SetIsEarnedFromStart(bool value) override { _isEarnedFromStart = value; }
    /// Pays (again, if earned already), then marks the reward earned. Without a callback nothing
    /// is paid and the record is left as it was (an error is logged).
    void ForceEarnReward() override;
    bool TryEarnReward() override;
    bool IsEarnedReward() override { return Data().IsRewardEarned; }

private:
    std::string _savingKey;
    const UnlockConditionList* _conditions = nullptr;
    bool _isUnlockFromStart = false;
    bool _isEarnedFromStart = false;
    std::optional<SaveData> _data;
    std::function<void()> _earnRewardCallback;
};

} // namespace Keelhart::Meta::Runtime::Unlocks
