// hp_bar.h: an enemy's health bar: hidden until a hit costs points, then the remaining fraction;
// hidden again at death and on Reset.
#pragma once

#include "engine/component.h"

namespace Engine {
class Image;
template <class T> class TypeBuilder;
} // namespace Engine
namespace Core::Damagables {
class Damageable;
}

namespace Keelhart::Tidewall::Runtime::Enemies::Enemy {

class HpBar final : public ::Engine::Behaviour {
    ENG_OBJECT(HpBar, ::Engine::Behaviour)
public:
    void Reset() { Show(false); }
    bool IsShown() const { return _isActive; }
    ::Engine::Image* GetProgress() const { return _hpBarProgress.Get(); }

    static void Bind(::Engine::TypeBuilder<HpBar>& type);

protected:
    void OnCreated() override { Show(false); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Died();
    void DamageTaken(float amount);
    void Show(bool visible);

    ::Engine::Ref<Core::Damagables::Damageable> _damageable;
    ::Engine::Ref<::Engine::Image> _hpBarProgress;
    ::Engine::Ref<::Engine::SceneObject> _hpBarObject;
    bool _isActive = false;
};

} // namespace Keelhart::Tidewall::Runtime::Enemies::Enemy
