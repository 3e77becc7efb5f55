// visuals.h: the swappable looks of towers and projectiles.
//
// - A look remembers the template it was made from (SetParentTemplate), so the owner can show the
//   one that matches the current level or projectile kind (IsFromTemplate).
// - UpdateMaterials puts a material in the first slot of each renderer; the other slots stay.
// - BulletVisual plays its optional shoot and hit effects at the look (from the world's EffectPool)
//   and clears its optional trail on Reset.
// - EffectVisual is the root of an effect template: it is finished `_time` seconds after its first
//   frame, then goes back to its pool (or is destroyed when it has none). Each time it is shown again
//   it starts over: its particle systems replay (they restart on enable), its timer restarts and its
//   EffectParts come back.
// - EffectPart: a piece of an effect that hides itself `_time` seconds after its first frame.
// - LaserVisual draws a two-point line from the look to the aim point and drives a BeamEffect.
// Sections: VisualBase, TowerVisual, BulletVisual, EffectPart, EffectVisual, BeamEffect, LaserVisual
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/material.h"
#include "engine/resources/template.h"
#include "gameplay/pools/poolable_object.h"

#include <memory>
#include <vector>

namespace Engine {
class Renderer;
class LineRenderer;
class TrailRenderer;
template <class T> class TypeBuilder;
} // namespace Engine

namespace Keelhart::Tidewall::Runtime::Towers::Visual {

class VisualBase : public ::Engine::Behaviour {
    ENG_OBJECT(VisualBase, ::Engine::Behaviour)
public:
    void SetParentTemplate(const ::Engine::Ref<::Engine::Template>& objectTemplate) { _template = objectTemplate; }
    /// True when this instance was made from `objectTemplate` (an absent template matches nothing).
    bool IsFromTemplate(const ::Engine::Ref<::Engine::Template>& objectTemplate) const
    {
        return objectTemplate && _template == objectTemplate;
    }
    /// Slot 0 of every renderer becomes `newMaterial` (nothing for a null material).
    void UpdateMaterials(const std::shared_ptr<::Engine::Material>& newMaterial);

    static void Bind(::Engine::TypeBuilder<VisualBase>& type);

private:
    std::vector<::Engine::Ref<::Engine::Renderer>> _renderers;
    ::Engine::Ref<::Engine::Template> _template;
};

class TowerVisual final : public VisualBase {
    ENG_OBJECT(TowerVisual, VisualBase)
};

class BulletVisual : public VisualBase {
    ENG_OBJECT(BulletVisual, VisualBase)
public:
    void PlayShootEffect() { PlayEffect(_shootEffect); }
    void PlayHitEffect() { PlayEffect(_hitEffect); }
    /// Clears the trail.
    void Reset();

    static void Bind(::Engine::TypeBuilder<BulletVisual>& type);

private:
    void PlayEffect(const ::Engine::Ref<::Engine::Template>& effect);

    ::Engine::Ref<::Engine::Template> _shootEffect;
    ::Engine::Ref<::Engine::Template> _hitEffect;
    ::Engine::Ref<::Engine::TrailRenderer> _trail;
};

/// Scaled time from the first frame after a restart.
class EffectClock {
public:
    void Restart() { _start = -1.0; }
    /// Call once per frame; true once `seconds` have passed since the first call after Restart.
    bool Expired(double now, float seconds)
    {
        if (_start < 0.0) {
            _start = now;
            return false;
        }
        return now >= _start + static_cast<double>(seconds);
    }

private:
    double _start = -1.0;
};

class EffectPart final : public ::Engine::Behaviour {
    ENG_OBJECT(EffectPart, ::Engine::Behaviour)
public:
    static void Bind(::Engine::TypeBuilder<EffectPart>& type);

protected:
    void OnEnabled() override { _clock.Restart(); }
    void OnFrame() override;

private:
    float _time = 0.0f; ///< seconds
    EffectClock _clock;
};

class EffectVisual final : public ::Keelhart::Tidewall::Runtime::Pools::PoolableObject {
    ENG_OBJECT(EffectVisual, ::Keelhart::Tidewall::Runtime::Pools::PoolableObject)
public:
    float GetLifetime() const { return _time; }
    /// The template the pool made this copy from (pool bookkeeping).
    const ::Engine::Template* GetSource() const { return _source; }
    void SetSource(const ::Engine::Template* source) { _source = source; }
    static void Bind(::Engine::TypeBuilder<EffectVisual>& type);

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    float _time = 0.0f; ///< seconds
    EffectClock _clock;
    std::vector<::Engine::Ref<EffectPart>> _parts;
    bool _partsFound = false;
    const ::Engine::Template* _source = nullptr;
};

/// The beam's show and hide: Enable shows the line and grows its width over `_growSeconds`;
/// Disable hides it after a delay of scaled time (0: at once).
class BeamEffect final : public ::Engine::Behaviour {
    ENG_OBJECT(BeamEffect, ::Engine::Behaviour)
public:
    void Enable();
    void Disable(float delaySeconds);
    bool IsShown() const { return _shown; }

    static void Bind(::Engine::TypeBuilder<BeamEffect>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    ::Engine::Ref<::Engine::LineRenderer> _line;
    float _width = 0.15f;
    float _growSeconds = 0.1f;
    float _grown = 0.0f;
    float _hideIn = -1.0f; // seconds until hidden; negative when no hide is pending
    bool _shown = false;
};

class LaserVisual final : public BulletVisual {
    ENG_OBJECT(LaserVisual, BulletVisual)
public:
    void SetEnableLaser(bool isEnable);
    void ChangePoints(::Engine::Vector3 targetPosition);
    ::Engine::LineRenderer* GetLine() const { return _laser.Get(); }

    static void Bind(::Engine::TypeBuilder<LaserVisual>& type);

private:
    ::Engine::Ref<::Engine::Transform> _startPoint;
    ::Engine::Ref<::Engine::Transform> _endPoint;
    ::Engine::Ref<::Engine::LineRenderer> _laser;
    ::Engine::Ref<BeamEffect> _beamEffect;
};

} // namespace Keelhart::Tidewall::Runtime::Towers::Visual
