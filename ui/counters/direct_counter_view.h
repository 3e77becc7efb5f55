// direct_counter_view.h: writes the number at once, in plain decimal (no prefix or postfix).
#pragma once

#include "ui/counters/counter_view_base.h"

namespace Engine {
class TextLabel;
}

namespace Core::UI::Counters {

class DirectCounterView final : public CounterViewBase {
    ENG_OBJECT(DirectCounterView, CounterViewBase)
public:
    void UpdateValue(int value) override;

    static void Bind(Engine::TypeBuilder<DirectCounterView>& type);

    Engine::Ref<Engine::TextLabel> _target;
};

} // namespace Core::UI::Counters
