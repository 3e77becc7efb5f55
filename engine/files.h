// files.h: the file operations saves need, with errors returned as text instead of thrown.
//
// - WriteAtomic never destroys the previous file before the new bytes are safe: it writes a hidden
//   temporary beside the target (".<name>.tmp"), flushes it to disk and renames it over the target.
//   A crash at any moment leaves either the old file or the new one.
// - Names starting with a dot are the files' own temporaries: ListFiles skips them and ResolveInside
//   refuses them.
// - Paths are used as given; folders come from Application::DataPath / PersistentDataPath.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Files {

/// Whether `file` exists and is a regular file.
bool IsFile(const std::filesystem::path& file);
/// Reads the whole file into `bytes`; false with `error` when it is missing or unreadable.
bool ReadAll(const std::filesystem::path& file, std::string& bytes, std::string& error);
/// Replaces `file` with `bytes` atomically (see above). Its folder must exist.
bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes, std::string& error);
/// Deletes `file`; a missing file is no error.
bool Delete(const std::filesystem::path& file, std::string& error);
/// Creates `folder` and its parents when missing.
bool CreateFolders(const std::filesystem::path& folder, std::string& error);
/// The regular files directly in `folder` (full paths, sorted, dot-files skipped); false when the
/// folder does not exist or cannot be read.
bool ListFiles(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files, std::string& error);

/// Resolves `name` to a file directly inside `folder`. A plain file name is joined to the folder; an
/// absolute path is accepted when it names a file directly inside the folder. Refused, with `error`
/// set: empty names, "." and "..", names with a separator or NUL, names starting with a dot, and
/// absolute paths elsewhere.
bool ResolveInside(const std::filesystem::path& folder, std::string_view name, std::filesystem::path& file,
                   std::string& error);

} // namespace Engine::Files
