/*
 * Checks which addresses count as web addresses and what OpenAddress does with them, using a
 * launcher that records instead of opening anything. ScopedAddressLauncher installs its callback
 * for its own lifetime. OpenAddress passes an accepted address to the innermost launcher and
 * returns its result, while a refused address does not get there and leaves one warning in the
 * log.
 */
#include "engine/log.h"
#include "engine/platform/open_address.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine::Platform;

TEST(OpenAddressTest, OnlyWebAddressesReachTheLauncherAsTheyWereGiven)
{
    std::vector<std::string> opened;
    ScopedAddressLauncher launcher([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    struct Case {
        const char* address;
        bool opens;
    };
    // The refused rows cover other or missing schemes, a missing host (a port or user name alone
    // is not enough), and spaces or control characters.
    const Case cases[] = {
        {"https://example.org/terms", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/a?b=c&d=e#f", true},
        {"https://user@example.org:8080/x", true},
        {"https://[::1]:8080/", true},
        {"", false},
        {"example.org/terms", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"https://user@/x", false},
        {"-https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/;rm -rf ~", false},
        {"https://example.org/\n", false},
        {"https://example.org/$(reboot)\t", false},
        {"https://example.org/\x7f", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        opened.clear();
        // A fresh capture per row, so the entry counts below belong to this address alone.
        Engine::LogCapture log;
        EXPECT_EQ(IsWebAddress(c.address), c.opens);
        EXPECT_EQ(OpenAddress(c.address), c.opens);
        if (c.opens) {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0], c.address);
            EXPECT_TRUE(log.entries.empty());
        } else {
            EXPECT_TRUE(opened.empty());
            ASSERT_EQ(log.entries.size(), 1u);
            EXPECT_EQ(log.entries[0].level, Engine::LogLevel::Warning);
        }
    }
}

TEST(OpenAddressTest, ALauncherFailureIsReportedAndTheScopeRestoresTheOneBefore)
{
    std::vector<std::string> outer;
    ScopedAddressLauncher first([&](const std::string& address) {
        outer.push_back(address);
        return true;
    });
    {
        // While it lives, this launcher takes the place of the outer one, which is why outer ends
        // up holding the second address alone.
        ScopedAddressLauncher failing([](const std::string&) { return false; });
        EXPECT_FALSE(OpenAddress("https://example.org"));
    }
    EXPECT_TRUE(OpenAddress("https://example.org/after"));
    EXPECT_EQ(outer, std::vector<std::string>{"https://example.org/after"});
}
