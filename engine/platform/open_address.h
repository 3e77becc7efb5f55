// open_address.h: opens a web address in the system's browser.
//
//   Engine::Platform::OpenAddress("https://example.org/terms");   // false when refused
// - Only absolute http:// and https:// addresses with a host are opened; anything else (file:,
//   javascript:, a bare path, text with spaces or control characters) is refused with a warning.
// - The address goes to the browser as one argument, never through a shell (SDL's URL opener:
//   xdg-open on Linux, exec'd directly).
// - Headless runs open nothing: the address is logged as an information line instead.
// - Tests replace the launcher with a ScopedAddressLauncher to see what would be opened.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Platform {

/// True for an absolute http or https address with a host and no white space or control characters.
bool IsWebAddress(std::string_view address);

/// Opens `address` when it is a web address; false when it is refused or the launcher fails.
bool OpenAddress(const std::string& address);

/// Replaces the launcher OpenAddress hands checked addresses to while it lives.
class ScopedAddressLauncher {
public:
    using Launcher = std::function<bool(const std::string& address)>;
    explicit ScopedAddressLauncher(Launcher launcher);
    ~ScopedAddressLauncher();
    ScopedAddressLauncher(const ScopedAddressLauncher&) = delete;
    ScopedAddressLauncher& operator=(const ScopedAddressLauncher&) = delete;

private:
    Launcher previous;
};

} // namespace Engine::Platform
