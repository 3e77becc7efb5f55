// resource_test.h: a fixture with a temporary resource folder searched before the real assets.
#pragma once

#include "engine/resources/resources.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "support/engine_test.h"

class ResourceTest : public EngineTest {
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("tidewall-res-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root);
        Engine::Resources::AddRoot(root);
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    /// Writes `text` as the asset at `path` (no extension).
    void WriteAsset(const std::string& path, const std::string& text)
    {
        std::filesystem::path file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// An object description nested `levels` deep: {"name": "level", "children": [...]} down to "leaf".
    static std::string DeepTree(int levels)
    {
        std::string text;
        for (int level = 0; level < levels; ++level)
            text += R"({"name": "level", "children": [)";
        text += R"({"name": "leaf"})";
        for (int level = 0; level < levels; ++level)
            text += "]}";
        return text;
    }

    std::filesystem::path root;
};
