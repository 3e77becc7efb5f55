// ui_behaviour.h: a component shown and hidden through the canvas group on its own object.
//
// - When created it takes the canvas group of its object; Group() fetches it again if missing.
// - SetActive(flag) sets the group's alpha to 1 or 0 and its pointer blocking to the flag; the
//   object itself stays active.
#pragma once

#include "engine/component.h"

namespace Engine {
class CanvasGroup;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Core::UI::Main {

class UIBehaviour : public ::Engine::Behaviour {
    ENG_OBJECT(UIBehaviour, ::Engine::Behaviour)
public:
    ::Engine::CanvasGroup* Group();
    void SetActive(bool isActive);

    static void Bind(::Engine::TypeBuilder<UIBehaviour>& type);

    ::Engine::Ref<::Engine::CanvasGroup> _canvasGroup;

protected:
    void OnCreated() override;
};

} // namespace Core::UI::Main
