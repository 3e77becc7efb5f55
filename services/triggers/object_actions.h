// object_actions.h: actions on scene objects and on time: destroy, set active, spawn a template,
// move to a random local position, queue a legacy animation, and the hit pause.
//
// The objects they act on are designer-set and must be there when the action fires: a missing one
// throws MissingReferenceError.
#pragma once

#include "engine/math.h"
#include "services/triggers/action_base.h"

#include <string>
#include <vector>

namespace Engine {
class LegacyAnimation;
class SceneObject;
class Template;
} // namespace Engine

namespace Utils::Triggers::Actions {

class DestroyObjectAction final : public ActionBase {
    ENG_OBJECT(DestroyObjectAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<DestroyObjectAction>& type);

    Engine::Ref<Engine::SceneObject> _sceneObject;
};

/// Destroys each object in list order.
class DestroyObjectsAction final : public ActionBase {
    ENG_OBJECT(DestroyObjectsAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<DestroyObjectsAction>& type);

    std::vector<Engine::Ref<Engine::SceneObject>> _sceneObjects;
};

class SetActiveAction final : public ActionBase {
    ENG_OBJECT(SetActiveAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<SetActiveAction>& type);

    Engine::Ref<Engine::SceneObject> _sceneObject;
    bool _value = false;
};

/// A copy of `_template` at this action's world pose; temporary copies are destroyed after
/// TemporaryLifespan seconds; with `_attachToSelf` the copy becomes a child, keeping its world pose.
class SpawnTemplateAction final : public ActionBase {
    ENG_OBJECT(SpawnTemplateAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<SpawnTemplateAction>& type);

    Engine::Ref<Engine::Template> _template;
    bool _attachToSelf = false;
    bool IsTemporary = false;
    float TemporaryLifespan = 0.0f; ///< seconds
};

/// Sets the target's local position to a uniform point of the box, drawn x, y, z, bounds included.
class RandomPositionAction final : public ActionBase {
    ENG_OBJECT(RandomPositionAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<RandomPositionAction>& type);

    Engine::Ref<Engine::SceneObject> _target; ///< this object when left empty
    Engine::Vector3 _positionMin{0, 0, 0};
    Engine::Vector3 _positionMax{1, 1, 1};

protected:
    void OnCreated() override;
};

/// Cross-fades to the named clip once the clips playing now have ended (default fade and queue mode).
class QueueAnimationAction final : public ActionBase {
    ENG_OBJECT(QueueAnimationAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<QueueAnimationAction>& type);

    Engine::Ref<Engine::LegacyAnimation> _animation;
    std::string _animationName;
};

/// Freezes the game clock for `_framesToPause` frames: the time scale is 0 from the call and 1
/// again in the frame where the count runs out. Fewer than one frame pauses nothing, and a pause
/// whose action is disabled or destroyed before it runs out ends at once.
class HitPauseAction final : public ActionBase {
    ENG_OBJECT(HitPauseAction, ActionBase)
public:
    void Fire() override;
    static void Bind(Engine::TypeBuilder<HitPauseAction>& type);

    int _framesToPause = 5;
    int _counter = 0;

protected:
    void OnFrame() override;
    void OnDisabled() override;
};

} // namespace Utils::Triggers::Actions
