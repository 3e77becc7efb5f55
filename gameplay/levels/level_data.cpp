/*
 * Carries out the effects a level asset can have on the world and registers the fields that its
 * JSON fills in. The level generator calls Apply on each extension after building a level and
 * Clear before the next level's extensions are applied. Only the background has something to undo;
 * sky, fog and visual selection are shared settings that stay until something overwrites them.
 */
#include "gameplay/levels/level_data.h"

#include "engine/log.h"
#include "engine/render/light.h"
#include "engine/world.h"
#include "gameplay/levels/level_generator.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/levels_config.h"
#include "services/analytics/variable_tracker.h"
#include "services/save/save_manager.h"
#include "services/visuals/visual_manager.h"

#include <stdexcept>

namespace Keelhart::Core::Runtime::Levels::Data::Additional {

void SkyboxLevelExtension::Apply()
{
    ::Engine::RenderSettings::SetSkybox(_material);
}

// The registered names are the keys used in the level assets, so renaming one means changing the
// assets too.
void SkyboxLevelExtension::Bind(::Engine::TypeBuilder<SkyboxLevelExtension>& type)
{
    type.Field("_material", &SkyboxLevelExtension::_material);
}

void FogLevelExtension::Apply()
{
    ::Engine::RenderSettingsData& settings = ::Engine::RenderSettings::Get();
    // All four values are overwritten together. A level without a fog extension keeps the fog set
    // earlier; to switch it off, a level lists this extension with _enable false.
    settings.fog = _enable;
    settings.fogColor = _color;
    settings.fogStart = _startDistance;
    settings.fogEnd = _endDistance;
}

void FogLevelExtension::Bind(::Engine::TypeBuilder<FogLevelExtension>& type)
{
    type.Field("_enable", &FogLevelExtension::_enable);
    type.Field("_color", &FogLevelExtension::_color);
    type.Field("_startDistance", &FogLevelExtension::_startDistance);
    type.Field("_endDistance", &FogLevelExtension::_endDistance);
}

void BackgroundLevelExtension::Apply()
{
    // The handle is needed by Clear. Applying twice without a Clear between would overwrite it and
    // leave the first object in the scene.
    _instance = ::Engine::Ref<::Engine::SceneObject>(_template->Instantiate());
}

void BackgroundLevelExtension::Clear()
{
    ::Engine::Destroy(_instance);
    // Lets GetInstance return null at once, without depending on when the destroyed object goes
    // away.
    _instance.Reset();
}

void BackgroundLevelExtension::Bind(::Engine::TypeBuilder<BackgroundLevelExtension>& type)
{
    type.Field("_template", &BackgroundLevelExtension::_template);
}

void VisualLevelExtension::Apply()
{
    ::Keelhart::Modules::Visual::Runtime::VisualManager::SetSelectedVisual(_targetVisual.Get());
}

void VisualLevelExtension::Bind(::Engine::TypeBuilder<VisualLevelExtension>& type)
{
    type.Field("_targetVisual", &VisualLevelExtension::_targetVisual);
}

} // namespace Keelhart::Core::Runtime::Levels::Data::Additional

namespace Keelhart::Core::Runtime::Levels::Data {

void AdditionData::Bind(::Engine::TypeBuilder<AdditionData>& type)
{
    type.Field("ExtensionData", &AdditionData::ExtensionData);
}

void LevelDataBase::Bind(::Engine::TypeBuilder<LevelDataBase>& type)
{
    type.Field("AdditionsData", &LevelDataBase::AdditionsData);
}

// AdditionsData is registered by LevelDataBase::Bind, so only the field this kind adds is listed.
void TemplateLevelData::Bind(::Engine::TypeBuilder<TemplateLevelData>& type)
{
    type.Field("Template", &TemplateLevelData::Template);
}

void SceneLevelData::Bind(::Engine::TypeBuilder<SceneLevelData>& type)
{
    type.Field("BuildIndex", &SceneLevelData::BuildIndex);
}

} // namespace Keelhart::Core::Runtime::Levels::Data
