/*
 * Turns a pointer press on the object's collider into a click. OnFrame casts the ray and calls
 * Click, which plays the feedback before it tells the subscribers. The button starts disabled, so
 * presses are ignored until SetEnable(true).
 */
#include "gameplay/towers/button_3d.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/render/line_renderer.h"
#include "engine/types/type_registry.h"
#include "services/sound/sound_player.h"

#include <span>

namespace Keelhart::Tidewall::Runtime {

void Button3D::OnCreated()
{
    _mainCamera = ::Engine::Ref<::Engine::Camera>(::Engine::Camera::GetMain());
}

::Engine::Camera* Button3D::MainCamera()
{
    // Looked up again when the cached camera is missing or destroyed.
    if (!_mainCamera) _mainCamera = ::Engine::Ref<::Engine::Camera>(::Engine::Camera::GetMain());
    return _mainCamera.Get();
}

void Button3D::OnFrame()
{
    if (!_isEnable || !::Engine::Input::GetMouseButtonDown(0)) return;
    ::Engine::Camera* camera = MainCamera();
    if (camera == nullptr) return;
    ::Engine::Ray ray = camera->ScreenPointToRay(::Engine::Input::GetMousePosition());
    // The hits are searched rather than just the nearest taken, so another collider in front does
    // not by itself block the press.
    int count = ::Engine::Physics::RaycastAll(ray, std::span(_raycastHits));
    for (int i = 0; i < count; ++i) {
        if (_raycastHits[i].transform.Get() == &GetTransform()) {
            Click();
            // Stops at the first match, so one press clicks once even if several hits name this
            // transform.
            return;
        }
    }
}

// Does not test _isEnable; that check is in OnFrame, so direct callers click a disabled button
// too.
void Button3D::Click()
{
    if (_animator) _animator->SetTrigger(ClickTrigger);
    ::Keelhart::Modules::Sound::Runtime::Core::SoundPlayer::PlaySoundFx(ClickSoundName);
    OnClicked.Invoke();
}

void Button3D::SetEnable(bool isEnable)
{
    _isEnable = isEnable;
    if (_animator) _animator->Play(isEnable ? AvailableState : UnavailableState);
}

void Button3D::SetText(const std::string& text)
{
    if (_text) _text->SetText(text);
}

void Button3D::Bind(::Engine::TypeBuilder<Button3D>& type)
{
    type.Field("_text", &Button3D::_text).Field("_animator", &Button3D::_animator);
}

} // namespace Keelhart::Tidewall::Runtime
