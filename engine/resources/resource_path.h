// resource_path.h: the path and change rules shared by every loader of assets/Resources/ files
// (Resources, animation clips, animator controllers).
//
// - NormalizeResourcePath: "Configs/P", "./Configs/P" and "Configs//P" are one key, "Configs/P".
//   A path that could leave the roots (absolute, or with "..") has no key: it is empty.
// - FileStamp: what identifies one version of a file (path, write time, size). A loader that
//   failed on a file keeps its stamp and reads the file again only once the stamp changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

/// The cache key of a resource path: "./A//B" gives "A/B"; empty for paths that leave the roots.
std::string NormalizeResourcePath(const std::string& path);

struct FileStamp {
    std::filesystem::path file;
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;

    /// The stamp of `file` as it is now (a file that cannot be read gets an empty time and size).
    static FileStamp Of(const std::filesystem::path& file);
    bool operator==(const FileStamp&) const = default;
};

} // namespace Engine
