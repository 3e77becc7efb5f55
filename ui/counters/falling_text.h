// falling_text.h: the component on the falling-text template: a text and the animator that fades it.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <string>

namespace Engine {
class Animator;
class TextLabel;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Core::UI::Counters {

class FallingText final : public Engine::Behaviour {
    ENG_OBJECT(FallingText, Engine::Behaviour)
public:
    void SetText(std::string text);
    void SetColor(Engine::Color color);
    /// Plays the state _stateName on layer 0 from its start.
    void FadeOut();

    static void Bind(Engine::TypeBuilder<FallingText>& type);

    Engine::Ref<Engine::TextLabel> _text;
    Engine::Ref<Engine::Animator> _animator;
    std::string _stateName = "text_fade";
};

} // namespace Core::UI::Counters
