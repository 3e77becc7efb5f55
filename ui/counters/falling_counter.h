// falling_counter.h: each value spawns a short-lived floating text near a spawn point.
//
// UpdateValue(value): Prefix + value + Postfix on a new copy of the falling-text template, at the
// spawn point's world position plus a random offset (x, then y, then z, each uniform in its range),
// in _optional.color; the copy fades out and is destroyed _duration seconds later. Copies are
// independent scene objects at the scene root; several may live at once.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/resources/template.h"
#include "ui/counters/counter_view_base.h"

namespace Core::UI::Counters {

class FallingCounter final : public CounterViewBase {
    ENG_OBJECT(FallingCounter, CounterViewBase)
public:
    struct SpawnParameters {
        /// Random offset per world axis.
        struct Ranges {
            Engine::MinMax x{-1.5f, 1.5f};
            Engine::MinMax y{0.0f, 0.5f};
            Engine::MinMax z{-1.5f, 1.5f};
        };
        Engine::Ref<Engine::Template> Template; ///< a template with a FallingText on its root
        Engine::Ref<Engine::Transform> spawnPoint;
        Ranges ranges;
    };
    struct OptionalSettings {
        Engine::Color color = Engine::Color::White();
    };

    void UpdateValue(int value) override;

    static void Bind(Engine::TypeBuilder<FallingCounter>& type);

    float _duration = 0.7f; ///< seconds each text lives
    SpawnParameters _spawn;
    OptionalSettings _optional;
};

} // namespace Core::UI::Counters
