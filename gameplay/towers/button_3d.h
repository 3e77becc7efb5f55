// button_3d.h: a button in the 3D scene (the tank's buy button), pressed through its collider.
//
// - Each frame while available: when pointer button 0 goes down, a ray from the main camera through
//   the pointer (5 hits at most) that hits this object's own transform clicks it.
// - Click: animator trigger "Click", the sound "Click", then OnClicked.
// - SetEnable plays the animator state "Available" or "Unavailable".
#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/physics/physics_types.h"
#include "engine/types/type_registry.h"

#include <array>
#include <string>

namespace Engine {
class Animator;
class Camera;
class Text3D;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime {

class Button3D final : public ::Engine::Behaviour {
    ENG_OBJECT(Button3D, ::Engine::Behaviour)
public:
    static constexpr const char* ClickSoundName = "Click";
    static constexpr const char* AvailableState = "Available";
    static constexpr const char* UnavailableState = "Unavailable";
    static constexpr const char* ClickTrigger = "Click";
    static constexpr int RaycastHitsCount = 5;

    ::Engine::Event<> OnClicked;

    void SetEnable(bool isEnable);
    bool IsEnable() const { return _isEnable; }
    void SetText(const std::string& text);
    void Click();

    static void Bind(::Engine::TypeBuilder<Button3D>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    ::Engine::Camera* MainCamera();

    ::Engine::Ref<::Engine::Text3D> _text;
    ::Engine::Ref<::Engine::Animator> _animator;
    ::Engine::Ref<::Engine::Camera> _mainCamera;
    std::array<::Engine::RaycastHit, RaycastHitsCount> _raycastHits{};
    bool _isEnable = false;
};

} // namespace Keelhart::Tidewall::Runtime
