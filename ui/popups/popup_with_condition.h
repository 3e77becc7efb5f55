// popup_with_condition.h: a popup that says whether it wants to be opened now (the flow graph's
// automatic popup node asks it, on the template, before opening).
#pragma once

#include "ui/popups/popup.h"

namespace Core::UI::Popups::Abstract {

class PopupWithCondition : public Keelhart::UI::Popups::Abstract::Popup {
    ENG_OBJECT(PopupWithCondition, Keelhart::UI::Popups::Abstract::Popup)
public:
    /// Whether the popup wants to be opened now.
    virtual bool IsOpen() = 0;
};

} // namespace Core::UI::Popups::Abstract
