/*
 * Swings a node with one endless yoyo tween and reads its angle back as a dial fill amount.
 * OnCreated must find _rotateNode set, because the tween's end and GetFillAmount both build on the
 * start angles it records.
 */
#include "gameplay/pendulum/arrow.h"

#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_registry.h"

#include <cmath>

namespace Keelhart::Tidewall::Runtime::Pendulum {

void Arrow::OnCreated()
{
    if (!_rotateNode) return;
    ::Engine::Vector3 start = _rotateNode->GetLocalEulerAngles();
    _endRotation = start + _rotation;
    _startRotateZ = start.z;
}

void Arrow::OnDisabled()
{
    _rotateTween.Kill();
}

void Arrow::StartRotate(float speed, ::Engine::Ease ease)
{
    // Killed first so that two tweens never drive the same node.
    _rotateTween.Kill();
    _rotateTween = ::Engine::Tweens::LocalRotate(*_rotateNode, _endRotation, speed, ::Engine::RotateMode::FastBeyond360)
                       .SetEase(ease)
                       .SetLoops(-1, ::Engine::LoopType::Yoyo);
}

void Arrow::StopRotate()
{
    _rotateTween.Pause();
}

void Arrow::ResumeRotate()
{
    _rotateTween.Play();
}

float Arrow::GetFillAmount() const
{
    float turn = std::fmod(_rotateNode->GetLocalEulerAngles().z - _startRotateZ, 360.0f);
    // fmod keeps the sign: start 270 and angle 10 give -260, which becomes 100.
    if (turn < 0.0f) turn += 360.0f;
    // The second half counts back from the far end: turns of 45 and 135 both give 0.25.
    float fromEnd = turn <= 90.0f ? turn : 180.0f - turn;
    return fromEnd / 90.0f * 0.5f;
}

void Arrow::Bind(::Engine::TypeBuilder<Arrow>& type)
{
    type.Field("_rotateNode", &Arrow::_rotateNode);
    type.Field("_rotation", &Arrow::_rotation);
}

} // namespace Keelhart::Tidewall::Runtime::Pendulum
