// saveable_entity.h: saving the state of scene objects through a save node.
//
//   Player (SaveableEntity "player", SaveableTransform, PathSaver)
//   SaveNode.Save()  ->  "SaveData.sav" = {"player": {<component full name>: <state>, ...},
//                                          "lastSceneBuildIndex": 2}
// - An entity captures every ISaveable component of its object under the component's full type
//   name (a later one of the same type replaces the earlier), and restores those it finds.
// - SaveNode keeps its own file back end (folder "Saves", SaveConfig's serializer). Save merges the
//   active entities of the loaded scenes into what is already saved; Load restores the active
//   entities whose id is saved. A state that cannot be restored is logged with the entity's id and
//   the others go on.
// - Every state is type-tagged (saved_state.h); restoring one of the wrong type throws
//   InvalidCastError.
// Sections: ISaveable, SaveableEntity, SaveNode
#pragma once

#include "engine/component.h"
#include "services/save/file_save_service.h"
#include "services/saving/saved_state.h"

#include <string>
#include <unordered_map>

namespace Keelhart::Modules::Saving::Runtime::Interfaces {

class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual Data::UntypedValue CaptureState() = 0;
    virtual void RestoreState(const Data::UntypedValue& state) = 0;
};

} // namespace Keelhart::Modules::Saving::Runtime::Interfaces

namespace Keelhart::Modules::Saving::Runtime::Mono {

class SaveableEntity final : public ::Engine::Behaviour {
    ENG_OBJECT(SaveableEntity, ::Engine::Behaviour)
public:
    const std::string& Id() const { return _id; }
    Data::UntypedValue CaptureState() const;
    /// Throws InvalidCastError unless `state` is a StateDictionary.
    void RestoreState(const Data::UntypedValue& state) const;
    bool IsUnique(const std::string& candidate);

    std::string _id;
    static inline std::unordered_map<std::string, ::Engine::Ref<SaveableEntity>> GlobalLookup;

    static void Bind(::Engine::TypeBuilder<SaveableEntity>& type);
};

class SaveNode final : public ::Engine::Behaviour {
    ENG_OBJECT(SaveNode, ::Engine::Behaviour)
public:
    static constexpr const char* SceneIndexKey = "lastSceneBuildIndex";

    void Save();
    void Load();
    void CaptureState(Data::StateDictionary& state) const;
    void RestoreState(const Data::StateDictionary& state) const;
    /// The file the node reads and writes: `_key` + "." + the back end's file format; empty when
    /// `_key` is empty.
    std::string FullKey() const;

    std::string _key = "SaveData";

    static void Bind(::Engine::TypeBuilder<SaveNode>& type);

private:
    /// Empty (and logged) when there is no usable key.
    std::string CheckedKey() const;
    Data::StateDictionary LoadDictionary(const std::string& key);

    Services::FileSaveService _backend;
};

} // namespace Keelhart::Modules::Saving::Runtime::Mono
