/*
 * Turns a saved list position into the visual variant shown in the scene, and sets up the skybox
 * material. A selection is checked against the configured list, saved and then announced through
 * one static event; the scene components answer by reading the saved choice again and switching
 * their objects on or off. The sky code runs apart from this path: SkyboxHandler takes its
 * material from SkyParameters or from the global render settings.
 */
#include "engine/log.h"
#include "engine/render/light.h"
#include "services/save/save_manager.h"
#include "services/visuals/sky_parameters.h"
#include "services/visuals/visual_config.h"
#include "services/visuals/visual_data.h"
#include "services/visuals/visual_manager.h"
#include "services/visuals/visual_variant.h"

#include <stdexcept>

namespace Keelhart::Modules::Visual::Runtime {

using Saving::Runtime::SaveManager;

std::string UnlockableVisualData::GetCurrentSelectedID()
{
    // The text "-1", not the number: this value is an ID, unlike the list position that
    // SelectedVisual loads with a numeric -1.
    return SaveManager::Load(SelectedIdKey, "-1");
}

void UnlockableVisualData::SetCurrentSelectedID(const std::string& value)
{
    SaveManager::Save(SelectedIdKey, value);
}

int UnlockableVisualData::GetProgress() const
{
    // With ID "winter" the key is "PROGRESS_SELECTED_winter". SetProgress builds the same key, so
    // the two have to change together.
    return SaveManager::Load("PROGRESS_SELECTED_" + ID, 0);
}

void UnlockableVisualData::SetProgress(int value) const
{
    SaveManager::Save("PROGRESS_SELECTED_" + ID, value);
}

bool UnlockableVisualData::GetIsLocked() const
{
    std::string key = ID + "_locked";
    // Separates a lock that was not written, which silently gives the default, from unreadable
    // text, which also warns.
    if (!SaveManager::HasKey(key)) return IsLockedAtStart;
    std::string text = SaveManager::Load(key, "");
    if (text == "True") return true;
    if (text == "False") return false;
    ::Engine::Log::Warning("'" + key + "' holds '" + text + "', not True or False; the start lock is used.");
    return IsLockedAtStart;
}

void UnlockableVisualData::SetIsLocked(bool value) const
{
    SaveManager::Save(ID + "_locked", std::string(value ? "True" : "False"));
}

void UnlockableVisualData::Bind(::Engine::TypeBuilder<UnlockableVisualData>& type)
{
    type.Field("ID", &UnlockableVisualData::ID);
    type.Field("IsLockedAtStart", &UnlockableVisualData::IsLockedAtStart);
    type.Field("levelsToUnlock", &UnlockableVisualData::levelsToUnlock);
    type.Field("Sprite", &UnlockableVisualData::Sprite);
    type.Field("SpriteBackground", &UnlockableVisualData::SpriteBackground);
}

void VisualConfig::Bind(::Engine::TypeBuilder<VisualConfig>& type)
{
    type.Field("_allVisualVatiantsInGame", &VisualConfig::_allVisualVatiantsInGame);
    type.Field("_selectedFromStart", &VisualConfig::_selectedFromStart);
}

VisualConfig& VisualManager::Config()
{
    if (!_config) _config = VisualConfig::Instance();
    return *_config;
}

int VisualManager::IndexOf(const VisualData* value)
{
    const auto& all = Config().AllVisualVatiantsInGame();
    // Stops at the first match, so a variant listed twice reports its earlier position: in A, B,
    // A, selecting the last entry saves 0, and NextVisual then goes to B.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].Get() == value) return static_cast<int>(i);
    return -1;
}

VisualData* VisualManager::SelectedVisual()
{
    int index = SaveManager::Load(SaveKey, -1);
    VisualConfig& config = Config();
    if (index == -1) return config.SelectedFromStart();
    const auto& all = config.AllVisualVatiantsInGame();
    // With three entries, positions 0 to 2 pass, while 3 or -2 falls back. The saved value is left
    // as it is, so the warning repeats on later reads until a listed position is saved or the list
    // grows.
    if (index < 0 || index >= static_cast<int>(all.size())) {
        ::Engine::Log::Warning("The saved visual variant " + std::to_string(index) + " is not in a list of " +
                               std::to_string(all.size()) + "; the start variant is shown.");
        return config.SelectedFromStart();
    }
    return all[static_cast<size_t>(index)].Get();
}

void VisualManager::SetSelectedVisual(VisualData* value)
{
    // Null skips the search and shares the -1 of an unlisted variant; searching for it could match
    // an empty entry in the list.
    int index = value != nullptr ? IndexOf(value) : -1;
    if (index < 0)
        throw std::invalid_argument("Виузал " + std::string(value != nullptr ? value->GetName() : "null") +
                                    " не задан в конфигах как используемый в игре!");
    SaveManager::Save(SaveKey, index);
    OnChangeVisual.Invoke(value);
}

void VisualManager::NextVisual()
{
    const auto& all = Config().AllVisualVatiantsInGame();
    if (all.empty()) {
        ::Engine::Log::Warning("No visual variants are configured; there is no next one.");
        return;
    }
    int position = IndexOf(SelectedVisual());
    if (position < 0) position = 0;
    size_t next = static_cast<size_t>(position) + 1;
    // With three entries, position 2 gives next 3, which is past the end and wraps to 0.
    SetSelectedVisual(all[next < all.size() ? next : 0].Get());
}

void VisualManager::PrevVisual()
{
    const auto& all = Config().AllVisualVatiantsInGame();
    if (all.empty()) {
        ::Engine::Log::Warning("No visual variants are configured; there is no previous one.");
        return;
    }
    int position = IndexOf(SelectedVisual());
    SetSelectedVisual(position >= 1 ? all[static_cast<size_t>(position) - 1].Get() : all.back().Get());
}

void VisualManager::Reset()
{
    _config.Reset();
    // VisualVariant subscribes in OnCreated alone, so components that already exist stop following
    // changes after this.
    OnChangeVisual.Clear();
}

bool VisualVariant::IsUsed() const
{
    return VisualManager::SelectedVisual() == _visual.Get();
}

void VisualVariant::OnCreated()
{
    VisualManager::OnChangeVisual.Add(::Engine::Delegate<VisualData*>(this, &VisualVariant::OnVisualChanged));
}

void VisualVariant::OnFirstFrame()
{
    // The event reports changes, not the present state; without this call an object would keep its
    // initial active state until the next selection.
    Apply();
}

void VisualVariant::OnDestroyed()
{
    VisualManager::OnChangeVisual.Remove(::Engine::Delegate<VisualData*>(this, &VisualVariant::OnVisualChanged));
}

void VisualVariant::OnVisualChanged(VisualData*)
{
    Apply();
}

void VisualVariant::Apply()
{
    GetSceneObject().SetActive(IsUsed());
}

void VisualVariant::Bind(::Engine::TypeBuilder<VisualVariant>& type)
{
    type.Field("_visual", &VisualVariant::_visual);
}

void VisualSwitcher::Switch()
{
    VisualManager::NextVisual();
}

void VisualSwitcher::Bind(::Engine::TypeBuilder<VisualSwitcher>& type)
{
    type.Method("Switch", &VisualSwitcher::Switch);
}

void SkyColorParameters::Bind(::Engine::TypeBuilder<SkyColorParameters>& type)
{
    type.Field("Name", &SkyColorParameters::Name);
    type.Field("StartColor", &SkyColorParameters::StartColor);
    type.Field("EndColor", &SkyColorParameters::EndColor);
    type.Field("Distance", &SkyColorParameters::Distance);
}

void SkyParameters::Bind(::Engine::TypeBuilder<SkyParameters>& type)
{
    type.Field("Enabled", &SkyParameters::Enabled);
    type.Field("Material", &SkyParameters::Material);
    type.Field("Colors", &SkyParameters::Colors);
}

void FogParameters::Bind(::Engine::TypeBuilder<FogParameters>& type)
{
    type.Field("Enabled", &FogParameters::Enabled);
    type.Field("Color", &FogParameters::Color);
    type.Field("StartDistance", &FogParameters::StartDistance);
    type.Field("EndDistance", &FogParameters::EndDistance);
}

// Uses the configured material when there is one, else adopts the skybox already in the render
// settings. The adopted material is not cloned, unlike one given to SetMaterial. Colors is not
// read here.
void SkyboxHandler::Init(const SkyParameters& parameters)
{
    // A disabled sky leaves both _material and the global skybox as they were.
    if (!parameters.Enabled) return;
    if (parameters.Material)
        SetMaterial(parameters.Material);
    else if (const auto& current = ::Engine::RenderSettings::Get().skybox)
        _material = current;
}

void SkyboxHandler::SetMaterial(const std::shared_ptr<::Engine::Material>& material)
{
    if (!material) return;
    // The clone keeps later changes to _material away from the source material, and the render
    // settings receive this same clone.
    _material = material->Clone();
    ::Engine::RenderSettings::SetSkybox(_material);
}

void SkyboxHandler::Bind(::Engine::TypeBuilder<SkyboxHandler>& type)
{
    type.Field("_material", &SkyboxHandler::_material);
}

} // namespace Keelhart::Modules::Visual::Runtime
