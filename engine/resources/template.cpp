/*
 * Builds scene objects from stored JSON. ReadData keeps the description and its source name, and
 * each Instantiate builds a new tree from them; GetPrototype builds one into the dormant scene and
 * keeps it for later calls. Live objects take the same road: InstantiateTracked writes the
 * original's tree to JSON and builds that, using ids to find the copy of one chosen object. The
 * free Instantiate functions choose the original itself.
 */
#include "engine/resources/template.h"

#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/scene_object.h"
#include "engine/serialization/object_tree.h"
#include "engine/world.h"

#include <stdexcept>

namespace Engine {

// The prototype sits in the dormant scene but goes with its template; the reference is empty if it
// was never built or is already gone.
Template::~Template()
{
    if (SceneObject* object = prototype.Get()) DestroyImmediate(object);
}

void Template::ReadData(const Json& data, ReadContext& context)
{
    source = context.source;
    auto it = data.find("root");
    if (it == data.end() || !it->is_object()) {
        ReadContext::FieldScope scope(context, "root");
        context.WrongKind("an object description", it == data.end() ? Json() : *it);
        return;
    }
    // Checked before the copy, which recurses.
    if (!ObjectTree::FitsDataDepth(*it)) {
        ReadContext::FieldScope scope(context, "root");
        context.Error("nested more than " + std::to_string(ObjectTree::MaxDataDepth) +
                      " levels deep; the template is left empty");
        return;
    }
    root = *it;
}

SceneObject* Template::Build(Transform* parent, Scene* scene)
{
    // Still null when ReadData refused the file's "root".
    if (!root.is_object()) {
        Log::Error("The template '" + GetName() + "' is empty and can't be instantiated.");
        return nullptr;
    }
    ReadContext context(source.empty() ? GetName() : source);
    auto built = ObjectTree::Build(root, context, parent, scene);
    return built.empty() ? nullptr : built.front();
}

SceneObject* Template::GetPrototype()
{
    if (SceneObject* existing = prototype.Get()) return existing;
    prototype = Ref<SceneObject>(Build(nullptr, &World::Current().GetDormantScene()));
    return prototype.Get();
}

SceneObject* Template::Instantiate(Transform* parent)
{
    return Build(parent, nullptr);
}

SceneObject* Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent)
{
    // The batch holds back the wake-up calls until the pose is set; otherwise the copy would wake
    // at the template's stored pose.
    WorldBatch batch(World::Current());
    SceneObject* copy = Build(parent, nullptr);
    if (copy != nullptr) copy->GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

namespace Detail {

Object* InstantiateTracked(const SceneObject& original, const Object& tracked, Transform* parent,
                           const Vector3* position, const Quaternion* rotation)
{
    World& world = World::Current();
    // A copy made from the wake-up calls of copies, and so on (an object copying itself from its
    // OnCreated): there is no copy to return, so the call that asked fails.
    if (world.WakeDepth() >= ObjectTree::MaxDepth)
        throw std::runtime_error("Can't instantiate '" + original.GetName() +
                                 "': objects are built from the wake-up calls of other built objects more than " +
                                 std::to_string(ObjectTree::MaxDepth) + " levels deep.");
    WriteContext writer("copy of '" + original.GetName() + "'");
    // References to objects outside the tree are kept in writer.externals and handed to the
    // reader, so the copy points at the same objects.
    writer.keepExternal = true;
    Json data = ObjectTree::Write(original, writer);
    int64_t trackedId = writer.FindLocalId(tracked);

    ReadContext reader(writer.source);
    reader.externals = &writer.externals;
    WorldBatch batch(world);
    auto built = ObjectTree::Build(data, reader, parent, nullptr);
    SceneObject& copy = *built.front();
    Transform& transform = copy.GetTransform();
    // With a parent and no pose given, neither branch runs and the root keeps the local pose that
    // was written.
    if (position != nullptr && rotation != nullptr)
        transform.SetPositionAndRotation(*position, *rotation);
    else if (parent == nullptr)
        transform.SetPositionAndRotation(original.GetTransform().GetPosition(), original.GetTransform().GetRotation());
    // The writer's id for the tracked object leads to its copy: if a component was written under
    // id 7, the entry for 7 is the new component. Without an entry the root copy is returned.
    auto it = reader.localIds.find(trackedId);
    return it != reader.localIds.end() && it->second ? it->second.Get() : &copy;
}

} // namespace Detail

SceneObject& Instantiate(const SceneObject& original, Transform* parent)
{
    return *static_cast<SceneObject*>(Detail::InstantiateTracked(original, original, parent, nullptr, nullptr));
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent)
{
    return *static_cast<SceneObject*>(Detail::InstantiateTracked(original, original, parent, &position, &rotation));
}

} // namespace Engine
