#include "app/runner.h"

#include <gtest/gtest.h>

using Tidewall::ParseRunnerOptions;

TEST(RunnerOptionsTest, ParsesTheCommandLine)
{
    std::string error;
    auto options = ParseRunnerOptions({"--headless", "--frames", "5", "--seconds", "2.5", "--data-dir", "/tmp/x",
                                       "--scene", "Game"},
                                      error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 5);
    EXPECT_DOUBLE_EQ(*options->seconds, 2.5);
    EXPECT_EQ(options->dataDir, "/tmp/x");
    EXPECT_EQ(options->scene, "Game");

    auto bare = ParseRunnerOptions({}, error);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->headless);
    EXPECT_FALSE(bare->frames);
}

TEST(RunnerOptionsTest, RejectsBadInputWithAMessage)
{
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    Case cases[] = {
        {{"--frames"}, "--frames needs a frame count"},
        {{"--frames", "five"}, "'five'"},
        {{"--frames", "-1"}, "'-1'"},
        {{"--seconds", "1,5"}, "'1,5'"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--fly"}, "unknown option '--fly'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseRunnerOptions(c.args, error)) << c.args.front();
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
