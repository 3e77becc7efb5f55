// file_save_service.h: saves as one file per key in the save folder, through a stream serializer.
//
// - The save folder is `_folderName` ("Saves") under the base chosen by `_saveGameFolder`. The
//   install folder is read-only where the game runs, so both bases resolve to the persistent data
//   folder (Application::PersistentDataPath).
// - A key is a file name inside the save folder, or an absolute path of a file directly inside it
//   (as GetAllKeys lists them). Any other key (separators, "..", a leading dot, a path elsewhere) is
//   refused with an error in the log; nothing is read or written outside the folder.
// - Writes are atomic (Engine::Files::WriteAtomic): the previous value stays until the new one is
//   on disk.
// - The serializer is SaveConfig's, read at every use, unless one is given to the constructor.
// - Failures are logged with the key and reported as false, the default, or an empty list.
#pragma once

#include "core/serialization/serializer.h"
#include "engine/types/enum_table.h"
#include "services/save/save_service.h"

#include <filesystem>
#include <memory>

namespace Keelhart::Modules::Saving::Runtime::Data {

ENG_ENUM(SaveGamePath, int, PersistentDataPath = 0, DataPath = 1)

} // namespace Keelhart::Modules::Saving::Runtime::Data

namespace Keelhart::Modules::Saving::Runtime::Services {

/// The file back end's settings as a plain record.
struct FileSavingConfiguration {
    std::string FolderName = "Saves";
    std::string FileFormat = "sav";
    Data::SaveGamePath SaveGameFolder = Data::SaveGamePath::DataPath;
};

class FileSaveService final : public Interfaces::IRawSaveService {
public:
    FileSaveService() = default;
    explicit FileSaveService(std::shared_ptr<Utils::Serialization::Serializers::ISerializer> ownSerializer)
        : serializer(std::move(ownSerializer))
    {
    }

    std::string _folderName = "Saves";
    /// Kept with the settings; file names are the keys as given, without it.
    std::string _fileFormat = "sav";
    Data::SaveGamePath _saveGameFolder = Data::SaveGamePath::DataPath;

    /// The folder the files live in.
    std::filesystem::path GetSaveFolder() const;

    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    /// Deletes every file GetAllKeys lists.
    void DeleteAll() override;
    /// The full paths of the files directly in the save folder, sorted.
    std::vector<std::string> GetAllKeys() override;

    UntypedValue LoadRaw(std::string_view key) override;
    bool SaveRaw(std::string_view key, const UntypedValue& value) override;

    bool SaveValue(std::string_view key, const UntypedValue& value) override;
    std::optional<Json> LoadValue(std::string_view key, std::string_view typeName) override;
    /// A refused folder name, or no serializer.
    std::string GetUnusableReason() override;

private:
    /// The serializer to use, or null (logged with the key) when SaveConfig has none.
    Utils::Serialization::Serializers::ISerializer* FindSerializer(std::string_view key, std::string_view what) const;
    /// The file of `key`, or nothing (logged) when the key is refused.
    std::optional<std::filesystem::path> Resolve(std::string_view key, std::string_view what) const;
    std::optional<UntypedValue> Read(std::string_view key, std::string_view typeName, bool missingIsError);

    std::shared_ptr<Utils::Serialization::Serializers::ISerializer> serializer;
};

} // namespace Keelhart::Modules::Saving::Runtime::Services
