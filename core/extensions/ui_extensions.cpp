#include "core/extensions/ui_extensions.h"

#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

namespace Keelhart::Modules::Extensions::UI {

using Engine::RectTransform;
using Engine::Vector2;

void GraphicExtensions::SetAlpha(Engine::Graphic& graphic, float alpha)
{
    graphic.SetAlpha(alpha);
}

void RectTransformExtensions::SetMarginLeft(RectTransform& rt, float left)
{
    rt.SetOffsetMin({left, rt.GetOffsetMin().y});
}

void RectTransformExtensions::SetMarginRight(RectTransform& rt, float right)
{
    rt.SetOffsetMax({-right, rt.GetOffsetMax().y});
}

void RectTransformExtensions::SetMarginTop(RectTransform& rt, float top)
{
    rt.SetOffsetMax({rt.GetOffsetMax().x, -top});
}

void RectTransformExtensions::SetMarginBottom(RectTransform& rt, float bottom)
{
    rt.SetOffsetMin({rt.GetOffsetMin().x, bottom});
}

void RectTransformExtensions::SetAnchoredPositionX(RectTransform& rt, float x)
{
    rt.SetAnchoredPosition({x, rt.GetAnchoredPosition().y});
}

void RectTransformExtensions::SetAnchoredPositionY(RectTransform& rt, float y)
{
    rt.SetAnchoredPosition({rt.GetAnchoredPosition().x, y});
}

void RectTransformExtensions::SetAnchorMinX(RectTransform& rt, float x)
{
    rt.SetAnchorMin({x, rt.GetAnchorMin().y});
}
void RectTransformExtensions::SetAnchorMinY(RectTransform& rt, float y)
{
    rt.SetAnchorMin({rt.GetAnchorMin().x, y});
}
void RectTransformExtensions::SetAnchorMaxX(RectTransform& rt, float x)
{
    rt.SetAnchorMax({x, rt.GetAnchorMax().y});
}
void RectTransformExtensions::SetAnchorMaxY(RectTransform& rt, float y)
{
    rt.SetAnchorMax({rt.GetAnchorMax().x, y});
}
void RectTransformExtensions::SetPivotX(RectTransform& rt, float x)
{
    rt.SetPivot({x, rt.GetPivot().y});
}
void RectTransformExtensions::SetPivotY(RectTransform& rt, float y)
{
    rt.SetPivot({rt.GetPivot().x, y});
}

void ScrollRectExtensions::ScrollToTop(Engine::ScrollView& scroll)
{
    scroll.SetVerticalNormalizedPosition(1.0f);
}
void ScrollRectExtensions::ScrollToBottom(Engine::ScrollView& scroll)
{
    scroll.SetVerticalNormalizedPosition(0.0f);
}

void ScrollbarExtensions::ScrollToEnd(Engine::Scrollbar& bar)
{
    bar.SetValue(1.0f);
}
void ScrollbarExtensions::ScrollToStart(Engine::Scrollbar& bar)
{
    bar.SetValue(0.0f);
}

void TextInputFieldExtensions::OnActuallySubmitted(Engine::InputField& field,
                                                   std::function<void(const std::string&)> callback)
{
    Engine::Ref<Engine::InputField> ref(field);
    field.onSubmit += [ref, callback = std::move(callback)](const std::string& text) {
        if (ref && !ref->WasCanceled() && callback) callback(text);
    };
}

} // namespace Keelhart::Modules::Extensions::UI
