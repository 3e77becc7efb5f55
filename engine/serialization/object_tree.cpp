/*
 * Turns a scene object with its components and children into JSON and back. Write walks the tree
 * twice, first handing out local ids and then writing, so a reference can name an object written
 * later. Build also takes two passes: CreateObjects makes the objects and components, registers
 * their ids in the ReadContext and queues their field blocks, and a loop in Build then fills them
 * through the Serializer. The queue points into the caller's JSON, which must stay in place until
 * Build returns.
 */
#include "engine/serialization/object_tree.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/serialization/serializer.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"

namespace Engine {
namespace {

// Numbers in preorder: the object, its components (transform included), then each child's subtree.
// An object with a transform and one more component takes ids 1 to 3, so its first child starts at
// 4. The depth test has to match the one in WriteObject, or references could name objects that
// were left out.
void AssignIds(const SceneObject& object, WriteContext& context, int64_t& next, int depth)
{
    context.SetLocalId(object, next++);
    for (const auto& component : object.GetAllComponents())
        context.SetLocalId(*component, next++);
    if (depth < ObjectTree::MaxDepth)
        for (Transform* child : object.GetTransform().GetChildren())
            AssignIds(child->GetSceneObject(), context, next, depth + 1);
}

// `cut` is set when children below MaxDepth are left out.
Json WriteObject(const SceneObject& object, WriteContext& context, int depth, bool& cut)
{
    Json out = Json::object();
    out["$id"] = context.FindLocalId(object);
    out["name"] = object.GetName();
    out["active"] = object.IsActiveSelf();
    out["tag"] = object.GetTag();
    out["layer"] = object.GetLayer();

    const Transform& transform = object.GetTransform();
    Json transformJson = Json::object();
    transformJson["$id"] = context.FindLocalId(transform);
    if (const TypeInfo* type = context.registry.Find<Transform>()) {
        Json fields = Serializer::WriteFields(*type, &transform, context);
        for (auto it = fields.begin(); it != fields.end(); ++it)
            transformJson[it.key()] = std::move(it.value());
    }
    out["transform"] = std::move(transformJson);

    Json components = Json::array();
    for (const auto& component : object.GetAllComponents()) {
        if (component.get() == &transform) continue;
        Json entry = Serializer::WriteObject(*component, context);
        if (entry.is_null()) continue;
        // "$id" right after "$type".
        Json ordered = Json::object();
        // The type is moved out first, so the loop below has to pass over the emptied "$type"
        // entry.
        ordered["$type"] = std::move(entry["$type"]);
        ordered["$id"] = context.FindLocalId(*component);
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (it.key() != "$type") ordered[it.key()] = std::move(it.value());
        components.push_back(std::move(ordered));
    }
    out["components"] = std::move(components);

    Json children = Json::array();
    // Or-ing keeps a cut found in an earlier branch, and Write logs one message however many
    // branches were cut.
    if (depth >= ObjectTree::MaxDepth)
        cut = cut || !transform.GetChildren().empty();
    else
        for (Transform* child : transform.GetChildren())
            children.push_back(WriteObject(child->GetSceneObject(), context, depth + 1, cut));
    out["children"] = std::move(children);
    return out;
}

// A block of fields waiting for the second pass of Build. `data` does not own its JSON; `where`
// keeps the path as text because the scopes of the first pass have ended by then.
struct PendingFields {
    Ref<Object> target;
    const Json* data;
    std::string where;
};

// emplace keeps the first holder of an id, so after a duplicate, references still reach the first
// object. Without "$id" the object is built but can't be referred to.
void RegisterId(const Json& data, Object& object, ReadContext& context)
{
    auto it = data.find("$id");
    if (it == data.end()) return;
    if (!it->is_number_integer()) {
        context.WrongKind("a whole-number \"$id\"", *it);
        return;
    }
    if (!context.localIds.emplace(it->get<int64_t>(), Ref<Object>(&object)).second)
        context.Error("the local id " + it->dump() + " is used twice");
}

// A missing key leaves `value` as it was, so the caller's initial values are the defaults.
template <class T> void ReadOptional(const Json& data, const char* key, T& value, ReadContext& context)
{
    if (auto it = data.find(key); it != data.end()) {
        ReadContext::FieldScope scope(context, key);
        Serializer::FromJson(*it, value, context);
    }
}

// Returns null only when the object itself is refused; bad components and children are reported
// and left out while the object stays. Component and transform fields are just queued, since the
// ids they may refer to are still being collected.
SceneObject* CreateObjects(const Json& data, ReadContext& context, Transform* parent, Scene* scene, World& world,
                           std::vector<PendingFields>& pending, int depth)
{
    if (depth > ObjectTree::MaxDepth) {
        context.Error("the object tree is nested more than " + std::to_string(ObjectTree::MaxDepth) +
                      " levels deep; the deeper objects are left out");
        return nullptr;
    }
    if (!data.is_object()) {
        context.WrongKind("an object description", data);
        return nullptr;
    }
    std::string name = "New Object";
    // Read before the object's scope opens, because the name becomes part of the path in later
    // messages.
    ReadOptional(data, "name", name, context);
    ReadContext::FieldScope objectScope(context, name);

    SceneObject& object = world.CreateObject(name, scene);
    if (parent != nullptr) object.GetTransform().SetParent(parent, false);
    RegisterId(data, object, context);

    bool active = true;
    std::string tag = object.GetTag();
    int layer = 0;
    ReadOptional(data, "active", active, context);
    ReadOptional(data, "tag", tag, context);
    ReadOptional(data, "layer", layer, context);
    object.SetTag(tag);
    object.SetLayer(layer);

    if (auto it = data.find("transform"); it != data.end()) {
        if (it->is_object()) {
            RegisterId(*it, object.GetTransform(), context);
            pending.push_back({Ref<Object>(&object.GetTransform()), &*it, name + ".transform"});
        } else {
            ReadContext::FieldScope scope(context, "transform");
            context.WrongKind("an object", *it);
        }
    }

    if (auto it = data.find("components"); it != data.end()) {
        ReadContext::FieldScope scope(context, "components");
        if (!it->is_array()) context.WrongKind("a list", *it);
        const TypeInfo* componentType = context.registry.Find<Component>();
        const TypeInfo* transformType = context.registry.Find<Transform>();
        for (size_t i = 0; it->is_array() && i < it->size(); ++i) {
            const Json& entry = (*it)[i];
            ReadContext::FieldScope item(context, "[" + std::to_string(i) + "]");
            auto typeName = entry.is_object() ? entry.find("$type") : entry.end();
            if (!entry.is_object() || typeName == entry.end() || !typeName->is_string()) {
                context.WrongKind("a component with \"$type\"", entry);
                continue;
            }
            const TypeInfo* type = context.registry.FindByName(typeName->get<std::string>());
            // Transform is refused although it is a component: the new object already has one.
            if (type == nullptr || !type->IsA(*componentType) || type == transformType) {
                context.Error("'" + typeName->get<std::string>() + "' is no component class");
                continue;
            }
            std::unique_ptr<Object> created = type->CreateObject();
            // Null when nothing was created and also when the result is no Component; in that case
            // `created` still owns it and deletes it.
            auto* component = dynamic_cast<Component*>(created.get());
            if (component == nullptr) {
                context.Error(type->GetFullName() + " can't be created");
                continue;
            }
            // Ownership moves to the Component pointer on the next line; without the release two
            // unique_ptrs would delete the same object.
            created.release();
            object.AddComponent(std::unique_ptr<Component>(component));
            RegisterId(entry, *component, context);
            pending.push_back({Ref<Object>(component), &entry, name + "." + type->GetName()});
        }
    }

    if (auto it = data.find("children"); it != data.end()) {
        ReadContext::FieldScope scope(context, "children");
        if (!it->is_array()) context.WrongKind("a list", *it);
        // Past the limit each sibling would fail alike, so at depth 64 a list of 100 children
        // gives one error. A broken child within the limit is skipped and the next one tried.
        for (size_t i = 0; it->is_array() && i < it->size(); ++i)
            if (!CreateObjects((*it)[i], context, &object.GetTransform(), scene, world, pending, depth + 1) &&
                depth + 1 > ObjectTree::MaxDepth)
                break;
    }
    // Last, so a deactivated parent still builds its children.
    object.SetActive(active);
    return &object;
}

} // namespace

// Keeps its own stack of values to visit, each with its depth. A lone number fits; [[1]] has lists
// at depths 1 and 2; a record or list at depth 257 ends the walk with false.
bool ObjectTree::FitsDataDepth(const Json& data)
{
    std::vector<std::pair<const Json*, int>> pending{{&data, 1}};
    while (!pending.empty()) {
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured()) continue;
        if (depth > MaxDataDepth) return false;
        for (const Json& inner : *value)
            if (inner.is_structured()) pending.emplace_back(&inner, depth + 1);
    }
    return true;
}

Json ObjectTree::Write(const SceneObject& root, WriteContext& context)
{
    // Ids start at 1 because FindLocalId returns 0 for an object without one.
    int64_t next = 1;
    AssignIds(root, context, next, 1);
    bool cut = false;
    Json out = WriteObject(root, context, 1, cut);
    if (cut)
        Log::Error(context.source + ": the object tree is nested more than " + std::to_string(MaxDepth) +
                   " levels deep; the deeper objects are left out");
    return out;
}

std::vector<SceneObject*> ObjectTree::Build(const Json& objects, ReadContext& context, Transform* parent, Scene* scene)
{
    World& world = World::Current();
    std::vector<SceneObject*> built;
    if (world.WakeDepth() >= MaxDepth) {
        // A template instantiated from its own OnCreated, say.
        context.Error("objects are built from the wake-up calls of other built objects more than " +
                      std::to_string(MaxDepth) + " levels deep; nothing is built");
        return built;
    }
    std::vector<PendingFields> pending;
    // Lives until Build returns, so the field pass below still runs inside the batch.
    WorldBatch batch(world);
    if (objects.is_array()) {
        for (const Json& entry : objects)
            if (SceneObject* object = CreateObjects(entry, context, parent, scene, world, pending, 1))
                built.push_back(object);
    } else if (SceneObject* object = CreateObjects(objects, context, parent, scene, world, pending, 1)) {
        built.push_back(object);
    }
    // The ids of the whole tree are registered by now, so a field may refer to an object created
    // after its own. A parent's entries come before its children's, the transform ahead of the
    // components.
    for (const PendingFields& entry : pending) {
        Object* target = entry.target.Get();
        if (target == nullptr) continue;
        ReadContext::FieldScope scope(context, entry.where);
        Serializer::ReadInto(*target, *entry.data, context);
    }
    return built;
}

} // namespace Engine
