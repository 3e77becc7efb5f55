#include "services/triggers/object_actions.h"

#include "core/extensions/random_source.h"
#include "engine/animation/legacy_animation.h"
#include "engine/resources/template.h"
#include "engine/time.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"

namespace Utils::Triggers::Actions {

void DestroyObjectAction::Fire()
{
    Engine::Destroy(&*_sceneObject);
}

void DestroyObjectAction::Bind(Engine::TypeBuilder<DestroyObjectAction>& type)
{
    type.Field("_sceneObject", &DestroyObjectAction::_sceneObject);
}

void DestroyObjectsAction::Fire()
{
    for (const auto& object : std::vector<Engine::Ref<Engine::SceneObject>>(_sceneObjects))
        Engine::Destroy(&*object);
}

void DestroyObjectsAction::Bind(Engine::TypeBuilder<DestroyObjectsAction>& type)
{
    type.Field("_sceneObjects", &DestroyObjectsAction::_sceneObjects);
}

void SetActiveAction::Fire()
{
    _sceneObject->SetActive(_value);
}

void SetActiveAction::Bind(Engine::TypeBuilder<SetActiveAction>& type)
{
    type.Field("_sceneObject", &SetActiveAction::_sceneObject).Field("_value", &SetActiveAction::_value);
}

void SpawnTemplateAction::Fire()
{
    Engine::Transform& self = GetTransform();
    Engine::SceneObject* copy = _template->Instantiate(self.GetPosition(), self.GetRotation());
    if (copy == nullptr) return;
    if (IsTemporary) Engine::Destroy(copy, TemporaryLifespan);
    if (_attachToSelf) copy->GetTransform().SetParent(&self, true);
}

void SpawnTemplateAction::Bind(Engine::TypeBuilder<SpawnTemplateAction>& type)
{
    type.Field("_template", &SpawnTemplateAction::_template)
        .Field("_attachToSelf", &SpawnTemplateAction::_attachToSelf)
        .Field("IsTemporary", &SpawnTemplateAction::IsTemporary)
        .Field("TemporaryLifespan", &SpawnTemplateAction::TemporaryLifespan);
}

void RandomPositionAction::OnCreated()
{
    if (!_target) _target = &GetSceneObject();
}

void RandomPositionAction::Fire()
{
    using Keelhart::Modules::Extensions::RandomRange;
    float x = RandomRange(_positionMin.x, _positionMax.x);
    float y = RandomRange(_positionMin.y, _positionMax.y);
    float z = RandomRange(_positionMin.z, _positionMax.z);
    _target->GetTransform().SetLocalPosition({x, y, z});
}

void RandomPositionAction::Bind(Engine::TypeBuilder<RandomPositionAction>& type)
{
    type.Field("_target", &RandomPositionAction::_target)
        .Field("_positionMin", &RandomPositionAction::_positionMin)
        .Field("_positionMax", &RandomPositionAction::_positionMax);
}

void QueueAnimationAction::Fire()
{
    _animation->CrossFadeQueued(_animationName);
}

void QueueAnimationAction::Bind(Engine::TypeBuilder<QueueAnimationAction>& type)
{
    type.Field("_animation", &QueueAnimationAction::_animation)
        .Field("_animationName", &QueueAnimationAction::_animationName);
}

void HitPauseAction::Fire()
{
    // A count below 1 could never run out and would leave the game frozen.
    if (_framesToPause < 1) return;
    Engine::Time::SetTimeScale(0.0f);
    _counter = _framesToPause;
}

void HitPauseAction::OnFrame()
{
    if (_counter <= 0) return;
    if (--_counter == 0) Engine::Time::SetTimeScale(1.0f);
}

void HitPauseAction::OnDisabled()
{
    // Nothing would count the frames any more: give the clock back rather than freeze the game.
    if (_counter > 0) {
        _counter = 0;
        Engine::Time::SetTimeScale(1.0f);
    }
}

void HitPauseAction::Bind(Engine::TypeBuilder<HitPauseAction>& type)
{
    type.Field("_framesToPause", &HitPauseAction::_framesToPause).Field("_counter", &HitPauseAction::_counter);
}

} // namespace Utils::Triggers::Actions
