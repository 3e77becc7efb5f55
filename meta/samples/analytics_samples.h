// analytics_samples.h: sample components showing the local statistics at work.
//
// - TrackMaxScoreExample keeps the statistic "<its full name>.Score" equal to its Score while
//   enabled; UpdateValue raises the score's change, SaveValue writes the dirty statistics.
// - TrackVariableVisual shows one statistic's current, highest and summed values as it changes.
// Sections: TrackMaxScoreExample, TrackVariableVisual
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/ui/graphic.h"
#include "services/analytics/tracking_variable.h"

#include <string>

namespace Keelhart::Meta::Usage::Analytics::Scripts {

class TrackMaxScoreExample final : public ::Engine::Behaviour {
    ENG_OBJECT(TrackMaxScoreExample, ::Engine::Behaviour)
public:
    ::Engine::Event<int> ScoreChanged;

    static std::string Key();
    int GetScore() const { return _score; }
    /// Stores the value and raises ScoreChanged.
    void SetScore(int value);
    void UpdateValue() { SetScore(_score); }
    void SaveValue();

    static void Bind(::Engine::TypeBuilder<TrackMaxScoreExample>& type);

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int _score = 0;
};

class TrackVariableVisual final : public ::Engine::Behaviour {
    ENG_OBJECT(TrackVariableVisual, ::Engine::Behaviour)
public:
    ::Keelhart::Meta::Runtime::Analytics::TrackingVariable Variable;

    static void Bind(::Engine::TypeBuilder<TrackVariableVisual>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnDataChange(const ::Core::Meta::Analytics::VariableData& data);
    void Show(const ::Core::Meta::Analytics::VariableData& data);

    ::Engine::Ref<::Engine::TextLabel> _text;
};

} // namespace Keelhart::Meta::Usage::Analytics::Scripts
