/*
 * Wraps POSIX calls and std::filesystem so that file errors come back as false with a readable
 * message; IsFile alone gives no reason. WriteAtomic depends on its order: fill the temporary
 * through WriteFully, sync and close it, rename it over the target, then sync the folder.
 * ResolveInside checks a caller's name and builds the path; the other functions take paths
 * unchecked.
 */
#include "engine/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace Engine::Files {
namespace {

// `code` is an errno value, so callers build the message before cleanup: close and unlink may
// overwrite errno.
std::string Describe(const std::filesystem::path& file, std::string_view what, int code)
{
    return "could not " + std::string(what) + " " + file.string() + ": " + std::strerror(code);
}

bool WriteFully(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may accept only part of the bytes: if 4 of 10 are taken, the view moves on by 4
        // and the next call offers the other 6.
        ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename is durable only once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder)
{
    int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

bool IsPlainName(std::string_view name)
{
    // The explicit length 3 keeps the NUL in the set, since a plain literal would end there. The
    // leading-dot test also refuses "." and "..".
    return !name.empty() && name.front() != '.' && name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

} // namespace

bool IsFile(const std::filesystem::path& file)
{
    std::error_code code;
    return std::filesystem::is_regular_file(file, code);
}

bool ReadAll(const std::filesystem::path& file, std::string& bytes, std::string& error)
{
    int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        error = Describe(file, "open", errno);
        return false;
    }
    // Cleared only after the open succeeds, so a failed open leaves the caller's bytes alone,
    // while a failed read leaves the part read so far.
    bytes.clear();
    char buffer[16384];
    while (true) {
        ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            error = Describe(file, "read", errno);
            ::close(descriptor);
            return false;
        }
        if (count == 0) break;
        bytes.append(buffer, static_cast<size_t>(count));
    }
    ::close(descriptor);
    return true;
}

bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes, std::string& error)
{
    std::filesystem::path folder = file.parent_path();
    std::filesystem::path temporary = folder / ("." + file.filename().string() + ".tmp");
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = Describe(temporary, "create", errno);
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    if (!WriteFully(descriptor, bytes) || ::fsync(descriptor) != 0) {
        error = Describe(temporary, "write", errno);
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::close(descriptor) != 0) {
        error = Describe(temporary, "write", errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = Describe(file, "replace", errno);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool Delete(const std::filesystem::path& file, std::string& error)
{
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return true;
    error = Describe(file, "delete", errno);
    return false;
}

bool CreateFolders(const std::filesystem::path& folder, std::string& error)
{
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    // is_directory runs only when `code` is clear, so a creation error survives for the message. A
    // path that turns out not to be a folder is reported without a reason.
    if (code || !std::filesystem::is_directory(folder, code)) {
        error = "could not create the folder " + folder.string() + (code ? ": " + code.message() : "");
        return false;
    }
    return true;
}

bool ListFiles(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files, std::string& error)
{
    files.clear();
    std::error_code code;
    std::filesystem::directory_iterator it(folder, code);
    if (code) {
        error = "could not list the folder " + folder.string() + ": " + code.message();
        return false;
    }
    // A failed increment sets `code` and makes the iterator equal to the end, so the loop stops
    // and the check below reports it. A code from is_regular_file is overwritten by the next
    // increment, so such an entry is merely skipped.
    for (; it != std::filesystem::directory_iterator(); it.increment(code)) {
        std::string name = it->path().filename().string();
        if (!name.empty() && name.front() != '.' && it->is_regular_file(code)) files.push_back(it->path());
    }
    if (code) {
        error = "could not list the folder " + folder.string() + ": " + code.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    return true;
}

bool ResolveInside(const std::filesystem::path& folder, std::string_view name, std::filesystem::path& file,
                   std::string& error)
{
    std::filesystem::path given(name);
    if (given.is_absolute() && name.find('\0') == name.npos) {
        std::filesystem::path normal = given.lexically_normal();
        std::filesystem::path home = std::filesystem::absolute(folder).lexically_normal();
        // A trailing separator leaves an empty last part: "/data/saves/" becomes "/data/saves",
        // which can then equal the parent of "/data/saves/a.sav".
        if (!home.has_filename()) home = home.parent_path();
        std::string fileName = normal.filename().string();
        // Tested on the path as given, because normalising removes "..": "/data/saves/x/../a.sav"
        // would otherwise pass as a file inside the folder.
        bool climbs = std::any_of(given.begin(), given.end(), [](const auto& part) { return part == ".."; });
        if (!climbs && normal.parent_path() == home && IsPlainName(fileName)) {
            file = normal;
            return true;
        }
        error = "'" + std::string(name) + "' is not a file directly inside " + folder.string();
        return false;
    }
    if (!IsPlainName(name)) {
        error = "'" + std::string(name) + "' is not a plain file name (no separators, no leading dot, not empty)";
        return false;
    }
    file = folder / given;
    return true;
}

} // namespace Engine::Files
