// german_locale.h: switches the process to the de_DE.UTF-8 locale (decimal comma) for one test.
//
//   GermanLocale german;
//   if (!german.IsActive()) GTEST_SKIP() << GermanLocale::MissingMessage;
// The previous locale comes back when the guard goes out of scope.
#pragma once

#include <clocale>
#include <cstdio>
#include <locale>
#include <stdexcept>
#include <string>

class GermanLocale {
public:
    static constexpr const char* MissingMessage = "the de_DE.UTF-8 locale is not installed";

    GermanLocale()
    {
        try {
            previous = std::locale::global(std::locale("de_DE.UTF-8"));
        } catch (const std::runtime_error&) {
            return;
        }
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        // Only count the switch when C formatting really writes a decimal comma now.
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        active = std::string(probe) == "1,5";
        if (!active) Restore();
    }
    ~GermanLocale() { Restore(); }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    bool IsActive() const { return active; }

private:
    void Restore()
    {
        std::setlocale(LC_ALL, "C");
        std::locale::global(previous);
        active = false;
    }

    std::locale previous;
    bool active = false;
};
