// variable_tracker.h: the local statistics store. Nothing is sent anywhere.
//
//   VariableTracker::AddValue("Enemy Kills", 1);            // Current +1, Max, Added
//   VariableTracker::UpdateValue("Level Passed", level);    // Current = level; Added/Reduced by the step
//   VariableTracker::StartTrack("Coins", coins->Count(), coins->CountChanged);   ... EndTrack("Coins");
//
// - Each statistic is a VariableData record, entered in Datas() on first use (loaded from the save
//   system under "Analytics." + key, or all zero) and kept for the process.
// - Every change goes through ApplyData: the record enters the dirty set and Datas(), DataChange is
//   raised, and with auto-save (AnalyticsConfig, taken once at first use) the dirty set is written
//   at once; otherwise SaveAllDirty() writes it.
// - With AnalyticsConfig.EnableVariableTracking off every operation except ApplyData and
//   GetDataAnyWay does nothing (TryGetData finds nothing).
// - Int totals saturate at the int limits instead of wrapping.
// - Tracking holds a subscription to the change event: EndTrack (or Reset) takes the handler out,
//   and an event that goes first (its owner destroyed) leaves nothing behind to call into.
// - Main thread only. Reset() empties everything (tests).
// Sections: VariableTracker
#pragma once

#include "engine/event.h"
#include "services/analytics/variable_data.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace Keelhart::Meta::Runtime::Analytics {

using ::Core::Meta::Analytics::VariableData;

class VariableTracker {
public:
    static constexpr const char* PREFS_KEY = "Analytics.";

    using DataMap = std::unordered_map<std::string, VariableData>;

    /// Every statistic in memory, by key.
    static DataMap& Datas() { return _datas; }
    static void SetDatas(DataMap datas) { _datas = std::move(datas); }

    /// Raised with each record ApplyData enters.
    static inline ::Engine::Event<const VariableData&> DataChange;

    /// Keeps the statistic `key` equal to the value `changed` reports, from `initialValue` on.
    /// Throws std::invalid_argument "key <key> already added" when the key is tracked already.
    static void StartTrack(const std::string& key, int initialValue, ::Engine::Event<int>& changed);
    static void StartTrack(const std::string& key, float initialValue, ::Engine::Event<float>& changed);
    /// Stops the tracking (the statistic stays). Throws std::invalid_argument "key <key> not found".
    static void EndTrack(const std::string& key);

    /// Loads or creates the statistic and applies it unchanged (marked dirty, announced, saved).
    static void BindKey(const std::string& key);
    /// Sets the current value; the step from the old one counts as added or reduced.
    static void UpdateValue(const std::string& key, int value);
    static void UpdateValue(const std::string& key, float value);
    /// Adds `count` (negative counts reduce) to the current value.
    static void AddValue(const std::string& key, int count);
    static void AddValue(const std::string& key, float count);

    /// The statistic from memory, else straight from the preference store; false (and an all-zero
    /// record) when neither has it.
    static bool TryGetData(const std::string& key, VariableData& data);
    /// The statistic from memory, else from the save system, else a new all-zero Int record; it is
    /// entered in Datas() but not marked dirty.
    static VariableData GetDataAnyWay(const std::string& key);
    static void ApplyData(const std::string& key, const VariableData& data);
    /// Writes every dirty record and empties the dirty set.
    static void SaveAllDirty();

    /// Whether auto-save is on (taken from AnalyticsConfig at first use).
    static bool IsAutoSave();
    /// Empties every map and forgets the auto-save switch (tests); tracked events still alive lose
    /// their handlers.
    static void Reset();

private:
    class IEventData {
    public:
        virtual ~IEventData() = default;
        virtual void Unsubscribe() = 0;
    };
    template <class T> class EventData;

    static bool IsEnabled();
    static VariableData& Entry(const std::string& key);

    static inline DataMap _datas;
    static inline std::map<std::string, VariableData> _saveQueue;
    static inline std::map<std::string, std::unique_ptr<IEventData>> _tracking;
    static inline int _isAutoSave = -1; // -1 until first read
};

} // namespace Keelhart::Meta::Runtime::Analytics
