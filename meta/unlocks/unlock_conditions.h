// unlock_conditions.h: what an unlock waits for.
//
// Two separate contracts share the name IUnlockCondition:
// - Core::Meta::Unlocks::IUnlockCondition, asked by UnlockableItem::TryUnlock (IsMatch). The one kind
//   is CheckTrackingVariable: a statistic's chosen value (Max, Current, Added, Reduced) >= Target.
// - Core::Meta::Unlocks::Conditions::IUnlockCondition, a counter the caller advances (IsMet,
//   Process, Clear). SavedCounterCondition keeps its count as invariant decimal text under _prefsKey
//   and holds from RequiredCount - 1 on (Counter > RequiredCount - 2); a fresh key reads "0", a text
//   that is not a number reads 0 with a warning naming the key.
// In data both kinds are polymorphic records ({"$type": ...}).
// Sections: IUnlockCondition, CheckTrackingVariable, Conditions::IUnlockCondition, SavedCounterCondition
#pragma once

#include "services/analytics/tracking_variable.h"
#include "services/analytics/variable_data.h"

#include <string>

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Core::Meta::Unlocks {

class IUnlockCondition {
public:
    virtual ~IUnlockCondition() = default;
    virtual bool IsMatch() = 0;
};

class CheckTrackingVariable : public IUnlockCondition {
public:
    ::Keelhart::Meta::Runtime::Analytics::TrackingVariable Variable;
    ::Core::Meta::Analytics::TrackingType TrackingType = ::Core::Meta::Analytics::TrackingType::Max;
    float Target = 0.0f;

    /// The statistic's record (created when missing) read by TrackingType, compared with Target.
    bool IsMatch() override;

    static void Bind(::Engine::TypeBuilder<CheckTrackingVariable>& type);
};

} // namespace Core::Meta::Unlocks

namespace Core::Meta::Unlocks::Conditions {

class IUnlockCondition {
public:
    virtual ~IUnlockCondition() = default;
    virtual bool IsMet() = 0;
    virtual void Process() = 0;
    virtual void Clear() = 0;
};

class SavedCounterCondition : public IUnlockCondition {
public:
    bool IsMet() override { return Counter() > RequiredCount - 2; }
    /// Counter + 1.
    void Process() override { SetCounter(Counter() + 1); }
    void Clear() override { SetCounter(0); }

    double Counter() const;
    void SetCounter(double value);

    std::string _prefsKey;
    int RequiredCount = 5;

    static void Bind(::Engine::TypeBuilder<SavedCounterCondition>& type);
};

} // namespace Core::Meta::Unlocks::Conditions
