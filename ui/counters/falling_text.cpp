/*
 * Passes text and colour to the label and the fade to the animator, so a spawner needs to know
 * neither. Both references must be set on the template before the first call.
 */
#include "ui/counters/falling_text.h"

#include "engine/animation/animator.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"

namespace Core::UI::Counters {

void FallingText::SetText(std::string text)
{
    _text->SetText(std::move(text));
}

void FallingText::SetColor(Engine::Color color)
{
    _text->SetColor(color);
}

void FallingText::FadeOut()
{
    _animator->Play(_stateName, 0, 0.0f);
}

void FallingText::Bind(Engine::TypeBuilder<FallingText>& type)
{
    type.Field("_text", &FallingText::_text)
        .Field("_animator", &FallingText::_animator)
        .Field("_stateName", &FallingText::_stateName);
}

} // namespace Core::UI::Counters
