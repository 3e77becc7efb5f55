// transform_data.h: local transform values, recorded hierarchies and the asset that keeps one.
//
// - TransformData holds a transform's local position, rotation and scale; ApplyTo puts them back.
// - TransformNode is one transform with its children in sibling order (an empty list when it had
//   none). TransformDataContainer keeps the node a TransformRecorder wrote.
#pragma once

#include "engine/math.h"
#include "engine/resources/data_asset.h"
#include "engine/types/type_registry.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Keelhart::Modules::Saving::Runtime::Data {

struct TransformData {
    ::Engine::Vector3 LocalPosition{0, 0, 0};
    ::Engine::Quaternion LocalRotation{1, 0, 0, 0};
    ::Engine::Vector3 LocalScale{1, 1, 1};

    TransformData() = default;
    TransformData(::Engine::Vector3 position, ::Engine::Quaternion rotation, ::Engine::Vector3 scale)
        : LocalPosition(position), LocalRotation(rotation), LocalScale(scale)
    {
    }
    explicit TransformData(const ::Engine::Transform& transform);
    void ApplyTo(::Engine::Transform& transform) const;

    static void Bind(::Engine::TypeBuilder<TransformData>& type);
};

struct TransformNode {
    TransformData NodeTransformData;
    std::vector<TransformNode> ChildrenTransformsData;

    static void Bind(::Engine::TypeBuilder<TransformNode>& type);
};

class TransformDataContainer final : public ::Engine::DataAsset {
    ENG_OBJECT(TransformDataContainer, ::Engine::DataAsset)
public:
    TransformNode ParentNode;
    static void Bind(::Engine::TypeBuilder<TransformDataContainer>& type);
};

} // namespace Keelhart::Modules::Saving::Runtime::Data
