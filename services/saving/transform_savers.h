// transform_savers.h: saveable transforms, recorded paths and whole-hierarchy recordings.
//
// - SaveableTransform captures and restores its transform's local position, rotation and scale.
// - PathSaver samples its local pose at its start and after every frame in which it moved more than
//   _minDistance (strictly) from the last sample; restoring puts the object at the path's end.
// - TransformRecorder writes its own transform and everything below into a TransformDataContainer
//   and loads it back, children before parents. Loading checks the whole hierarchy first: a
//   recorded child list longer than the transform's children, or children where none were
//   recorded, throws and changes nothing.
// Sections: SaveableTransform, PathSaver, TransformRecorder
#pragma once

#include "services/saving/saveable_entity.h"
#include "services/saving/transform_data.h"

#include <vector>

namespace Keelhart::Modules::Saving::Runtime::Mono {

class SaveableTransform final : public ::Engine::Behaviour, public Interfaces::ISaveable {
    ENG_OBJECT(SaveableTransform, ::Engine::Behaviour)
public:
    Data::UntypedValue CaptureState() override;
    void RestoreState(const Data::UntypedValue& state) override;
    void SetState(const Data::TransformData& data);

    Data::TransformData LastData;
};

class PathSaver final : public ::Engine::Behaviour, public Interfaces::ISaveable {
    ENG_OBJECT(PathSaver, ::Engine::Behaviour)
public:
    Data::UntypedValue CaptureState() override;
    /// An empty list clears the path and leaves the transform alone.
    void RestoreState(const Data::UntypedValue& state) override;
    void CaptureIntermediateState();
    const std::vector<Data::TransformData>& GetSavedStates() const { return _savedStates; }

    float _minDistance = 1.0f;

    static void Bind(::Engine::TypeBuilder<PathSaver>& type);

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    std::vector<Data::TransformData> _savedStates;
    Data::TransformData _lastData;
};

class TransformRecorder final : public ::Engine::Behaviour {
    ENG_OBJECT(TransformRecorder, ::Engine::Behaviour)
public:
    void RecordTransforms();
    /// Throws std::runtime_error naming the first transform that does not match; nothing is applied then.
    void LoadTransforms();
    static Data::TransformNode RecordTransformsRecursively(const ::Engine::Transform& parent);
    static void LoadTransformsRecursively(::Engine::Transform& parent, const Data::TransformNode& node);
    static std::vector<::Engine::Transform*> GetDirectChildrenOfTransform(const ::Engine::Transform& parent);

    ::Engine::Ref<Data::TransformDataContainer> _container;

    static void Bind(::Engine::TypeBuilder<TransformRecorder>& type);
};

} // namespace Keelhart::Modules::Saving::Runtime::Mono
