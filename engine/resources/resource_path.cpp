/*
 * Reduces resource paths to one relative spelling, with an empty string as refusal, and captures a
 * file's write time and size without throwing.
 */
#include "engine/resources/resource_path.h"

namespace Engine {

std::string NormalizeResourcePath(const std::string& path)
{
    std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) return {};
    // Checked before normalising, which would fold "a/../b" into "b" and hide the step up.
    for (const auto& part : relative)
        if (part == "..") return {};
    std::string normal = relative.lexically_normal().generic_string();
    if (normal.empty() || normal == "." || normal.back() == '/') return {};
    return normal;
}

FileStamp FileStamp::Of(const std::filesystem::path& file)
{
    std::error_code error;
    FileStamp stamp{file, std::filesystem::last_write_time(file, error), 0};
    stamp.size = std::filesystem::file_size(file, error);
    // On failure file_size returns the largest value of its type, so the size is put back to 0.
    if (error) stamp.size = 0;
    return stamp;
}

} // namespace Engine
