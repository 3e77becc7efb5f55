/*
 * Turns scene files into objects and makes them known to a world. Install registers the listed
 * names in list order, each with a function that calls Build when the scene is loaded, and then
 * sets a source that answers by name for the files of the folder. Build replaces the global render
 * settings before it creates the objects, so these are built with the scene's own settings in
 * place.
 */
#include "engine/resources/scene_data.h"

#include "engine/application.h"
#include "engine/log.h"
#include "engine/render/light.h"
#include "engine/serialization/object_tree.h"
#include "engine/serialization/serializer.h"
#include "engine/world.h"

#include <system_error>

namespace Engine {

bool SceneData::Build(const std::filesystem::path& file, Scene& scene)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    std::optional<Json> data = Serializer::ParseFile(file);
    // Only a missing file gives false. Broken content gives true, as the caller would otherwise
    // report the file as missing too.
    if (!data) return true;
    ReadContext context(file.string());
    auto objects = data->is_object() ? data->find("objects") : data->end();
    if (objects == data->end()) {
        context.WrongKind("{\"objects\": [...]}", *data);
        return true;
    }
    // The scene's sky, ambient light and fog; a scene without them gets the defaults.
    RenderSettings::Get() = {};
    if (auto settings = data->find("renderSettings"); settings != data->end()) {
        ReadContext::FieldScope renderScope(context, "renderSettings");
        Serializer::FromJson(*settings, RenderSettings::Get(), context);
    }
    ReadContext::FieldScope scope(context, "objects");
    if (!objects->is_array()) {
        context.WrongKind("a list", *objects);
        return true;
    }
    ObjectTree::Build(*objects, context, nullptr, &scene);
    return true;
}

void SceneData::Install(World& world, std::filesystem::path folder)
{
    if (folder.empty()) folder = Application::DataPath() / "Scenes";
    std::error_code error;
    std::filesystem::path list = folder / "SceneList.json";
    if (std::filesystem::is_regular_file(list, error)) {
        if (std::optional<Json> names = Serializer::ParseFile(list)) {
            if (!names->is_array()) Log::Error(list.string() + ": expects a list of scene names");
            // A list of the wrong kind becomes an empty array, so nothing is registered but the
            // scene source below is still set.
            for (const Json& name : names->is_array() ? *names : Json::array()) {
                if (!name.is_string()) {
                    Log::Error(list.string() + ": expects scene names, got " + std::string(DescribeJsonKind(name)));
                    continue;
                }
                std::filesystem::path file = folder / (name.get<std::string>() + ".json");
                // The path is captured by value because the function outlives this call.
                world.RegisterScene(name.get<std::string>(), [file](Scene& scene) {
                    if (!Build(file, scene)) Log::Error("The scene file " + file.string() + " is missing.");
                });
            }
        }
    }
    SceneSource source;
    source.has = [folder](const std::string& name) {
        std::error_code ignored;
        // Only files directly in the folder count: "Sub/Game" is refused even when such a file
        // exists.
        return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos &&
               std::filesystem::is_regular_file(folder / (name + ".json"), ignored);
    };
    source.build = [folder](const std::string& name, Scene& scene) { Build(folder / (name + ".json"), scene); };
    world.SetSceneSource(std::move(source));
}

} // namespace Engine
