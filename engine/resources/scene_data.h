// scene_data.h: scenes described by JSON files.
//
//   assets/Scenes/SceneList.json   ["Loading", "Game"]            build order (index = position)
//   assets/Scenes/<Name>.json      {"objects": [<object>, ...]}   the scene's root objects (object_tree.h)
//                                  "renderSettings": {...}        optional sky, ambient light and fog
//                                                                 (Engine.RenderSettings); defaults without
// Install registers the listed scenes with the world, in order, and installs a scene source for any
// other scene file of the folder. A malformed scene file is reported (file, line, column) and the
// scene loads empty.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class Scene;
class World;

class SceneData {
public:
    /// `folder` defaults to the data path's Scenes/.
    static void Install(World& world, std::filesystem::path folder = {});
    /// Builds the objects of a scene file into `scene` (the scene being loaded); false when no file.
    static bool Build(const std::filesystem::path& file, Scene& scene);
};

} // namespace Engine
