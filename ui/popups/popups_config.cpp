/*
 * Finds popup prototypes by name and the background component on its own template, without
 * creating live objects.
 */
#include "ui/popups/popups_config.h"

#include "ui/popups/popup_background.h"

namespace Core::UI::Popups {

PopupBackground* PopupsConfig::GetPopupsBackground() const
{
    return PrototypeOf<PopupBackground>(PopupsBackground.Get());
}

// Goes through the list in order, so when two prototypes share a name the first one wins. Null
// makes GetPopup throw.
Engine::SceneObject* PopupsConfig::FindByName(const std::string& popupName) const
{
    for (const auto& entry : popups) {
        Engine::Template* popupTemplate = entry.Get();
        if (popupTemplate == nullptr) continue;
        Engine::SceneObject* prototype = popupTemplate->GetPrototype();
        if (prototype != nullptr && prototype->GetName() == popupName) return prototype;
    }
    return nullptr;
}

void PopupsConfig::Bind(Engine::TypeBuilder<PopupsConfig>& type)
{
    type.Field("popups", &PopupsConfig::popups).Field("PopupsBackground", &PopupsConfig::PopupsBackground);
}

} // namespace Core::UI::Popups
