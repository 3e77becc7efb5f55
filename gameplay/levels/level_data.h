// level_data.h: level assets and the extensions they apply when a level is built.
//
//   {"$type": "Keelhart.Core.Runtime.Levels.Data.TemplateLevelData",
//    "Template": {"$asset": "Levels/TankLevel"},
//    "AdditionsData": [{"ExtensionData": {"$type": "Keelhart.Core.Runtime.Levels.Data.Additional.FogLevelExtension",
//                                         "_enable": true, "_color": [0.6, 0.7, 0.8, 1], ...}}]}
//
// - A generator applies a level's extensions after building it and clears the previous level's
//   extensions first (level_generator.h). Extension records belong to their asset, so a background
//   instance lives in the record of the level that made it.
// - SceneLevelData names a scene by build index; no generator of this game accepts it.
// Sections: ILevelExtensionData, the four extensions, AdditionData, LevelDataBase and its kinds
#pragma once

#include "engine/render/material.h"
#include "engine/resources/data_asset.h"
#include "engine/resources/template.h"
#include "engine/types/type_registry.h"
#include "services/visuals/visual_data.h"

#include <memory>
#include <vector>

namespace Keelhart::Core::Runtime::Levels::Data::Additional {

class ILevelExtensionData {
public:
    virtual ~ILevelExtensionData() = default;
    virtual void Apply() = 0;
    virtual void Clear() = 0;
};

/// Puts `_material` in place as the world's sky.
class SkyboxLevelExtension final : public ILevelExtensionData {
public:
    void Apply() override;
    void Clear() override {}
    static void Bind(::Engine::TypeBuilder<SkyboxLevelExtension>& type);

private:
    std::shared_ptr<::Engine::Material> _material;
};

/// Sets the world's fog: on or off, colour, start and end distance.
class FogLevelExtension final : public ILevelExtensionData {
public:
    void Apply() override;
    void Clear() override {}
    static void Bind(::Engine::TypeBuilder<FogLevelExtension>& type);

private:
    bool _enable = false;
    ::Engine::Color _color = ::Engine::Color::White();
    float _startDistance = 0.0f;
    float _endDistance = 0.0f;
};

/// Instantiates a background object; Clear destroys it.
class BackgroundLevelExtension final : public ILevelExtensionData {
public:
    void Apply() override;
    void Clear() override;
    ::Engine::SceneObject* GetInstance() const { return _instance.Get(); }
    static void Bind(::Engine::TypeBuilder<BackgroundLevelExtension>& type);

private:
    ::Engine::Ref<::Engine::Template> _template;
    ::Engine::Ref<::Engine::SceneObject> _instance; // runtime only
};

/// Selects `_targetVisual` as the current visual variant.
class VisualLevelExtension final : public ILevelExtensionData {
public:
    void Apply() override;
    void Clear() override {}
    static void Bind(::Engine::TypeBuilder<VisualLevelExtension>& type);

private:
    ::Engine::Ref<::Keelhart::Modules::Visual::Runtime::VisualData> _targetVisual;
};

} // namespace Keelhart::Core::Runtime::Levels::Data::Additional

namespace Keelhart::Core::Runtime::Levels::Data {

/// One entry of a level's extension list; the concrete extension is picked by "$type".
struct AdditionData {
    std::shared_ptr<Additional::ILevelExtensionData> ExtensionData;
    static void Bind(::Engine::TypeBuilder<AdditionData>& type);
};

class LevelDataBase : public ::Engine::DataAsset {
    ENG_OBJECT(LevelDataBase, ::Engine::DataAsset)
public:
    std::vector<AdditionData> AdditionsData;
    static void Bind(::Engine::TypeBuilder<LevelDataBase>& type);

protected:
    LevelDataBase() = default;
};

/// A level built by instantiating one template object (the game's levels).
class TemplateLevelData final : public LevelDataBase {
    ENG_OBJECT(TemplateLevelData, LevelDataBase)
public:
    ::Engine::Ref<::Engine::Template> Template;
    static void Bind(::Engine::TypeBuilder<TemplateLevelData>& type);
};

class SceneLevelData final : public LevelDataBase {
    ENG_OBJECT(SceneLevelData, LevelDataBase)
public:
    int BuildIndex = 0;
    static void Bind(::Engine::TypeBuilder<SceneLevelData>& type);
};

} // namespace Keelhart::Core::Runtime::Levels::Data
