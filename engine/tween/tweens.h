// tweens.h: ready-made tweens for transforms, UI, materials and plain values.
//
// Every shortcut tweens from the property's value when the tween starts to the given end value,
// with the default ease (OutQuad) and the target as the tween's target (so destroying the object
// ends the tween, and Kill(target) finds it). Positions and rotations come in world and local forms.
// Sections: transforms, UI and materials, generic values, control by target
#pragma once

#include "engine/math.h"
#include "engine/tween/tween.h"

#include <functional>

namespace Engine {

class Transform;
class CanvasGroup;
class Graphic;
class Image;
class Material;

namespace Tweens {

Tween Move(Transform& target, Vector3 to, float duration);
Tween MoveX(Transform& target, float to, float duration);
Tween MoveY(Transform& target, float to, float duration);
Tween MoveZ(Transform& target, float to, float duration);
Tween LocalMove(Transform& target, Vector3 to, float duration);
Tween LocalMoveX(Transform& target, float to, float duration);
Tween LocalMoveY(Transform& target, float to, float duration);
Tween LocalMoveZ(Transform& target, float to, float duration);

/// Euler angles in degrees.
Tween Rotate(Transform& target, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& target, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform& target, Quaternion to, float duration);
Tween LocalRotateQuaternion(Transform& target, Quaternion to, float duration);

/// Hops `jumps` times `power` units above the straight path while moving to `to`.
Tween Jump(Transform& target, Vector3 to, float power, int jumps, float duration);
Tween LocalJump(Transform& target, Vector3 to, float power, int jumps, float duration);

Tween Scale(Transform& target, Vector3 to, float duration);
Tween Scale(Transform& target, float to, float duration);
Tween ScaleX(Transform& target, float to, float duration);
Tween ScaleY(Transform& target, float to, float duration);
Tween ScaleZ(Transform& target, float to, float duration);
/// Swings the local scale by `punch` and back; vibrato 0 is a single swing.
Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchPosition(Transform& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

Tween Fade(CanvasGroup& target, float to, float duration);
/// Images and text labels.
Tween Fade(Graphic& target, float to, float duration);
Tween ColorTo(Graphic& target, Color to, float duration);
Tween FillAmount(Image& target, float to, float duration);
Tween Fade(Material& target, float to, float duration);
Tween ColorTo(Material& target, Color to, float duration);

/// Generic values read and written through callbacks; `target` (optional) ends the tween when
/// destroyed and is what Kill(target) matches.
Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
         Object* target = nullptr);
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration,
         Object* target = nullptr);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration,
         Object* target = nullptr);

Sequence MakeSequence();

/// Every top-level tween on `target`; returns how many.
int Kill(Object& target, bool complete = false);
int Pause(Object& target);
int Play(Object& target);
bool IsTweening(Object& target);

} // namespace Tweens
} // namespace Engine
