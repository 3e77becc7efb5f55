/*
 * Keeps statistics in memory and writes them through the save system. Each change takes a copy of
 * the record from GetDataAnyWay, alters it and hands it to ApplyData, which stores, announces and
 * perhaps saves it. Tracked events join the same path, since their handlers call UpdateValue. The
 * maps are static and shared by all callers, with _saveQueue holding the records still to be
 * written.
 */
#include "services/analytics/variable_tracker.h"

#include "engine/prefs/prefs.h"
#include "engine/serialization/serializer.h"
#include "services/analytics/analytics_config.h"
#include "services/economy/saturating.h"
#include "services/save/save_manager.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Keelhart::Meta::Runtime::Analytics {

using ::Core::Meta::Analytics::AnalyticsConfig;
using ::Core::Meta::Analytics::TrackingVariableType;
using Economic::SaturateToInt;
using Modules::Saving::Runtime::SaveManager;

// Holds the subscription, not the event: an event that goes first leaves nothing to call into.
template <class T> class VariableTracker::EventData final : public IEventData {
public:
    EventData(::Engine::Event<T>& changed, ::Engine::Delegate<T> handler) : subscription(changed.Subscribe(handler)) {}
    void Unsubscribe() override { subscription.Reset(); }

private:
    ::Engine::Subscription<T> subscription;
};

namespace {
std::string PrefsKeyOf(const std::string& key)
{
    return VariableTracker::PREFS_KEY + key;
}
} // namespace

// Asked afresh at each operation, unlike the auto-save switch, which is cached.
bool VariableTracker::IsEnabled()
{
    return AnalyticsConfig::Instance()->EnableVariableTracking;
}

bool VariableTracker::IsAutoSave()
{
    if (_isAutoSave < 0) _isAutoSave = AnalyticsConfig::Instance()->IsAutoSave() ? 1 : 0;
    return _isAutoSave == 1;
}

void VariableTracker::StartTrack(const std::string& key, int initialValue, ::Engine::Event<int>& changed)
{
    if (!IsEnabled()) return;
    // Thrown before the subscription is made, so a second StartTrack leaves the first one
    // untouched.
    if (_tracking.contains(key)) throw std::invalid_argument("key " + key + " already added");
    ::Engine::Delegate<int> handler([key](int value) { UpdateValue(key, value); });
    _tracking.emplace(key, std::make_unique<EventData<int>>(changed, handler));
    // The starting value counts as a step too: a new record tracked from 50 gets Added 50, while
    // one stored with Current 40 gets 10 more.
    UpdateValue(key, initialValue);
}

void VariableTracker::StartTrack(const std::string& key, float initialValue, ::Engine::Event<float>& changed)
{
    if (!IsEnabled()) return;
    if (_tracking.contains(key)) throw std::invalid_argument("key " + key + " already added");
    ::Engine::Delegate<float> handler([key](float value) { UpdateValue(key, value); });
    _tracking.emplace(key, std::make_unique<EventData<float>>(changed, handler));
    UpdateValue(key, initialValue);
}

void VariableTracker::EndTrack(const std::string& key)
{
    if (!IsEnabled()) return;
    auto it = _tracking.find(key);
    if (it == _tracking.end()) throw std::invalid_argument("key " + key + " not found");
    // Taken out of the map first, so the key is already free when the handler is removed.
    std::unique_ptr<IEventData> entry = std::move(it->second);
    _tracking.erase(it);
    entry->Unsubscribe();
}

void VariableTracker::BindKey(const std::string& key)
{
    if (!IsEnabled()) return;
    ApplyData(key, GetDataAnyWay(key));
}

void VariableTracker::UpdateValue(const std::string& key, int value)
{
    if (!IsEnabled()) return;
    VariableData data = GetDataAnyWay(key);
    // Worked out in 64 bits, because the distance between two ints can exceed the int range. With
    // Current 3, Max 5, Added 5 and Reduced 2, a new value of 1 gives step -2: Max and Added stay,
    // Reduced becomes 4.
    int64_t step = static_cast<int64_t>(value) - data.CurrentIntValue;
    data.Type = TrackingVariableType::Int;
    data.MaxIntValue = std::max(data.MaxIntValue, value);
    data.CurrentIntValue = value;
    data.AddIntValue = SaturateToInt(data.AddIntValue + std::max<int64_t>(step, 0));
    data.ReducedIntValue = SaturateToInt(data.ReducedIntValue + std::max<int64_t>(-step, 0));
    ApplyData(key, data);
}

void VariableTracker::UpdateValue(const std::string& key, float value)
{
    if (!IsEnabled()) return;
    VariableData data = GetDataAnyWay(key);
    float step = value - data.CurrentFloatValue;
    data.Type = TrackingVariableType::Float;
    data.MaxFloatValue = std::max(data.MaxFloatValue, value);
    data.CurrentFloatValue = value;
    // Just one of the two totals can grow, as step and -step are never both positive. Float totals
    // are not clamped.
    data.AddFloatValue += std::max(step, 0.0f);
    data.ReducedFloatValue += std::max(-step, 0.0f);
    ApplyData(key, data);
}

void VariableTracker::AddValue(const std::string& key, int count)
{
    if (!IsEnabled()) return;
    VariableData data = GetDataAnyWay(key);
    data.Type = TrackingVariableType::Int;
    data.CurrentIntValue = SaturateToInt(static_cast<int64_t>(data.CurrentIntValue) + count);
    data.MaxIntValue = std::max(data.MaxIntValue, data.CurrentIntValue);
    // Takes the full count even when the current value was cut off at the int limit.
    data.AddIntValue = SaturateToInt(data.AddIntValue + std::max<int64_t>(count, 0));
    // Widened before the negation, since the lowest int has no positive counterpart in int.
    data.ReducedIntValue = SaturateToInt(data.ReducedIntValue + std::max<int64_t>(-static_cast<int64_t>(count), 0));
    ApplyData(key, data);
}

void VariableTracker::AddValue(const std::string& key, float count)
{
    if (!IsEnabled()) return;
    VariableData data = GetDataAnyWay(key);
    data.Type = TrackingVariableType::Float;
    data.CurrentFloatValue += count;
    data.MaxFloatValue = std::max(data.MaxFloatValue, data.CurrentFloatValue);
    data.AddFloatValue += std::max(count, 0.0f);
    data.ReducedFloatValue += std::max(-count, 0.0f);
    ApplyData(key, data);
}

bool VariableTracker::TryGetData(const std::string& key, VariableData& data)
{
    data = VariableData{};
    if (!IsEnabled()) return false;
    if (auto it = _datas.find(key); it != _datas.end()) {
        data = it->second;
        return true;
    }
    // Read from the preference store itself: with the file back end only records already in memory
    // are found.
    std::string source = PrefsKeyOf(key);
    std::string text = ::Engine::Prefs::GetString(source);
    if (text.empty()) return false;
    std::optional<::Engine::Json> json = ::Engine::Serializer::Parse(text, source);
    // Parsed into a separate record, so a failure halfway leaves the caller's data all zero and
    // nothing is cached.
    VariableData loaded;
    if (!json || !::Engine::Serializer::FromJson(*json, loaded, source))
        return false; // reported by the parser or the serialiser
    data = _datas.insert_or_assign(key, std::move(loaded)).first->second;
    return true;
}

VariableData VariableTracker::GetDataAnyWay(const std::string& key)
{
    // Returns a copy; changes to it reach the store only through ApplyData.
    return Entry(key);
}

VariableData& VariableTracker::Entry(const std::string& key)
{
    if (auto it = _datas.find(key); it != _datas.end()) return it->second;
    VariableData fresh;
    fresh.Key = key;
    std::string saveKey = PrefsKeyOf(key);
    // The new record, with its key filled in, serves both as the fallback given to Load and as the
    // result when nothing is saved.
    VariableData data = SaveManager::HasKey(saveKey) ? SaveManager::Load(saveKey, fresh) : fresh;
    return _datas.emplace(key, std::move(data)).first->second;
}

void VariableTracker::ApplyData(const std::string& key, const VariableData& data)
{
    // A copy: `data` may live in one of the maps, and handlers may add to them.
    VariableData record = data;
    // Both maps are filled before DataChange is raised, so a handler that reads this statistic
    // sees the new values.
    _saveQueue.insert_or_assign(key, record);
    _datas.insert_or_assign(key, record);
    if (!DataChange.IsEmpty()) DataChange.Invoke(record);
    // Comes after the handlers, so what they left in the dirty set is written as well.
    if (IsAutoSave()) SaveAllDirty();
}

void VariableTracker::SaveAllDirty()
{
    if (!IsEnabled()) return;
    // Emptied before writing, so that records marked dirty during a save are collected in a new
    // queue. A failed record goes back with try_emplace, which does not replace a newer one under
    // the same key.
    std::map<std::string, VariableData> queue = std::move(_saveQueue);
    _saveQueue.clear();
    for (auto& [key, data] : queue) {
        // A record that could not be written (logged) stays dirty for the next call.
        if (!SaveManager::Save(PrefsKeyOf(key), data)) _saveQueue.try_emplace(key, std::move(data));
    }
}

// Records still waiting in the dirty set are dropped, not written.
void VariableTracker::Reset()
{
    _datas.clear();
    _saveQueue.clear();
    _tracking.clear();
    _isAutoSave = -1;
    DataChange.Clear();
}

} // namespace Keelhart::Meta::Runtime::Analytics
