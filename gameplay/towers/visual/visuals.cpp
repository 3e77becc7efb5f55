/*
 * Gives tower and projectile looks their behaviour: new materials, cleared trails, pooled effects
 * and laser beams. The effect timers count world time from the first frame after enabling, so
 * OnEnabled only resets the clock and OnFrame does the waiting. Parts of an effect switch
 * themselves off, and the effect root switches them on again when it is next enabled. The laser
 * look sets the end points of its line and leaves showing, hiding and width to BeamEffect.
 */
#include "gameplay/towers/visual/visuals.h"

#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/time.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"
#include "gameplay/pools/effect_pool.h"

namespace Keelhart::Tidewall::Runtime::Towers::Visual {

void VisualBase::UpdateMaterials(const std::shared_ptr<::Engine::Material>& newMaterial)
{
    if (!newMaterial) return;
    for (const auto& renderer : _renderers)
        if (renderer) renderer->SetSharedMaterial(newMaterial);
}

void VisualBase::Bind(::Engine::TypeBuilder<VisualBase>& type)
{
    type.Field("_renderers", &VisualBase::_renderers).Field("_template", &VisualBase::_template);
}

void BulletVisual::Reset()
{
    if (_trail) _trail->Clear();
}

void BulletVisual::PlayEffect(const ::Engine::Ref<::Engine::Template>& effect)
{
    if (!effect) return;
    Pools::EffectPool::Of(GetWorld()).Play(effect, GetTransform().GetPosition());
}

void BulletVisual::Bind(::Engine::TypeBuilder<BulletVisual>& type)
{
    type.Field("_shootEffect", &BulletVisual::_shootEffect)
        .Field("_hitEffect", &BulletVisual::_hitEffect)
        .Field("_trail", &BulletVisual::_trail);
}

void EffectPart::OnFrame()
{
    // The first call only stores the start: with `_time` 0.5 and a first frame at 10.0, the part
    // hides on the first frame at or after 10.5. EffectVisual::OnEnabled turns it on again.
    if (_clock.Expired(GetWorld().GetTime().time, _time)) GetSceneObject().SetActive(false);
}

void EffectPart::Bind(::Engine::TypeBuilder<EffectPart>& type)
{
    type.Field("_time", &EffectPart::_time);
}

void EffectVisual::OnEnabled()
{
    _clock.Restart();
    // The search runs once and its result is reused for later shows, so a part added afterwards is
    // not in the list.
    if (!_partsFound) { // on the first show every part is still there
        _partsFound = true;
        for (EffectPart* part : GetComponentsInChildren<EffectPart>(true))
            _parts.emplace_back(part);
    }
    for (const auto& part : _parts)
        if (part) part->GetSceneObject().SetActive(true);
}

void EffectVisual::OnFrame()
{
    // Even with `_time` 0 the effect lasts until its second frame, because the first call to
    // Expired returns false.
    if (!_clock.Expired(GetWorld().GetTime().time, _time)) return;
    if (IsInPlay())
        RequestReturnToPool();
    else
        ::Engine::Destroy(&GetSceneObject());
}

void EffectVisual::Bind(::Engine::TypeBuilder<EffectVisual>& type)
{
    type.Field("_time", &EffectVisual::_time);
}

void BeamEffect::OnCreated()
{
    if (_line) _line->SetEnabled(false);
}

void BeamEffect::Enable()
{
    _shown = true;
    // Drops a pending hide, so a beam enabled again during the delay stays visible.
    _hideIn = -1.0f;
    _grown = 0.0f;
    if (_line) {
        _line->startWidth = _line->endWidth = 0.0f;
        _line->SetEnabled(true);
    }
}

void BeamEffect::Disable(float delaySeconds)
{
    if (delaySeconds > 0.0f) {
        // Only the countdown is stored; the beam stays shown and keeps growing until OnFrame calls
        // Disable(0). Another delayed call replaces the countdown.
        _hideIn = delaySeconds;
        return;
    }
    _shown = false;
    _hideIn = -1.0f;
    if (_line) _line->SetEnabled(false);
}

void BeamEffect::OnFrame()
{
    float dt = GetWorld().GetTime().deltaTime;
    if (_hideIn >= 0.0f) {
        _hideIn -= dt;
        // This call also sets _hideIn back to -1, so the countdown does not run again on the next
        // frame.
        if (_hideIn <= 0.0f) Disable(0.0f);
    }
    if (!_shown || !_line || _grown >= _growSeconds) return;
    // After 0.05 s of the default 0.1 s the width is 0.15 × 0.5 = 0.075. A long frame can push
    // _grown past the end, and Clamp01 then holds the width at its full value.
    _grown += dt;
    float width = _growSeconds > 0.0f ? _width * ::Engine::Mathf::Clamp01(_grown / _growSeconds) : _width;
    _line->startWidth = _line->endWidth = width;
}

void BeamEffect::Bind(::Engine::TypeBuilder<BeamEffect>& type)
{
    type.Field("_line", &BeamEffect::_line)
        .Field("_width", &BeamEffect::_width)
        .Field("_growSeconds", &BeamEffect::_growSeconds);
}

void LaserVisual::SetEnableLaser(bool isEnable)
{
    if (!isEnable) {
        if (_beamEffect) _beamEffect->Disable(0.0f);
        return;
    }
    if (_beamEffect) _beamEffect->Enable();
    if (_laser) _laser->SetPosition(0, GetTransform().GetPosition());
}

// The positions are copied at the time of the call, so a moving look or target needs a new call to
// keep the line attached.
void LaserVisual::ChangePoints(::Engine::Vector3 targetPosition)
{
    if (_endPoint) _endPoint->SetPosition(targetPosition);
    if (!_laser) return;
    _laser->SetPosition(0, GetTransform().GetPosition());
    _laser->SetPosition(1, targetPosition);
}

void LaserVisual::Bind(::Engine::TypeBuilder<LaserVisual>& type)
{
    type.Field("_startPoint", &LaserVisual::_startPoint)
        .Field("_endPoint", &LaserVisual::_endPoint)
        .Field("_laser", &LaserVisual::_laser)
        .Field("_beamEffect", &LaserVisual::_beamEffect);
}

} // namespace Keelhart::Tidewall::Runtime::Towers::Visual
