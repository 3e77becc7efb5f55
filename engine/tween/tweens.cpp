/*
 * Turns an object and an end value into a tween run by a TweenSystem. Each built-in property has a
 * constant pair of callbacks that read and write it as a Vector4, so one kind of value carries
 * positions, rotations, colours and fill amounts. The public functions pick such a pair, pack the
 * end value in the layout its getter uses, and pass both to the system of the target's world.
 * Materials, sequences and callbacks without a component go to the current system instead. Kill,
 * Pause, Play and IsTweening choose the system from the target in the same way.
 */
#include "engine/tween/tweens.h"

#include "engine/render/material.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/world.h"

namespace Engine::Tweens {
namespace {

TweenSystem& SystemOf(Component& component)
{
    return TweenSystem::Of(component.GetWorld());
}

// A negative axis takes the whole vector; 0 to 2 take one component, moved into x. For (4, 5, 6),
// axis 1 gives (5, 0, 0, 0), so a single-axis end value must also sit in x.
Vector4 Pick(Vector3 value, int axis)
{
    return axis < 0 ? Vector4(value, 0.0f) : Vector4(value[axis], 0.0f, 0.0f, 0.0f);
}

// The inverse of Pick. With axis 1 and a value of (9, 0, 0, 0), a current (4, 5, 6) becomes (4, 9,
// 6).
Vector3 Place(Vector3 current, const Vector4& value, int axis)
{
    if (axis < 0) return Vector3(value);
    current[axis] = value.x;
    return current;
}

// The cast is unchecked, so an access built on it may only be paired with a Transform. The public
// functions ensure this by taking a Transform& themselves.
Transform& AsTransform(Object& target)
{
    return static_cast<Transform&>(target);
}

// The setter reads the position again on every write and replaces just the tweened axis. MoveX and
// MoveY can therefore run together on one transform, while a whole-vector Move overwrites all
// three components.
const TweenAccess WorldPosition{[](Object& o, int axis) { return Pick(AsTransform(o).GetPosition(), axis); },
                                [](Object& o, const Vector4& v, int axis) {
                                    Transform& t = AsTransform(o);
                                    t.SetPosition(Place(t.GetPosition(), v, axis));
                                }};

const TweenAccess LocalPosition{[](Object& o, int axis) { return Pick(AsTransform(o).GetLocalPosition(), axis); },
                                [](Object& o, const Vector4& v, int axis) {
                                    Transform& t = AsTransform(o);
                                    t.SetLocalPosition(Place(t.GetLocalPosition(), v, axis));
                                }};

const TweenAccess LocalScale{[](Object& o, int axis) { return Pick(AsTransform(o).GetLocalScale(), axis); },
                             [](Object& o, const Vector4& v, int axis) {
                                 Transform& t = AsTransform(o);
                                 t.SetLocalScale(Place(t.GetLocalScale(), v, axis));
                             }};

// The Vector4 holds x, y, z, w, but the Quaternion constructor takes w first, hence the changed
// order in the setter. The axis is ignored because one quaternion component has no use alone.
const TweenAccess WorldRotation{
    [](Object& o, int) {
        Quaternion q = AsTransform(o).GetRotation();
        return Vector4(q.x, q.y, q.z, q.w);
    },
    [](Object& o, const Vector4& v, int) { AsTransform(o).SetRotation(Quaternion(v.w, v.x, v.y, v.z)); }};

const TweenAccess LocalRotation{
    [](Object& o, int) {
        Quaternion q = AsTransform(o).GetLocalRotation();
        return Vector4(q.x, q.y, q.z, q.w);
    },
    [](Object& o, const Vector4& v, int) { AsTransform(o).SetLocalRotation(Quaternion(v.w, v.x, v.y, v.z)); }};

Vector4 FromColor(Color c)
{
    return {c.r, c.g, c.b, c.a};
}
Color ToColor(const Vector4& v)
{
    return {v.x, v.y, v.z, v.w};
}

const TweenAccess GroupAlpha{
    [](Object& o, int) { return Vector4(static_cast<CanvasGroup&>(o).GetAlpha(), 0.0f, 0.0f, 0.0f); },
    [](Object& o, const Vector4& v, int) { static_cast<CanvasGroup&>(o).SetAlpha(v.x); }};

// Colour tweens: axis 3 alone tweens the alpha.
const TweenAccess GraphicColor{[](Object& o, int axis) {
                                   Color c = static_cast<Graphic&>(o).GetColor();
                                   return axis == 3 ? Vector4(c.a, 0.0f, 0.0f, 0.0f) : FromColor(c);
                               },
                               [](Object& o, const Vector4& v, int axis) {
                                   auto& g = static_cast<Graphic&>(o);
                                   if (axis == 3)
                                       g.SetAlpha(v.x);
                                   else
                                       g.SetColor(ToColor(v));
                               }};

// Same layout as GraphicColor; the pair is separate because the cast has to name the real class of
// the target.
const TweenAccess MaterialColor{[](Object& o, int axis) {
                                    Color c = static_cast<Material&>(o).GetColor();
                                    return axis == 3 ? Vector4(c.a, 0.0f, 0.0f, 0.0f) : FromColor(c);
                                },
                                [](Object& o, const Vector4& v, int axis) {
                                    auto& m = static_cast<Material&>(o);
                                    if (axis == 3)
                                        m.SetAlpha(v.x);
                                    else
                                        m.SetColor(ToColor(v));
                                }};

const TweenAccess ImageFill{
    [](Object& o, int) { return Vector4(static_cast<Image&>(o).GetFillAmount(), 0.0f, 0.0f, 0.0f); },
    [](Object& o, const Vector4& v, int) { static_cast<Image&>(o).SetFillAmount(v.x); }};

// Takes the access by value, so setting the axis changes a copy and the shared constant keeps its
// own axis for other tweens.
TweenAccess Axis(TweenAccess access, int axis)
{
    access.axis = axis;
    return access;
}

// For whole-vector tweens: the access is passed with its axis untouched, and the fourth component
// is padding that Place drops.
Tween Value(Transform& target, const TweenAccess& access, Vector3 to, float duration)
{
    return SystemOf(target).CreateValue(target, access, Vector4(to, 0.0f), duration);
}

// The end value goes in x whatever the axis is, to match Pick. MoveZ to 7 passes axis 2 and (7, 0,
// 0, 0).
Tween Single(Transform& target, const TweenAccess& access, int axis, float to, float duration)
{
    return SystemOf(target).CreateValue(target, Axis(access, axis), Vector4(to, 0.0f, 0.0f, 0.0f), duration);
}

// A component uses its own world's system. Null and objects that are not components, such as
// materials, fall through to the current one, since dynamic_cast gives null for both.
TweenSystem& SystemFor(Object* target)
{
    if (auto* component = dynamic_cast<Component*>(target)) return SystemOf(*component);
    return TweenSystem::Current();
}

} // namespace

Tween Move(Transform& target, Vector3 to, float duration)
{
    return Value(target, WorldPosition, to, duration);
}
Tween MoveX(Transform& target, float to, float duration)
{
    return Single(target, WorldPosition, 0, to, duration);
}
Tween MoveY(Transform& target, float to, float duration)
{
    return Single(target, WorldPosition, 1, to, duration);
}
Tween MoveZ(Transform& target, float to, float duration)
{
    return Single(target, WorldPosition, 2, to, duration);
}
Tween LocalMove(Transform& target, Vector3 to, float duration)
{
    return Value(target, LocalPosition, to, duration);
}
Tween LocalMoveX(Transform& target, float to, float duration)
{
    return Single(target, LocalPosition, 0, to, duration);
}
Tween LocalMoveY(Transform& target, float to, float duration)
{
    return Single(target, LocalPosition, 1, to, duration);
}
Tween LocalMoveZ(Transform& target, float to, float duration)
{
    return Single(target, LocalPosition, 2, to, duration);
}

// The end value stays in Euler angles while the access reads and writes quaternions, so
// CreateEuler is used rather than CreateValue, which would blend the two layouts as if they were
// the same.
Tween Rotate(Transform& target, Vector3 to, float duration, RotateMode mode)
{
    return SystemOf(target).CreateEuler(target, WorldRotation, to, duration, mode);
}

Tween LocalRotate(Transform& target, Vector3 to, float duration, RotateMode mode)
{
    return SystemOf(target).CreateEuler(target, LocalRotation, to, duration, mode);
}

Tween RotateQuaternion(Transform& target, Quaternion to, float duration)
{
    return SystemOf(target).CreateQuaternion(target, WorldRotation, to, duration);
}

Tween LocalRotateQuaternion(Transform& target, Quaternion to, float duration)
{
    return SystemOf(target).CreateQuaternion(target, LocalRotation, to, duration);
}

// Uses the whole-vector access because the hop and the travel are both part of one position; a
// separate tween on any axis of this transform would compete with it.
Tween Jump(Transform& target, Vector3 to, float power, int jumps, float duration)
{
    return SystemOf(target).CreateJump(target, WorldPosition, to, power, jumps, duration);
}

Tween LocalJump(Transform& target, Vector3 to, float power, int jumps, float duration)
{
    return SystemOf(target).CreateJump(target, LocalPosition, to, power, jumps, duration);
}

Tween Scale(Transform& target, Vector3 to, float duration)
{
    return Value(target, LocalScale, to, duration);
}
// Spreads one number over the three axes: 2 becomes (2, 2, 2), so a scale that was uneven ends up
// uniform.
Tween Scale(Transform& target, float to, float duration)
{
    return Value(target, LocalScale, Vector3(to), duration);
}
Tween ScaleX(Transform& target, float to, float duration)
{
    return Single(target, LocalScale, 0, to, duration);
}
Tween ScaleY(Transform& target, float to, float duration)
{
    return Single(target, LocalScale, 1, to, duration);
}
Tween ScaleZ(Transform& target, float to, float duration)
{
    return Single(target, LocalScale, 2, to, duration);
}

Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return SystemOf(target).CreatePunch(target, LocalScale, punch, duration, vibrato, elasticity);
}

// Works on the local position, unlike Move, so `punch` is measured in the parent's space and the
// object still follows a moving parent.
Tween PunchPosition(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return SystemOf(target).CreatePunch(target, LocalPosition, punch, duration, vibrato, elasticity);
}

Tween Fade(CanvasGroup& target, float to, float duration)
{
    return SystemOf(target).CreateValue(target, GroupAlpha, Vector4(to, 0.0f, 0.0f, 0.0f), duration);
}

// Only the alpha is tweened, so `to` is packed in x to fit axis 3 of GraphicColor.
Tween Fade(Graphic& target, float to, float duration)
{
    return SystemOf(target).CreateValue(target, Axis(GraphicColor, 3), Vector4(to, 0.0f, 0.0f, 0.0f), duration);
}

Tween ColorTo(Graphic& target, Color to, float duration)
{
    return SystemOf(target).CreateValue(target, GraphicColor, FromColor(to), duration);
}

// The end value is clamped before the tween is made: 1.5 becomes 1 and -0.2 becomes 0. The easing
// then spans the range up to the clamped end instead of aiming beyond it.
Tween FillAmount(Image& target, float to, float duration)
{
    return SystemOf(target).CreateValue(target, ImageFill, Vector4(Mathf::Clamp01(to), 0.0f, 0.0f, 0.0f), duration);
}

// A material belongs to no world, so the current system is used. SystemFor makes the same choice
// for it, which is how Kill and Pause reach this tween.
Tween Fade(Material& target, float to, float duration)
{
    return TweenSystem::Current().CreateValue(target, Axis(MaterialColor, 3), Vector4(to, 0.0f, 0.0f, 0.0f), duration);
}

Tween ColorTo(Material& target, Color to, float duration)
{
    return TweenSystem::Current().CreateValue(target, MaterialColor, FromColor(to), duration);
}

// The callbacks are moved into wrappers that convert to and from x. Whatever they capture by
// reference must outlive the tween, and passing its owner as `target` ties the two lifetimes
// together.
Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration, Object* target)
{
    return SystemFor(target).CreateCustom(
        target, [get = std::move(get)] { return Vector4(get(), 0.0f, 0.0f, 0.0f); },
        [set = std::move(set)](const Vector4& v) { set(v.x); }, Vector4(to, 0.0f, 0.0f, 0.0f), duration);
}

Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration, Object* target)
{
    return SystemFor(target).CreateCustom(
        target, [get = std::move(get)] { return Vector4(get(), 0.0f); },
        [set = std::move(set)](const Vector4& v) { set(Vector3(v)); }, Vector4(to, 0.0f), duration);
}

// All four channels are tweened, alpha included, so a getter and setter that care only for RGB
// should still carry alpha through.
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration, Object* target)
{
    return SystemFor(target).CreateCustom(
        target,
        [get = std::move(get)] {
            Color c = get();
            return Vector4(c.r, c.g, c.b, c.a);
        },
        [set = std::move(set)](const Vector4& v) { set(Color(v.x, v.y, v.z, v.w)); }, Vector4(to.r, to.g, to.b, to.a),
        duration);
}

// No target is given, so there is no world to ask and the current system owns the sequence.
Sequence MakeSequence()
{
    return TweenSystem::Current().CreateSequence();
}

// SystemFor must pick the system in which the tween was created; the pointer passed on is then the
// key that the tweens are matched by.
int Kill(Object& target, bool complete)
{
    return SystemFor(&target).Kill(&target, complete);
}
int Pause(Object& target)
{
    return SystemFor(&target).Pause(&target);
}
int Play(Object& target)
{
    return SystemFor(&target).Play(&target);
}
bool IsTweening(Object& target)
{
    return SystemFor(&target).IsTweening(&target);
}

} // namespace Engine::Tweens
