// input_field.h: a one-line text box.
//
// - Clicking the field focuses it (it becomes the selected object); typed text arrives through
//   UiSystem::SendText and friends. Focus ends on submit, on cancel, or when something else is
//   pressed (which ends the edit like a submit, without onSubmit).
// - Submit raises onSubmit, then onEndEdit. Cancel restores the text the edit started with, sets
//   WasCanceled and raises onEndEdit only.
// - contentType filters typed characters; characterLimit (0 = none) counts code points.
#pragma once

#include "engine/event.h"
#include "engine/ui/selectable.h"

#include <string>

namespace Engine {

class TextLabel;

enum class InputContentType : int { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3 };

class InputField final : public Selectable, public PointerClickHandler {
    ENG_OBJECT(InputField, Selectable)
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;
    /// Shows the text; the placeholder shows while the text is empty.
    Ref<TextLabel> textComponent;
    Ref<Graphic> placeholder;
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;

    const std::string& GetText() const { return text; }
    /// Replaces the text (filtered and cut to the limit), raising onValueChanged when it changes.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool IsFocused() const { return focused; }
    bool WasCanceled() const { return canceled; }

    void ActivateInputField();
    void DeactivateInputField();

    void Type(const std::string& utf8);
    void Backspace();
    void Submit();
    void Cancel();

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnDisabled() override;

private:
    bool Accepts(const std::string& current, char32_t c) const;
    void Assign(const std::string& value, bool notify);
    void Show();
    void EndEdit();

    std::string text;
    std::string original;
    bool focused = false;
    bool canceled = false;
};

} // namespace Engine
