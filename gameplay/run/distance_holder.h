// distance_holder.h: the run distance, shared by the run, its display and the results popup.
//
// - Setting Distance stores it and raises OnDistanceChanged, also when the value is unchanged.
// - The value stays in memory between runs; each run's first frame overwrites it.
// - DistanceCounterPresenter shows the distance on a counter, negative values as 0.
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/resources/data_asset.h"
#include "engine/types/type_registry.h"

namespace Core::UI::Counters {
class CounterViewBase;
}

namespace Keelhart::Tidewall::Runtime {

class DistanceHolder final : public ::Engine::DataAsset {
    ENG_OBJECT(DistanceHolder, ::Engine::DataAsset)
public:
    ::Engine::Event<int> OnDistanceChanged;

    int GetDistance() const { return _distance; }
    void SetDistance(int distance)
    {
        _distance = distance;
        OnDistanceChanged.Invoke(distance);
    }

    static void Bind(::Engine::TypeBuilder<DistanceHolder>& type)
    {
        type.Field("_distance", &DistanceHolder::_distance);
    }

private:
    int _distance = 0;
};

class DistanceCounterPresenter final : public ::Engine::Behaviour {
    ENG_OBJECT(DistanceCounterPresenter, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<DistanceCounterPresenter>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnDistanceChanged(int distance);

    ::Engine::Ref<DistanceHolder> _distanceHolder;
    ::Engine::Ref<::Core::UI::Counters::CounterViewBase> _counter;
};

} // namespace Keelhart::Tidewall::Runtime
