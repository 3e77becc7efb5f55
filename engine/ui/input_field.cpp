/*
 * Holds the field's text as UTF-8 and sends every change through Assign, which decodes it, filters
 * it code point by code point and encodes it again. Typing and deleting build a whole new string
 * for it, so the filter sees the full text. The focused flag gates the editing calls: activation
 * saves the text for Cancel, and each way out clears the flag before raising onEndEdit.
 */
#include "engine/ui/input_field.h"

#include "engine/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace Engine {
namespace {

/// Splits UTF-8 into code points; bad bytes become U+FFFD.
std::u32string Decode(const std::string& s)
{
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a character. For C3 A9 extra is 1, the mask 0x3F >> 1 keeps 3 from C3, and
        // 3 << 6 | 0x29 gives U+00E9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= s.size())) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) bad = true;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (bad) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so C3 41 gives U+FFFD and then 'A' instead of losing
            // the letter.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

void Append(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}
bool IsLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

bool InputField::Accepts(const std::string& current, char32_t c) const
{
    if (c == '\n' || c == '\r' || c == 0) return false;
    switch (contentType) {
    case InputContentType::Standard:
        return true;
    case InputContentType::Alphanumeric:
        return IsDigit(c) || IsLetter(c);
    case InputContentType::IntegerNumber:
        // current is the text accepted so far, so a minus passes only in first place: "1-2"
        // becomes "12".
        return IsDigit(c) || (c == '-' && current.empty());
    case InputContentType::DecimalNumber:
        return IsDigit(c) || (c == '-' && current.empty()) || (c == '.' && current.find('.') == std::string::npos);
    }
    return true;
}

void InputField::Assign(const std::string& value, bool notify)
{
    std::string filtered;
    size_t count = 0;
    for (char32_t c : Decode(value)) {
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        // Rejected characters do not count towards the limit: with a limit of 2, an integer field
        // turns "a1b23" into "12".
        if (!Accepts(filtered, c)) continue;
        Append(filtered, c);
        ++count;
    }
    // An unchanged result still refreshes the label and placeholder but raises no event.
    if (filtered == text) {
        Show();
        return;
    }
    text = std::move(filtered);
    Show();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::SetText(const std::string& value)
{
    Assign(value, true);
}
void InputField::SetTextWithoutNotify(const std::string& value)
{
    Assign(value, false);
}

void InputField::Show()
{
    if (TextLabel* label = textComponent.Get()) label->SetText(text);
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty());
}

void InputField::ActivateInputField()
{
    if (focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    focused = true;
    canceled = false;
    original = text;
    UiSystem& ui = UiSystem::Of(GetWorld());
    if (ui.GetSelected() != &GetSceneObject()) ui.SetSelected(&GetSceneObject());
}

void InputField::DeactivateInputField()
{
    if (!focused) return;
    EndEdit();
}

void InputField::EndEdit()
{
    // Cleared first: if dropping the selection leads to OnDeselect, that finds no focus and does
    // not end the edit a second time.
    focused = false;
    UiSystem& ui = UiSystem::Of(GetWorld());
    if (ui.GetSelected() == &GetSceneObject()) ui.SetSelected(nullptr);
    onEndEdit.Invoke(text);
}

void InputField::Type(const std::string& utf8)
{
    if (focused) SetText(text + utf8);
}

void InputField::Backspace()
{
    if (!focused || text.empty()) return;
    size_t cut = text.size() - 1;
    // Steps back over continuation bytes to remove one whole code point: in 61 C3 A9 cut goes from
    // 2 to 1, leaving "a".
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    SetText(text.substr(0, cut));
}

void InputField::Submit()
{
    if (!focused) return;
    canceled = false;
    // With focus off while onSubmit runs, a handler's call to Submit, Cancel or
    // DeactivateInputField returns at once; onEndEdit then gets whatever text the handler left.
    focused = false;
    onSubmit.Invoke(text);
    focused = true;
    EndEdit();
}

void InputField::Cancel()
{
    if (!focused) return;
    // Set before SetText so that onValueChanged handlers already see WasCanceled.
    canceled = true;
    SetText(original);
    EndEdit();
}

void InputField::OnPointerClick(PointerEventData&)
{
    ActivateInputField();
}

void InputField::OnSelect()
{
    Selectable::OnSelect();
}

void InputField::OnDeselect()
{
    Selectable::OnDeselect();
    if (focused) {
        canceled = false;
        EndEdit();
    }
}

void InputField::OnDisabled()
{
    Selectable::OnDisabled();
    if (focused) {
        // Ends the edit without EndEdit, so the selection is not touched here.
        focused = false;
        onEndEdit.Invoke(text);
    }
}

} // namespace Engine
