// range_views.h: views of a current / limit pair.
//
// SetValues(current, limit): SetValuesInternal, then _onValueChanged, then _onLimitReached when
// current ≥ limit. RangeTextView writes current, _separator ("/") and limit: 3/10.
#pragma once

#include "engine/types/bound_event.h"
#include "ui/widgets/variable_views/view_base.h"

#include <string>

namespace Engine {
class TextLabel;
}

namespace Misc::VariableViews::Range {

class RangeView : public ::Keelhart::UI::VariableViews::Base::ViewBase {
    ENG_OBJECT(RangeView, ::Keelhart::UI::VariableViews::Base::ViewBase)
public:
    struct RangeViewEvents {
        ::Engine::BoundEvent<> _onValueChanged;
        ::Engine::BoundEvent<> _onLimitReached;
    };
    RangeViewEvents _events;

    void SetValues(int current, int limit);

    static void Bind(::Engine::TypeBuilder<RangeView>& type);

protected:
    virtual void SetValuesInternal(int current, int limit) = 0;
};

class RangeTextView final : public RangeView {
    ENG_OBJECT(RangeTextView, RangeView)
public:
    static void Bind(::Engine::TypeBuilder<RangeTextView>& type);

    ::Engine::Ref<::Engine::TextLabel> _textComponent;
    std::string _separator = "/";

protected:
    void SetValuesInternal(int current, int limit) override;
};

} // namespace Misc::VariableViews::Range
