/*
 * Loads JSON assets for one world and remembers them by normalised path. A load tries the cache,
 * then looks for the file in the roots, then compares the stamp of an earlier failure, and only
 * then does Read parse the file and create the object its "$type" names. The world owns the
 * objects; the cache and the object-to-path map only refer to them, and a dead cache entry is
 * dropped by the next load of its path. The static calls at the end forward to the current world's
 * system.
 */
#include "engine/resources/resources.h"

#include "engine/application.h"
#include "engine/log.h"
#include "engine/serialization/serializer.h"
#include "engine/types/type_registry.h"
#include "engine/world.h"

#include <algorithm>
#include <system_error>

namespace Engine {

void DataAsset::ReadData(const Json& data, ReadContext& context)
{
    Serializer::ReadInto(*this, data, context);
}

AssetResolver* DefaultAssetResolver()
{
    World* world = World::CurrentOrNull();
    return world ? &ResourceSystem::Of(*world) : nullptr;
}

ResourceSystem::ResourceSystem(World& owner) : world(owner) {}

ResourceSystem& ResourceSystem::Of(World& world)
{
    if (auto* system = world.GetSystem<ResourceSystem>()) return *system;
    return world.AddSystem(std::make_unique<ResourceSystem>(world));
}

std::vector<std::filesystem::path> ResourceSystem::Roots() const
{
    std::vector<std::filesystem::path> roots = extraRoots;
    roots.push_back(Application::DataPath() / "Resources");
    return roots;
}

void ResourceSystem::AddRoot(std::filesystem::path folder)
{
    // At the front, so the folder added last is searched first. With A added and then B, the order
    // is B, A, Resources, and a file in B hides those of the same path in the others.
    extraRoots.insert(extraRoots.begin(), std::move(folder));
}

std::filesystem::path ResourceSystem::FileOf(const std::string& normalPath) const
{
    // An empty key stands for a refused path; without this test the search would be for a file
    // named ".json" in the roots.
    if (normalPath.empty()) return {};
    std::error_code error;
    for (const auto& root : Roots()) {
        std::filesystem::path file = root / (normalPath + ".json");
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

bool ResourceSystem::Exists(const std::string& path) const
{
    return !FileOf(NormalizeResourcePath(path)).empty();
}

Object* ResourceSystem::Load(const std::string& requested)
{
    std::string path = NormalizeResourcePath(requested);
    if (auto it = cache.find(path); it != cache.end()) {
        // The reference is empty once the object is destroyed; the entry then goes and the file is
        // read anew.
        if (Object* cached = it->second.Get()) return cached;
        cache.erase(it);
    }
    std::filesystem::path file = FileOf(path);
    if (file.empty()) return nullptr;

    // A file that failed is read and reported again only once it has changed.
    FileStamp stamp = FileStamp::Of(file);
    if (auto it = failed.find(path); it != failed.end()) {
        if (it->second == stamp) return nullptr;
        failed.erase(it);
    }
    ++loadCount;
    Object* asset = Read(path, file);
    // The stamp was taken before the read, so a file saved while it was being read no longer
    // matches and gets another try.
    if (asset == nullptr) failed[path] = std::move(stamp);
    return asset;
}

Object* ResourceSystem::Read(const std::string& path, const std::filesystem::path& file)
{
    std::optional<Json> data = Serializer::ParseFile(file);
    if (!data) return nullptr;

    ReadContext context(file.string());
    auto typeName = data->is_object() ? data->find("$type") : data->end();
    if (!data->is_object() || typeName == data->end() || !typeName->is_string()) {
        context.Error("an asset needs a \"$type\"");
        return nullptr;
    }
    const TypeInfo* type = context.registry.FindByName(typeName->get<std::string>());
    const TypeInfo* assetType = context.registry.Find<DataAsset>();
    if (type == nullptr || !type->IsA(*assetType)) {
        context.Error("'" + typeName->get<std::string>() + "' is no registered asset class");
        return nullptr;
    }
    std::unique_ptr<Object> object = type->CreateObject();
    auto* asset = dynamic_cast<DataAsset*>(object.get());
    if (asset == nullptr) {
        context.Error(type->GetFullName() + " can't be created");
        return nullptr;
    }
    asset->SetName(std::filesystem::path(path).filename().string());
    world.AdoptAsset(std::move(object));
    // Cached before its fields are read, so assets that refer to each other resolve.
    cache[path] = Ref<Object>(asset);
    paths[asset] = path;
    // Nothing is checked after this: once created, an asset is returned and stays cached, whatever
    // its fields reported.
    asset->ReadData(*data, context);
    return asset;
}

std::vector<Object*> ResourceSystem::LoadAll(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& root : Roots()) {
        std::filesystem::path directory = root / folder;
        if (!std::filesystem::is_directory(directory, error)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(directory, error))
            if (entry.is_regular_file(error) && entry.path().extension() == ".json")
                names.push_back(entry.path().stem().string());
    }
    // Two roots may hold the same name. It is kept once, and Load then takes the file of the first
    // root that has it.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<Object*> result;
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    // A folder without a key is refused, except the empty string, which means the top of the
    // roots.
    if (NormalizeResourcePath(folder).empty() && !folder.empty()) return result;
    for (const std::string& name : names)
        if (Object* asset = Load(prefix + name)) result.push_back(asset);
    return result;
}

std::string ResourceSystem::GetAssetPath(const Object& asset) const
{
    // Entries are not removed when an asset dies, so the address alone proves nothing: the cache
    // must still hold this very object under that path. After a reload the cache has the new
    // object, and the old one gets an empty path.
    auto it = paths.find(&asset);
    if (it == paths.end()) return {};
    auto cached = cache.find(it->second);
    return cached != cache.end() && cached->second.Get() == &asset ? it->second : std::string();
}

Object* Resources::Load(const std::string& path)
{
    return ResourceSystem::Of(World::Current()).Load(path);
}
std::vector<Object*> Resources::LoadAll(const std::string& folder)
{
    return ResourceSystem::Of(World::Current()).LoadAll(folder);
}
bool Resources::Exists(const std::string& path)
{
    return ResourceSystem::Of(World::Current()).Exists(path);
}
std::string Resources::GetPath(const Object& asset)
{
    return ResourceSystem::Of(World::Current()).GetAssetPath(asset);
}
void Resources::AddRoot(std::filesystem::path folder)
{
    ResourceSystem::Of(World::Current()).AddRoot(std::move(folder));
}
int Resources::GetLoadCount()
{
    return ResourceSystem::Of(World::Current()).GetLoadCount();
}

} // namespace Engine
