/*
 * Two sample components that meet only through VariableTracker. One registers a score's change
 * event under a key; the other listens to DataChange and prints the numbers for the key in its
 * Variable. Both hook up when enabled and let go when disabled, so the tracker isn't left calling
 * a disabled component.
 */
#include "meta/samples/analytics_samples.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "services/analytics/analytics_extensions.h"
#include "services/analytics/variable_tracker.h"

namespace Keelhart::Meta::Usage::Analytics::Scripts {

using ::Keelhart::Meta::Runtime::Analytics::VariableTracker;

// Static and built from the type, so every instance shares one key, and OnDisabled ends the same
// entry OnEnabled started.
std::string TrackMaxScoreExample::Key()
{
    return ::Core::Meta::Analytics::AnalyticsExtensions::GetMemberKey<TrackMaxScoreExample>("Score");
}

void TrackMaxScoreExample::SetScore(int value)
{
    _score = value;
    // Raised even when the value is unchanged, which UpdateValue relies on to send the stored
    // score again.
    ScoreChanged.Invoke(value);
}

void TrackMaxScoreExample::SaveValue()
{
    VariableTracker::SaveAllDirty();
}

void TrackMaxScoreExample::OnFirstFrame()
{
    ::Engine::Log::Info(Key());
}

void TrackMaxScoreExample::OnEnabled()
{
    VariableTracker::StartTrack(Key(), _score, ScoreChanged);
}

void TrackMaxScoreExample::OnDisabled()
{
    VariableTracker::EndTrack(Key());
}

void TrackMaxScoreExample::Bind(::Engine::TypeBuilder<TrackMaxScoreExample>& type)
{
    type.Field("_score", &TrackMaxScoreExample::_score);
    type.Method("UpdateValue", &TrackMaxScoreExample::UpdateValue);
    type.Method("SaveValue", &TrackMaxScoreExample::SaveValue);
}

void TrackVariableVisual::OnCreated()
{
    // Without a label on this object the reference stays empty and Show does nothing.
    _text = ::Engine::Ref<::Engine::TextLabel>(GetComponent<::Engine::TextLabel>());
}

void TrackVariableVisual::OnFirstFrame()
{
    ::Core::Meta::Analytics::VariableData data;
    // DataChange only reports later changes, so the first reading has to be fetched here.
    if (VariableTracker::TryGetData(Variable.Key, data))
        Show(data);
    else
        ::Engine::Log::Info("data not found!");
}

void TrackVariableVisual::OnEnabled()
{
    VariableTracker::DataChange.Add(
        ::Engine::Delegate<const ::Core::Meta::Analytics::VariableData&>(this, &TrackVariableVisual::OnDataChange));
}

void TrackVariableVisual::OnDisabled()
{
    VariableTracker::DataChange.Remove(
        ::Engine::Delegate<const ::Core::Meta::Analytics::VariableData&>(this, &TrackVariableVisual::OnDataChange));
}

void TrackVariableVisual::OnDataChange(const ::Core::Meta::Analytics::VariableData& data)
{
    // The event is not tied to one statistic, so other keys are filtered out here.
    if (data.Key == Variable.Key) Show(data);
}

void TrackVariableVisual::Show(const ::Core::Meta::Analytics::VariableData& data)
{
    if (_text)
        _text->SetText(::Engine::Text::Format("current:{0} \nmax:{1} \nall sum:{2}", data.CurrentIntValue,
                                              data.MaxIntValue, data.AddIntValue));
}

void TrackVariableVisual::Bind(::Engine::TypeBuilder<TrackVariableVisual>& type)
{
    type.Field("Variable", &TrackVariableVisual::Variable);
}

} // namespace Keelhart::Meta::Usage::Analytics::Scripts
