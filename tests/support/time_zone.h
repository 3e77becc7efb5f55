// time_zone.h: sets the process's time zone (a POSIX TZ text such as "TST-3", UTC+3) for one test.
//
//   FixedTimeZone zone("TST-3");
// The previous TZ comes back when the guard goes out of scope.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class FixedTimeZone {
public:
    explicit FixedTimeZone(const char* tz)
    {
        if (const char* old = std::getenv("TZ")) previous = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~FixedTimeZone()
    {
        if (previous)
            ::setenv("TZ", previous->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    FixedTimeZone(const FixedTimeZone&) = delete;
    FixedTimeZone& operator=(const FixedTimeZone&) = delete;

private:
    std::optional<std::string> previous;
};
