/*
 * Turns the state of scene objects into nested dictionaries and puts it back. SaveNode reads the
 * existing file, lets the active SaveableEntity objects capture their ISaveable components, and
 * writes the merged result; loading runs the same path the other way. SaveableTransform and
 * PathSaver are such components, both working with TransformData. TransformRecorder stands apart
 * from the save file: it copies a whole hierarchy into an asset and compares the two before it
 * loads one back.
 */
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"
#include "services/saving/transform_savers.h"

#include <functional>

namespace Keelhart::Modules::Saving::Runtime::Data {

// Searches the vector in order. Setting a, b and then a again leaves a first, with its new value,
// and b second.
void StateDictionary::Set(const std::string& key, UntypedValue value)
{
    for (auto& entry : entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries.emplace_back(key, std::move(value));
}

// The pointer refers into the entries vector, so it holds only until the next Set, which may
// reallocate the storage. Null means no such name.
const UntypedValue* StateDictionary::Find(const std::string& key) const
{
    for (const auto& entry : entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

Json StateDictionary::ToJson() const
{
    Json json = Json::object();
    for (const auto& [key, value] : entries)
        json[key] = Json{{"$type", value.typeName}, {"value", value.value}};
    return json;
}

StateDictionary StateDictionary::FromJson(const Json& json)
{
    using Utils::Serialization::SerializationError;
    if (!json.is_object()) throw SerializationError("a saved state dictionary is not an object");
    StateDictionary result;
    for (const auto& [key, entry] : json.items()) {
        // Evaluated left to right, so an entry is known to be an object with a $type before that
        // member is indexed. The value stays raw JSON; a nested dictionary is parsed, and can
        // fail, only when FromState asks for it.
        if (!entry.is_object() || !entry.contains("$type") || !entry["$type"].is_string() || !entry.contains("value"))
            throw SerializationError("the saved state '" + key + "' has no type or no value");
        result.Set(key, UntypedValue{entry["$type"].get<std::string>(), entry["value"]});
    }
    return result;
}

TransformData::TransformData(const ::Engine::Transform& transform)
    : LocalPosition(transform.GetLocalPosition()), LocalRotation(transform.GetLocalRotation()),
      LocalScale(transform.GetLocalScale())
{
}

void TransformData::ApplyTo(::Engine::Transform& transform) const
{
    transform.SetLocalPosition(LocalPosition);
    transform.SetLocalRotation(LocalRotation);
    transform.SetLocalScale(LocalScale);
}

void TransformData::Bind(::Engine::TypeBuilder<TransformData>& type)
{
    type.Field("LocalPosition", &TransformData::LocalPosition);
    type.Field("LocalRotation", &TransformData::LocalRotation);
    type.Field("LocalScale", &TransformData::LocalScale);
}

void TransformNode::Bind(::Engine::TypeBuilder<TransformNode>& type)
{
    type.Field("NodeTransformData", &TransformNode::NodeTransformData);
    type.Field("ChildrenTransformsData", &TransformNode::ChildrenTransformsData);
}

void TransformDataContainer::Bind(::Engine::TypeBuilder<TransformDataContainer>& type)
{
    type.Field("ParentNode", &TransformDataContainer::ParentNode);
}

} // namespace Keelhart::Modules::Saving::Runtime::Data

namespace Keelhart::Modules::Saving::Runtime::Mono {

namespace {

// The result is the key of a component's state, so capture and restore must both obtain it here.
// If a type's registered name changes, states saved under the old name are passed over without an
// error.
std::string FullTypeName(const ::Engine::Object& object)
{
    if (const ::Engine::TypeInfo* type = ::Engine::TypeRegistry::Main().FindOf(object)) return type->GetFullName();
    return std::string(object.GetTypeName());
}

/// Active and enabled entities of the loaded scenes.
std::vector<SaveableEntity*> ActiveEntities()
{
    // Inactive entities are skipped when saving as well as loading. What the file already holds
    // for them survives a save, because Save merges into it.
    std::vector<SaveableEntity*> entities;
    for (const auto& scene : ::Engine::World::Current().GetLoadedScenes())
        for (::Engine::SceneObject* root : scene->GetRootObjects())
            for (SaveableEntity* entity : root->GetComponentsInChildren<SaveableEntity>())
                if (entity->IsActiveAndEnabled()) entities.push_back(entity);
    return entities;
}

} // namespace

Data::UntypedValue SaveableEntity::CaptureState() const
{
    Data::StateDictionary state;
    for (const auto& component : GetSceneObject().GetAllComponents())
        if (auto* saveable = dynamic_cast<Interfaces::ISaveable*>(component.get()))
            state.Set(FullTypeName(*component), saveable->CaptureState());
    return Data::ToState(state);
}

void SaveableEntity::RestoreState(const Data::UntypedValue& state) const
{
    // Decoded before any component is touched, so a state of the wrong type changes nothing.
    // Later, an exception from one component ends the loop: earlier components keep their restored
    // state and later ones are not reached.
    const Data::StateDictionary saved = Data::FromState<Data::StateDictionary>(state);
    for (const auto& component : GetSceneObject().GetAllComponents())
        if (auto* saveable = dynamic_cast<Interfaces::ISaveable*>(component.get()))
            if (const Data::UntypedValue* value = saved.Find(FullTypeName(*component))) saveable->RestoreState(*value);
}

bool SaveableEntity::IsUnique(const std::string& candidate)
{
    auto found = GlobalLookup.find(candidate);
    // A candidate is free when nobody holds it or this entity does. It also counts as free when
    // its holder is gone or has since taken another id; that stale entry is erased.
    if (found == GlobalLookup.end() || found->second.Get() == this) return true;
    if (!found->second || found->second->_id != candidate) {
        GlobalLookup.erase(found);
        return true;
    }
    return false;
}

void SaveableEntity::Bind(::Engine::TypeBuilder<SaveableEntity>& type)
{
    type.Field("_id", &SaveableEntity::_id);
}

std::string SaveNode::FullKey() const
{
    return _key.empty() ? std::string() : _key + "." + _backend._fileFormat;
}

std::string SaveNode::CheckedKey() const
{
    std::string key = FullKey();
    if (key.empty()) ::Engine::Log::Error("SaveNode '" + GetSceneObject().GetName() + "': the save key is empty.");
    return key;
}

Data::StateDictionary SaveNode::LoadDictionary(const std::string& key)
{
    return _backend.Load<Data::StateDictionary>(key, Data::StateDictionary());
}

void SaveNode::Save()
{
    const std::string key = CheckedKey();
    if (key.empty()) return;
    // Read first, then replaced entry by entry: if the file holds player and door and only player
    // is loaded, door keeps its old state. Starting from an empty dictionary would lose it.
    Data::StateDictionary state = LoadDictionary(key);
    CaptureState(state);
    _backend.Save(key, state);
}

void SaveNode::Load()
{
    const std::string key = CheckedKey();
    if (key.empty()) return;
    RestoreState(LoadDictionary(key));
}

void SaveNode::CaptureState(Data::StateDictionary& state) const
{
    for (SaveableEntity* entity : ActiveEntities())
        state.Set(entity->Id(), entity->CaptureState());
    // Set after the entities, so it wins over an entity whose id is the same name.
    state.Set(SceneIndexKey, Data::ToState(::Engine::SceneManager::GetActiveScene().GetBuildIndex()));
}

void SaveNode::RestoreState(const Data::StateDictionary& state) const
{
    for (SaveableEntity* entity : ActiveEntities()) {
        const Data::UntypedValue* saved = state.Find(entity->Id());
        if (saved == nullptr) continue;
        try {
            entity->RestoreState(*saved);
        } catch (const std::exception& error) {
            ::Engine::Log::Error("SaveNode: the state of '" + entity->Id() + "' cannot be restored: " + error.what());
        }
    }
}

void SaveNode::Bind(::Engine::TypeBuilder<SaveNode>& type)
{
    type.Field("_key", &SaveNode::_key);
    type.Method("Save", &SaveNode::Save);
    type.Method("Load", &SaveNode::Load);
}

Data::UntypedValue SaveableTransform::CaptureState()
{
    LastData = Data::TransformData(GetTransform());
    return Data::ToState(LastData);
}

void SaveableTransform::RestoreState(const Data::UntypedValue& state)
{
    LastData = Data::FromState<Data::TransformData>(state);
    SetState(LastData);
}

void SaveableTransform::SetState(const Data::TransformData& data)
{
    data.ApplyTo(GetTransform());
}

Data::UntypedValue PathSaver::CaptureState()
{
    return Data::ToState(_savedStates);
}

void PathSaver::RestoreState(const Data::UntypedValue& state)
{
    // FromState throws before the assignment, so a failed restore keeps the old path. On success
    // _lastData takes the final sample, and OnLateFrame then measures from the restored pose
    // instead of sampling the jump.
    _savedStates = Data::FromState<std::vector<Data::TransformData>>(state);
    if (_savedStates.empty()) return;
    _lastData = _savedStates.back();
    _lastData.ApplyTo(GetTransform());
}

void PathSaver::CaptureIntermediateState()
{
    _lastData = Data::TransformData(GetTransform());
    _savedStates.push_back(_lastData);
}

void PathSaver::OnFirstFrame()
{
    _savedStates.clear();
    CaptureIntermediateState();
}

void PathSaver::OnLateFrame()
{
    // Measured from the last sample, not the last frame, so slow movement adds up: with
    // _minDistance 1.0 and steps of 0.4 in a straight line, the distances are 0.4, 0.8 and 1.2,
    // and the third frame is sampled. Rotation or scaling alone adds no sample.
    if (::Engine::Vec3::Distance(GetTransform().GetLocalPosition(), _lastData.LocalPosition) > _minDistance)
        CaptureIntermediateState();
}

void PathSaver::Bind(::Engine::TypeBuilder<PathSaver>& type)
{
    type.Field("_minDistance", &PathSaver::_minDistance);
}

std::vector<::Engine::Transform*> TransformRecorder::GetDirectChildrenOfTransform(const ::Engine::Transform& parent)
{
    return parent.GetChildren();
}

// Depth first, one node per transform. A child is identified by its place in the list alone, so
// reordering siblings after recording gives their values to other transforms.
Data::TransformNode TransformRecorder::RecordTransformsRecursively(const ::Engine::Transform& parent)
{
    Data::TransformNode node;
    node.NodeTransformData = Data::TransformData(parent);
    for (::Engine::Transform* child : GetDirectChildrenOfTransform(parent))
        node.ChildrenTransformsData.push_back(RecordTransformsRecursively(*child));
    return node;
}

namespace {
// The first mismatch between a recording and the hierarchy, as a message; empty when they match.
std::string Mismatch(const ::Engine::Transform& parent, const Data::TransformNode& node)
{
    // Recording fewer children than are present is accepted if there is at least one: 2 recorded
    // against 3 present passes, while 0 against 3 or 3 against 2 is reported. This also keeps the
    // index in the loop below within the transform's children.
    const size_t recorded = node.ChildrenTransformsData.size();
    const size_t present = parent.GetChildren().size();
    if (recorded > present || (recorded == 0 && present > 0))
        return "'" + parent.GetName() + "' has " + std::to_string(present) + " children, the recording " +
               std::to_string(recorded);
    for (size_t i = 0; i < recorded; ++i) {
        std::string inner = Mismatch(*parent.GetChildren()[i], node.ChildrenTransformsData[i]);
        if (!inner.empty()) return inner;
    }
    return {};
}
} // namespace

void TransformRecorder::LoadTransformsRecursively(::Engine::Transform& parent, const Data::TransformNode& node)
{
    // Does no matching of its own, so the loop stops at the shorter list when this is called
    // without the check in LoadTransforms.
    if (parent.GetChildCount() > 0) {
        const std::vector<::Engine::Transform*> children = GetDirectChildrenOfTransform(parent);
        for (size_t i = 0; i < node.ChildrenTransformsData.size() && i < children.size(); ++i)
            LoadTransformsRecursively(*children[i], node.ChildrenTransformsData[i]);
    }
    node.NodeTransformData.ApplyTo(parent);
}

void TransformRecorder::RecordTransforms()
{
    if (Data::TransformDataContainer* container = _container.Get())
        container->ParentNode = RecordTransformsRecursively(GetTransform());
}

void TransformRecorder::LoadTransforms()
{
    Data::TransformDataContainer* container = _container.Get();
    if (container == nullptr) return;
    // The comparison walks the tree before the first write; checking during the load would leave a
    // hierarchy half applied when a deeper level differs.
    const std::string mismatch = Mismatch(GetTransform(), container->ParentNode);
    if (!mismatch.empty())
        throw std::runtime_error("TransformRecorder: the hierarchy does not match the recording in '" +
                                 container->GetName() + "': " + mismatch + ".");
    LoadTransformsRecursively(GetTransform(), container->ParentNode);
}

void TransformRecorder::Bind(::Engine::TypeBuilder<TransformRecorder>& type)
{
    type.Field("_container", &TransformRecorder::_container);
    type.Method("RecordTransforms", &TransformRecorder::RecordTransforms);
    type.Method("LoadTransforms", &TransformRecorder::LoadTransforms);
}

} // namespace Keelhart::Modules::Saving::Runtime::Mono
