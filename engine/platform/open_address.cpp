/*
 * Checks that text is a plain http or https address and passes it to a launcher. One shared
 * launcher slot decides where it goes: while empty, the system launcher is used, and a scoped
 * object can fill it for its lifetime.
 */
#include "engine/platform/open_address.h"

#include "engine/application.h"
#include "engine/log.h"

#include <SDL.h>

#include <cctype>
#include <utility>

namespace Engine::Platform {

namespace {

bool SystemLauncher(const std::string& address)
{
    // Headless counts as success. The test sits here, so a replacement launcher is still called in
    // headless runs.
    if (Application::IsHeadless()) {
        Log::Info("Headless: not opening " + address);
        return true;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

ScopedAddressLauncher::Launcher& CurrentLauncher()
{
    static ScopedAddressLauncher::Launcher launcher;
    return launcher;
}

// Only `text` is folded, so `prefix` must be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool IsWebAddress(std::string_view address)
{
    for (char c : address) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    // The host runs to the first '/', '?' or '#', after any user information, before any port.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // A bracketed IPv6 host contains colons itself, so it ends at ']' instead. "[]" leaves just
    // "[", which is refused below.
    size_t hostEnd = authority.starts_with('[') ? authority.find(']') : authority.find(':');
    std::string_view host = authority.substr(0, hostEnd);
    if (host == "[") return false;
    return !host.empty();
}

bool OpenAddress(const std::string& address)
{
    if (!IsWebAddress(address)) {
        Log::Warning("Not a web address, not opened: '" + address + "'");
        return false;
    }
    const auto& launcher = CurrentLauncher();
    return launcher ? launcher(address) : SystemLauncher(address);
}

ScopedAddressLauncher::ScopedAddressLauncher(Launcher launcher)
    : previous(std::exchange(CurrentLauncher(), std::move(launcher)))
{
}

ScopedAddressLauncher::~ScopedAddressLauncher()
{
    // Nested replacements must end in reverse order, or an outer launcher is put back too early.
    CurrentLauncher() = std::move(previous);
}

} // namespace Engine::Platform
