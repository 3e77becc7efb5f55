/*
 * Lays a runner level as a row of segments along world Z and keeps that row moving with the focus
 * point. StartGeneration places the first batch; after that OnFrame, while a run is started, lets
 * UpdateInfinity drop at most one segment behind and add at most one ahead. Both paths go through
 * Place, which creates the copy, has it appended to _segmentsInGame and raises SetFinishPoint for
 * a finish. The generator listens to that same event, so a set _finishPoint is what ends the
 * streaming, and OnCleanUp raises it with null to open the way for the next build.
 */
#include "core/extensions/collections.h"
#include "core/extensions/exceptions.h"
#include "engine/log.h"
#include "engine/world.h"
#include "gameplay/game_loop/game_logic.h"
#include "gameplay/game_loop/game_state_handler.h"
#include "gameplay/levels/runner/runner_level_generator.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

#include <cmath>

namespace Keelhart::Core::Runtime::Levels::Generation::Segments {

using Modules::Extensions::StandardTypes::ListExtensions;

void GameElement::Bind(::Engine::TypeBuilder<GameElement>& type)
{
    type.Field("_point", &GameElement::_point);
    type.Field("_size", &GameElement::_size);
    type.Field("_gizmosColor", &GameElement::_gizmosColor);
}

void LevelSegmentVisual::OnCreated()
{
    _element = ::Engine::Ref<LevelSegmentBase>(GetComponent<LevelSegmentBase>());
}

void LevelSegmentVisual::ShowBackground()
{
    // The background is optional: without a renderer the call does nothing.
    if (_background) _background->SetEnabled(true);
}

void LevelSegmentVisual::HideBackground()
{
    if (_background) _background->SetEnabled(false);
}

void LevelSegmentVisual::Bind(::Engine::TypeBuilder<LevelSegmentVisual>& type)
{
    type.Field("_background", &LevelSegmentVisual::_background);
    type.Method("ShowBackground", &LevelSegmentVisual::ShowBackground);
    type.Method("HideBackground", &LevelSegmentVisual::HideBackground);
}

::Engine::Template* LevelSegmentsData::Start() const
{
    return ListExtensions::RandomElement(_startSegments).Get();
}

::Engine::Template* LevelSegmentsData::Finish() const
{
    return ListExtensions::RandomElement(_finishSegments).Get();
}

::Engine::Vector3 LevelSegmentsData::SizeOf(::Engine::Template& segment)
{
    ::Engine::SceneObject* prototype = segment.GetPrototype();
    // The size is read from the prototype because the generator needs it to work out a position
    // before any copy exists. A zero size leaves the running z where it was.
    LevelSegmentBase* element = prototype != nullptr ? prototype->GetComponent<LevelSegmentBase>() : nullptr;
    return element != nullptr ? element->Size() : ::Engine::Vector3{0, 0, 0};
}

void LevelSegmentsData::Bind(::Engine::TypeBuilder<LevelSegmentsData>& type)
{
    type.Field("RandomOrder", &LevelSegmentsData::RandomOrder);
    type.Field("_startSegments", &LevelSegmentsData::_startSegments);
    type.Field("_finishSegments", &LevelSegmentsData::_finishSegments);
    type.Field("_intermediateSegments", &LevelSegmentsData::_intermediateSegments);
}

LevelSegmentBase* LevelSegmentFactory::Create(::Engine::Template& segment, ::Engine::Vector3 position,
                                              ::Engine::Quaternion rotation, ::Engine::Transform* parent)
{
    ::Engine::SceneObject* copy = segment.Instantiate(position, rotation, parent);
    // A copy without a segment component on its root gives null just like a failed instantiation;
    // Place reports both with one message.
    return copy != nullptr ? copy->GetComponent<LevelSegmentBase>() : nullptr;
}

} // namespace Keelhart::Core::Runtime::Levels::Generation::Segments

namespace Keelhart::Core::Runtime::Levels::Data {

void LegacyRunnerLevelData::Bind(::Engine::TypeBuilder<LegacyRunnerLevelData>& type)
{
    type.Field("_distance", &LegacyRunnerLevelData::_distance);
    type.Field("_segments", &LegacyRunnerLevelData::_segments);
}

} // namespace Keelhart::Core::Runtime::Levels::Data

namespace Keelhart::Core::Runtime::Levels::Generation::Runner {

using ::EventSystem::Runtime::Core::Managers::EventManager;
using Segments::LevelSegmentBase;
using Segments::LevelSegmentsData;

void LegacyRunnerLevelGenerator::OnCreated()
{
    // The delegate holds this object, so the subscription is tied to _disposal and ends in
    // OnDestroyed; otherwise the event could still call a destroyed generator.
    EventManager::Add<::Engine::Transform*>(
        MainEnumEvent::SetFinishPoint,
        ::Engine::Delegate<::Engine::Transform*>(this, &LegacyRunnerLevelGenerator::SetFinishPoint))
        .AddTo(_disposal);
}

void LegacyRunnerLevelGenerator::OnDestroyed()
{
    _disposal.Dispose();
}

void LegacyRunnerLevelGenerator::Generate(Data::LevelDataBase* data)
{
    if (data == nullptr) throw Modules::Extensions::Exceptions::NullReferenceError("Data is empty!");
    LevelGenerator::Generate(data);
}

::Engine::Transform* LegacyRunnerLevelGenerator::FocusPoint() const
{
    // Existence is checked before Instance() is used. TryRemoveOldest and UpdateInfinity both take
    // the null as a reason to do nothing.
    return LevelFocusPoint::InstanceExists() ? &LevelFocusPoint::Instance().GetTransform() : nullptr;
}

LevelSegmentBase* LegacyRunnerLevelGenerator::AddSegment(::Engine::Template& segment, ::Engine::Vector3 position)
{
    LevelSegmentBase* placed = _factory.Create(segment, position, ::Engine::Quaternion{1, 0, 0, 0}, _parent.Get());
    // Appending keeps the list oldest first: TryRemoveOldest looks only at the front and
    // UpdateInfinity continues from the back.
    if (placed != nullptr) _segmentsInGame.emplace_back(placed);
    return placed;
}

LevelSegmentBase* LegacyRunnerLevelGenerator::Place(::Engine::Template* segment, ::Engine::Vector3 position,
                                                    bool finish, const char* what)
{
    if (segment == nullptr) {
        ::Engine::Log::Error("LegacyRunnerLevelGenerator: the level has no " + std::string(what) + " segment.");
        return nullptr;
    }
    LevelSegmentBase* placed = AddSegment(*segment, position);
    if (placed == nullptr) {
        ::Engine::Log::Error("LegacyRunnerLevelGenerator: the " + std::string(what) + " segment '" +
                             segment->GetName() + "' has no level segment on its root.");
        return nullptr;
    }
    // Raised only after the copy is placed, since the point belongs to that copy and not to the
    // template. NeedContinue stops on a non-null point, so a finish segment needs its origin set.
    if (finish) EventManager::Invoke<::Engine::Transform*>(MainEnumEvent::SetFinishPoint, placed->Origin());
    return placed;
}

void LegacyRunnerLevelGenerator::AddFirstSegment()
{
    // With no level data the null template ends in Place's error log instead of a dereference of
    // _data.
    Place(_data ? _data->Segments().Start() : nullptr, {0, 0, 0}, false, "start");
}

::Engine::Template* LegacyRunnerLevelGenerator::GetNextSegment(int index) const
{
    const LevelSegmentsData& segments = _data->Segments();
    if (segments.RandomOrder)
        return Modules::Extensions::StandardTypes::ListExtensions::RandomElement(segments.All()).Get();
    // In list order an index outside the list gives null, which Place logs. In random order the
    // index is ignored.
    if (index < 0 || static_cast<size_t>(index) >= segments.All().size()) return nullptr;
    return segments.All()[static_cast<size_t>(index)].Get();
}

bool LegacyRunnerLevelGenerator::NeedContinue(::Engine::Vector3 currentPosition, ::Engine::Vector3 lastPosition) const
{
    // With a _createDistance of 50 and the focus at z 20, a last segment at 65 asks for another
    // one, while one at exactly 70 does not.
    return lastPosition.z < currentPosition.z + _createDistance && !_finishPoint;
}

void LegacyRunnerLevelGenerator::StartGeneration(Data::LegacyRunnerLevelData& levelData)
{
    // Set before AddFirstSegment and GetNextSegment, which both read the level through _data.
    _data = ::Engine::Ref<Data::LegacyRunnerLevelData>(&levelData);
    const LevelSegmentsData& segments = levelData.Segments();
    AddFirstSegment();
    // Random order covers _createDistance in strides of _step, which must be above 0: 50 / 10
    // gives 5 steps. List order takes one step more than there are intermediates, so 3 of them
    // give 4 steps and the last, i = 3, is the finish.
    const int steps = segments.RandomOrder ? static_cast<int>(std::ceil(_createDistance / _step))
                                           : static_cast<int>(segments.All().size()) + 1;
    ::Engine::Template* start = segments.Start();
    float z = start != nullptr ? std::fabs(LevelSegmentsData::SizeOf(*start).z / 2.0f) : 0.0f;
    for (int i = 0; i < steps; ++i) {
        // In random order the steps can run out before z reaches Distance; no finish is placed
        // then, and UpdateInfinity goes on from the last segment.
        const bool finish =
            (segments.RandomOrder && z >= levelData.Distance()) || (!segments.RandomOrder && i + 1 == steps);
        ::Engine::Template* segment = finish ? segments.Finish() : GetNextSegment(i);
        const float size = segment != nullptr ? LevelSegmentsData::SizeOf(*segment).z : 0.0f;
        // Here z is the near edge of the next segment and its position lies half a size further: z
        // 5 and size 10 place it at 10, and the next edge is 15. A failed placement ends the
        // layout.
        if (Place(segment, {0, 0, z + size / 2.0f}, finish, finish ? "finish" : "intermediate") == nullptr) return;
        z += size;
        if (finish) return;
    }
}

void LegacyRunnerLevelGenerator::TryRemoveOldest()
{
    ::Engine::Transform* focus = FocusPoint();
    if (_segmentsInGame.empty() || focus == nullptr) return;
    LevelSegmentBase* oldest = _segmentsInGame.front().Get();
    // An entry destroyed elsewhere reads null; dropping it uses up this call, so the next segment
    // is checked on the next one.
    if (oldest == nullptr) {
        _segmentsInGame.erase(_segmentsInGame.begin());
        return;
    }
    // With a _destroyDistance of 50, a segment at z 0 goes once the focus is past 50, not at 50
    // itself.
    if (oldest->GetTransform().GetPosition().z + _destroyDistance < focus->GetPosition().z) RemoveSegment(*oldest);
}

void LegacyRunnerLevelGenerator::RemoveSegment(LevelSegmentBase& segment)
{
    // Taken off the list before it is destroyed, so no entry is left pointing at it.
    std::erase_if(_segmentsInGame, [&](const auto& placed) { return placed.Get() == &segment; });
    ::Engine::Destroy(&segment.GetSceneObject());
}

void LegacyRunnerLevelGenerator::UpdateInfinity()
{
    ::Engine::Transform* focus = FocusPoint();
    if (focus == nullptr || !_data) return;
    TryRemoveOldest();
    // The last segment's position is the base for the next one, so an empty list or a destroyed
    // last entry adds nothing.
    if (_segmentsInGame.empty() || !_segmentsInGame.back()) return;
    LevelSegmentBase& last = *_segmentsInGame.back();
    const ::Engine::Vector3 lastPosition = last.GetTransform().GetPosition();
    if (!NeedContinue(focus->GetPosition(), lastPosition)) return;
    const float z = std::fabs(lastPosition.z + last.Size().z / 2.0f);
    // The finish comes up to one unit early: with a Distance of 50, an edge at 49 is enough.
    const bool finish = z >= _data->Distance() - 1.0f;
    const LevelSegmentsData& segments = _data->Segments();
    ::Engine::Template* segment =
        finish ? segments.Finish()
               : Modules::Extensions::StandardTypes::ListExtensions::RandomElement(segments.All()).Get();
    Place(segment, {0, 0, z}, finish, finish ? "finish" : "intermediate");
}

void LegacyRunnerLevelGenerator::OnFrame()
{
    Game::GameLogic* logic = Game::GameLogic::Instance();
    // Logic and its states may both be absent; streaming then waits as it does before the run
    // starts.
    if (logic != nullptr && logic->States && logic->States->IsStarted) UpdateInfinity();
}

void LegacyRunnerLevelGenerator::OnCleanUp()
{
    for (const auto& segment : _segmentsInGame)
        if (LevelSegmentBase* placed = segment.Get()) ::Engine::Destroy(&placed->GetSceneObject());
    _segmentsInGame.clear();
    // This also clears the generator's own _finishPoint through its subscription; a point left
    // over from the last level would keep NeedContinue false.
    EventManager::Invoke<::Engine::Transform*>(MainEnumEvent::SetFinishPoint, nullptr);
}

void LegacyRunnerLevelGenerator::Bind(::Engine::TypeBuilder<LegacyRunnerLevelGenerator>& type)
{
    type.Field("_parent", &LegacyRunnerLevelGenerator::_parent);
    type.Field("_createDistance", &LegacyRunnerLevelGenerator::_createDistance);
    type.Field("_destroyDistance", &LegacyRunnerLevelGenerator::_destroyDistance);
    type.Field("_step", &LegacyRunnerLevelGenerator::_step);
}

} // namespace Keelhart::Core::Runtime::Levels::Generation::Runner
