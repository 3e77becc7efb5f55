// resources.h: assets loaded by path from assets/Resources/.
//
//   auto* config = Resources::Load<WaveConfig>("Configs/WaveConfig");  // assets/Resources/Configs/WaveConfig.json
//
// - A JSON asset is {"$type": "<class>", fields...}; the class must be a registered DataAsset.
// - Loads are lazy and cached per world by the normalised path ("Configs/P", "./Configs/P" and
//   "Configs//P" are one asset): two loads give the same object while it lives. Once the asset is
//   destroyed the next load reads the file again and gives a new object.
// - A missing file is absent (null) and is not cached, so a file added later is found. A malformed
//   file is an error naming the file, line and column, and reads as absent; the game goes on. It is
//   read and reported once: later loads give null quietly until the file changes.
// - Roots are searched in order: folders added with AddRoot first, then the data path's Resources/.
// Sections: Resources, ResourceSystem
#pragma once

#include "engine/engine_system.h"
#include "engine/resources/data_asset.h"
#include "engine/resources/resource_path.h"
#include "engine/serialization/serial_context.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class World;

class Resources {
public:
    /// The asset at `path` (no extension), or null.
    static Object* Load(const std::string& path);
    /// The asset at `path` when it is a T; null when missing or of another class.
    template <class T> static T* Load(const std::string& path) { return dynamic_cast<T*>(Load(path)); }
    /// Every asset directly in `folder`, in file-name order.
    static std::vector<Object*> LoadAll(const std::string& folder);
    template <class T> static std::vector<T*> LoadAll(const std::string& folder)
    {
        std::vector<T*> result;
        for (Object* asset : LoadAll(folder))
            if (T* typed = dynamic_cast<T*>(asset)) result.push_back(typed);
        return result;
    }
    /// Whether a file exists for `path` (nothing is loaded).
    static bool Exists(const std::string& path);
    /// The path an asset was loaded from; empty for anything else.
    static std::string GetPath(const Object& asset);
    /// Searches `folder` before the folders already known (tests add temporary ones).
    static void AddRoot(std::filesystem::path folder);
    /// Files read by this world's resources so far.
    static int GetLoadCount();
};

/// The per-world cache behind Resources; installed into the current world on first use.
class ResourceSystem final : public EngineSystem, public AssetResolver {
public:
    explicit ResourceSystem(World& world);

    /// The system of `world`, installed on first use.
    static ResourceSystem& Of(World& world);

    Object* Load(const std::string& path);
    std::vector<Object*> LoadAll(const std::string& folder);
    bool Exists(const std::string& path) const;
    void AddRoot(std::filesystem::path folder);
    int GetLoadCount() const { return loadCount; }

    std::string GetAssetPath(const Object& asset) const override;
    Object* LoadAsset(const std::string& path) override { return Load(path); }

private:
    std::filesystem::path FileOf(const std::string& normalPath) const;
    std::vector<std::filesystem::path> Roots() const;
    Object* Read(const std::string& path, const std::filesystem::path& file);

    World& world;
    std::vector<std::filesystem::path> extraRoots;
    std::unordered_map<std::string, Ref<Object>> cache;
    std::unordered_map<std::string, FileStamp> failed; // malformed files, until they change
    std::unordered_map<const Object*, std::string> paths;
    int loadCount = 0;
};

} // namespace Engine
