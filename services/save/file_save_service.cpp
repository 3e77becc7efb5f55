/*
 * Keeps each value in a file of its own, with a serializer translating between values and bytes.
 * Calls that take a key go through Resolve first, which turns it into a path or refuses it with a
 * log entry. Saving then encodes and writes, while both loads share Read, which reads and decodes.
 * No list of keys is kept: the folder's contents are the list.
 */
#include "services/save/file_save_service.h"

#include "engine/application.h"
#include "engine/files.h"
#include "engine/log.h"
#include "services/save/save_config.h"

namespace Keelhart::Modules::Saving::Runtime::Services {
namespace {

using Utils::Serialization::Json;
using Utils::Serialization::UntypedValue;

void Report(std::string_view what, std::string_view key, std::string_view reason)
{
    Engine::Log::Error("FileSaveService: could not " + std::string(what) + " '" + std::string(key) +
                       "': " + std::string(reason));
}

} // namespace

std::filesystem::path FileSaveService::GetSaveFolder() const
{
    // Both bases are the writable folder: the data folder is the read-only install.
    const std::filesystem::path& base = Engine::Application::PersistentDataPath();
    return base / _folderName;
}

// The pointer is borrowed: this object or SaveConfig owns the serializer, so callers use it at
// once and do not keep it.
Utils::Serialization::Serializers::ISerializer* FileSaveService::FindSerializer(std::string_view key,
                                                                                std::string_view what) const
{
    if (serializer) return serializer.get();
    // Instance() throws when the asset is missing; caught here, that becomes a failed save or load
    // instead of an exception in the caller.
    try {
        if (auto* configured = Configuration::SaveConfig::Instance()->Serializer.get()) return configured;
        Report(what, key, "SaveConfig has no Serializer");
    } catch (const std::exception& error) {
        Report(what, key, error.what());
    }
    return nullptr;
}

std::string FileSaveService::GetUnusableReason()
{
    std::filesystem::path folder;
    std::string error;
    // Makes the same folder check as Resolve, so a bad folder name shows at start and not first on
    // a save.
    if (!Engine::Files::ResolveInside(Engine::Application::PersistentDataPath(), _folderName, folder, error))
        return "the save folder '" + _folderName + "' is refused: " + error;
    // An own serializer skips SaveConfig altogether. An exception from Instance() is left to
    // SaveManager::Initialize, which catches it.
    if (!serializer && !Configuration::SaveConfig::Instance()->Serializer) return "SaveConfig has no Serializer";
    return {};
}

std::optional<std::filesystem::path> FileSaveService::Resolve(std::string_view key, std::string_view what) const
{
    std::filesystem::path folder, file;
    std::string error;
    // The order matters: the first call fills `folder`, which the second uses as the boundary for
    // the key.
    if (!Engine::Files::ResolveInside(Engine::Application::PersistentDataPath(), _folderName, folder, error) ||
        !Engine::Files::ResolveInside(folder, key, file, error)) {
        Report(what, key, "the key is refused: " + error);
        return std::nullopt;
    }
    return file;
}

bool FileSaveService::HasKey(std::string_view key)
{
    std::optional<std::filesystem::path> file = Resolve(key, "look up");
    return file && Engine::Files::IsFile(*file);
}

void FileSaveService::DeleteKey(std::string_view key)
{
    std::optional<std::filesystem::path> file = Resolve(key, "delete");
    std::string error;
    // A refused key was already logged by Resolve, so only a failed deletion is reported.
    if (file && !Engine::Files::Delete(*file, error)) Report("delete", key, error);
}

void FileSaveService::DeleteAll()
{
    // The list is complete before the first deletion, and a file that fails is logged without
    // stopping the rest.
    for (const std::string& key : GetAllKeys())
        DeleteKey(key);
}

std::vector<std::string> FileSaveService::GetAllKeys()
{
    std::vector<std::filesystem::path> files;
    std::string error;
    if (!Engine::Files::ListFiles(GetSaveFolder(), files, error)) {
        Engine::Log::Error("FileSaveService: " + error);
        return {};
    }
    std::vector<std::string> keys;
    keys.reserve(files.size());
    for (const std::filesystem::path& file : files)
        keys.push_back(file.string());
    return keys;
}

bool FileSaveService::SaveValue(std::string_view key, const UntypedValue& value)
{
    std::optional<std::filesystem::path> file = Resolve(key, "save");
    if (!file) return false;
    auto* chosen = FindSerializer(key, "save");
    if (chosen == nullptr) return false;
    std::string bytes;
    // Encoding finishes in memory before the disk is touched, so a value that cannot be encoded
    // leaves the earlier file as it was.
    try {
        bytes = chosen->Encode(value);
    } catch (const std::exception& error) {
        Report("save", key, error.what());
        return false;
    }
    std::string error;
    if (!Engine::Files::CreateFolders(file->parent_path(), error) || !Engine::Files::WriteAtomic(*file, bytes, error)) {
        Report("save", key, error);
        return false;
    }
    return true;
}

bool FileSaveService::SaveRaw(std::string_view key, const UntypedValue& value)
{
    return SaveValue(key, value);
}

std::optional<UntypedValue> FileSaveService::Read(std::string_view key, std::string_view typeName, bool missingIsError)
{
    std::optional<std::filesystem::path> file = Resolve(key, "load");
    if (!file) return std::nullopt;
    // LoadValue passes false, so a key never saved silently gives nothing; LoadRaw passes true and
    // lets ReadAll fail and be logged.
    if (!missingIsError && !Engine::Files::IsFile(*file)) return std::nullopt;
    std::string bytes, error;
    if (!Engine::Files::ReadAll(*file, bytes, error)) {
        Report("load", key, error);
        return std::nullopt;
    }
    auto* chosen = FindSerializer(key, "load");
    if (chosen == nullptr) return std::nullopt;
    try {
        return chosen->Decode(bytes, typeName);
    } catch (const std::exception& caught) {
        ReportUnreadable(key, file->generic_string() + ": " + caught.what());
        return std::nullopt;
    }
}

std::optional<Json> FileSaveService::LoadValue(std::string_view key, std::string_view typeName)
{
    std::optional<UntypedValue> value = Read(key, typeName, false);
    return value ? std::optional<Json>(std::move(value->value)) : std::nullopt;
}

UntypedValue FileSaveService::LoadRaw(std::string_view key)
{
    std::optional<UntypedValue> value = Read(key, {}, true);
    // Any failure in Read becomes an empty text here, so callers cannot tell it from a stored
    // empty text.
    return value ? std::move(*value) : UntypedValue{"string", std::string()};
}

} // namespace Keelhart::Modules::Saving::Runtime::Services
