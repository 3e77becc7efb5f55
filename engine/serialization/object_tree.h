// object_tree.h: scene objects with their components and children, to and from JSON.
//
// One object:
//   {"$id": 1, "name": "Tank", "active": true, "tag": "Untagged", "layer": 0,
//    "transform": {"$id": 2, "position": [0, 0, 0], "rotation": [0, 0, 0, 1], "scale": [1, 1, 1]},
//    "components": [{"$type": "Keelhart.Tidewall.Runtime.Tank", "$id": 3, "_turret": {"$ref": 5}}],
//    "children": [ ... ]}
// - "$id"s are local to one template or scene; {"$ref": id} points at the object or component with
//   that id. Every key but "name" may be left out ("euler": [x, y, z] may stand for "rotation").
// - Build creates every object and component before reading any field, so references may point
//   forward, and runs in a world batch: nothing wakes until the whole tree exists and is filled.
// - Write gives every object and component of the tree an id first, so the references between them
//   survive; references leaving the tree are assets ({"$asset"}), kept externals or null.
// - Nesting is limited (MaxDepth): deeper children are left out with an error, by Build and Write.
//   FitsDataDepth tells, without recursion, whether data is shallow enough to be copied and read.
// Sections: ObjectTree
#pragma once

#include "engine/serialization/serial_context.h"

#include <vector>

namespace Engine {

class Scene;
class SceneObject;
class Transform;

class ObjectTree {
public:
    /// Deepest object nesting in one tree, and deepest chain of builds started from the wake-up
    /// calls of built objects; beyond either, an error instead of a stack overflow.
    static constexpr int MaxDepth = 64;
    /// Deepest nesting of records and lists in one tree's data: room for MaxDepth objects and the
    /// values of their components.
    static constexpr int MaxDataDepth = 4 * MaxDepth;

    /// Whether `data` nests at most MaxDataDepth records and lists deep. Walks without recursion, so
    /// data of any depth can be checked before it is copied.
    static bool FitsDataDepth(const Json& data);

    /// Writes `root` and its subtree, down to MaxDepth levels (deeper ones are left out with an error).
    static Json Write(const SceneObject& root, WriteContext& context);

    /// Builds the objects of `objects` (one object, or a list of them) under `parent`, or as roots of
    /// `scene` (the active scene when null). Returns the built top objects; a broken entry is reported
    /// through `context` and left out, and the rest is built.
    static std::vector<SceneObject*> Build(const Json& objects, ReadContext& context, Transform* parent = nullptr,
                                           Scene* scene = nullptr);
};

} // namespace Engine
