// template.h: object templates (authored scene-object trees) and copies of live objects.
//
//   auto* tower = Resources::Load<Template>("Templates/Tower");
//   SceneObject* copy = tower->Instantiate(position, rotation, &parent);
//   Tower* prototype = tower->GetPrototype()->GetComponent<Tower>();   // read without instantiating
//   SceneObject& clone = Instantiate(liveObject);                     // a fresh copy of a live tree
//
// - A template file is {"$type": "Engine.Template", "root": <object>} (object_tree.h).
// - Each copy is built anew: its internal references point inside the copy; references to assets
//   (and, for live copies, to objects outside the copied tree) are shared with the original.
// - Copies wake (created, enabled) before Instantiate returns, unless a batch is open; they get
//   their first-frame call in the next frame. Copies keep the original's name.
// - Placement: with no pose given, the root takes the template's stored pose, local to `parent`
//   (or in the world when there is none); a live copy without a parent takes the original's world
//   pose, under a parent its local one. With a position and rotation, those are world values.
// - Nesting is limited (object_tree.h): a template whose data nests deeper than MaxDataDepth is left
//   empty with an error; deeper objects than MaxDepth are left out of copies. Copies made from the
//   wake-up calls of copies, MaxDepth times over, are refused: a template's Instantiate returns null,
//   a live copy throws (the engine logs it as the failure of the call that asked).
// Sections: Template, Instantiate
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/resources/data_asset.h"

#include <type_traits>

namespace Engine {

class SceneObject;
class Transform;

class Template final : public DataAsset {
    ENG_OBJECT(Template, DataAsset)
public:
    ~Template() override;

    void ReadData(const Json& data, ReadContext& context) override;
    /// The root object's description (null when the file had none).
    const Json& GetData() const { return root; }

    /// A built copy that never wakes: no lifecycle calls, invisible to Find and to the frame. Read
    /// values from it; it is built on first use and lives as long as the template.
    SceneObject* GetPrototype();

    /// A new copy at the template's own pose; null (with an error) when the template is empty.
    SceneObject* Instantiate(Transform* parent = nullptr);
    /// A new copy at a world position and rotation.
    SceneObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr);

private:
    SceneObject* Build(Transform* parent, Scene* scene);

    Json root;
    std::string source;
    Ref<SceneObject> prototype;
};

/// A fresh copy of a live object and its subtree (see the header comment for placement).
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

namespace Detail {
/// Copies the tree of `original`'s root-most copied object and returns the copy of `tracked`.
Object* InstantiateTracked(const SceneObject& original, const Object& tracked, Transform* parent,
                           const Vector3* position, const Quaternion* rotation);
} // namespace Detail

/// A copy of the component's object; returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& component, Transform* parent = nullptr)
{
    return *static_cast<T*>(
        Detail::InstantiateTracked(component.GetSceneObject(), component, parent, nullptr, nullptr));
}
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& component, Vector3 position, Quaternion rotation,
                                                        Transform* parent = nullptr)
{
    return *static_cast<T*>(
        Detail::InstantiateTracked(component.GetSceneObject(), component, parent, &position, &rotation));
}

} // namespace Engine
