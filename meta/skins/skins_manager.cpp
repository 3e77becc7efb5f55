/*
 * Keeps a single skin record in a static cache backed by the save store, and shows or hides scene
 * objects to match the selection. Reads go through Data(), which fills the cache on first use. The
 * setters copy the record, change one field and pass it to SetData, which replaces the cache and
 * saves. Selecting also raises SelectedSkinChange, which SkinVariant objects turn into their
 * visibility.
 */
#include "meta/skins/skins_manager.h"

#include "engine/scene_object.h"
#include "services/save/save_manager.h"

#include <algorithm>

namespace Core::Meta::Skins {

using ::Keelhart::Modules::Saving::Runtime::SaveManager;

const SkinsManager::SaveData& SkinsManager::Data()
{
    if (_data) return *_data;
    if (!SaveManager::HasKey(SaveDataKey)) {
        const int start = Config().UnlockFromStartIndex;
        SetData(SaveData{{start}, 0.0f, start});
        return *_data;
    }
    _data = SaveManager::Load(SaveDataKey, SaveData{});
    return *_data;
}

void SkinsManager::SetData(SaveData value)
{
    _data = std::move(value);
    SaveManager::Save(SaveDataKey, *_data);
}

void SkinsManager::SetSelectedSkinIndex(int value)
{
    SaveData data = Data();
    data.SelectedIndex = value;
    SetData(std::move(data));
    // Raised after the save, so a handler that reads SelectedSkin() already gets the new choice.
    if (!SelectedSkinChange.IsEmpty()) SelectedSkinChange.Invoke(Config().GetSkin(value));
}

SkinData* SkinsManager::SelectedSkin()
{
    return Config().GetSkin(SelectedSkinIndex());
}

void SkinsManager::SetNextSkinProgress(float value)
{
    SaveData data = Data();
    data.NextItemProgress = value;
    SetData(std::move(data));
}

SkinsConfig& SkinsManager::Config()
{
    return *SkinsConfig::Instance();
}

bool SkinsManager::IsSkinOpen(int index)
{
    const std::vector<int>& opened = Data().OpenedIndexes;
    return std::find(opened.begin(), opened.end(), index) != opened.end();
}

bool SkinsManager::IsAllSkinOpened(int skinCount)
{
    // Compares counts, not indexes, so it relies on OpenSkin keeping duplicates out.
    return static_cast<int>(Data().OpenedIndexes.size()) >= skinCount;
}

void SkinsManager::OpenSkin(int index)
{
    // This check also fills the cache through Data(), which is what makes dereferencing _data
    // below valid on a first call.
    if (IsSkinOpen(index)) return;
    _data->OpenedIndexes.push_back(index);
    SaveManager::Save(SaveDataKey, *_data);
}

void SkinsManager::Reset()
{
    // The stored record stays, so the next Data() loads it again.
    _data.reset();
    SelectedSkinChange = {};
}

void SkinsManager::SaveData::Bind(::Engine::TypeBuilder<SaveData>& type)
{
    type.Field("OpenedIndexes", &SaveData::OpenedIndexes);
    type.Field("NextItemProgress", &SaveData::NextItemProgress);
    type.Field("SelectedIndex", &SaveData::SelectedIndex);
}

void SkinVariant::OnCreated()
{
    // Held until destruction rather than tied to activity, so a hidden variant still hears the
    // change that shows it again.
    SkinsManager::SelectedSkinChange.Add(::Engine::Delegate<SkinData*>(this, &SkinVariant::OnVisualChange));
}

void SkinVariant::OnFirstFrame()
{
    OnVisualChange(SkinsManager::SelectedSkin());
}

void SkinVariant::OnDestroyed()
{
    SkinsManager::SelectedSkinChange.Remove(::Engine::Delegate<SkinData*>(this, &SkinVariant::OnVisualChange));
}

void SkinVariant::OnVisualChange(SkinData* skin)
{
    // The null test keeps a variant without an attached skin hidden when the selection has no skin
    // either.
    GetSceneObject().SetActive(skin != nullptr && skin == _attachedSkin.Get());
}

void SkinVariant::Bind(::Engine::TypeBuilder<SkinVariant>& type)
{
    type.Field("_attachedSkin", &SkinVariant::_attachedSkin);
}

} // namespace Core::Meta::Skins
