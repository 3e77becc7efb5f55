// ui_extensions.h: small setters for UI graphics, rectangles, scroll views, scrollbars and input fields.
#pragma once

#include "engine/math.h"

#include <functional>
#include <string>

namespace Engine {
class Graphic;
class RectTransform;
class ScrollView;
class Scrollbar;
class InputField;
} // namespace Engine

namespace Keelhart::Modules::Extensions::UI {

struct GraphicExtensions {
    /// Keeps r, g, b.
    static void SetAlpha(Engine::Graphic& graphic, float alpha);
};

struct RectTransformExtensions {
    static void SetMarginLeft(Engine::RectTransform& rt, float left);     ///< offsetMin.x = left
    static void SetMarginRight(Engine::RectTransform& rt, float right);   ///< offsetMax.x = -right
    static void SetMarginTop(Engine::RectTransform& rt, float top);       ///< offsetMax.y = -top
    static void SetMarginBottom(Engine::RectTransform& rt, float bottom); ///< offsetMin.y = bottom
    static void SetAnchoredPositionX(Engine::RectTransform& rt, float x);
    static void SetAnchoredPositionY(Engine::RectTransform& rt, float y);
    static void SetAnchorMinX(Engine::RectTransform& rt, float x);
    static void SetAnchorMinY(Engine::RectTransform& rt, float y);
    static void SetAnchorMaxX(Engine::RectTransform& rt, float x);
    static void SetAnchorMaxY(Engine::RectTransform& rt, float y);
    static void SetPivotX(Engine::RectTransform& rt, float x);
    static void SetPivotY(Engine::RectTransform& rt, float y);
};

struct ScrollRectExtensions {
    static void ScrollToTop(Engine::ScrollView& scroll);    ///< vertical position 1
    static void ScrollToBottom(Engine::ScrollView& scroll); ///< vertical position 0
};

struct ScrollbarExtensions {
    static void ScrollToEnd(Engine::Scrollbar& bar);   ///< value 1
    static void ScrollToStart(Engine::Scrollbar& bar); ///< value 0
};

struct TextInputFieldExtensions {
    /// Calls `callback` with the text on each submit that was not a cancelled edit.
    static void OnActuallySubmitted(Engine::InputField& field, std::function<void(const std::string&)> callback);
};

} // namespace Keelhart::Modules::Extensions::UI
