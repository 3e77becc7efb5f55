// popups_config.h: the popup templates a screen can open (Configs/PopupsConfig).
//
//   auto* start = PopupsConfig::Instance()->GetPopup<StartGamePopup>();          // first of its kind
//   auto* win = PopupsConfig::Instance()->GetPopup<WinPopup>("WinPopup");        // by template name
//
// - Entries are popup templates (a Popup on the root); what GetPopup returns is the popup on the
//   template's dormant prototype, never a live object: the screen instantiates it.
// - GetPopup<T>() throws NullReferenceError "Popup With Type <full name of T> not exist in config"
//   when no entry is a T; GetPopup<T>(name) throws "Popup With Name <name> not exist in config"
//   when no entry's root object has the name (exact), and returns null when that entry is not a T.
// - Empty entries (missing assets) are skipped.
#pragma once

#include "core/configuration/object_config.h"
#include "core/extensions/exceptions.h"
#include "engine/resources/template.h"
#include "engine/scene_object.h"
#include "ui/popups/popup.h"

#include <string>
#include <vector>

namespace Core::UI::Popups {

class PopupBackground;

class PopupsConfig final : public Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<PopupsConfig> {
    ENG_OBJECT(PopupsConfig, Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<PopupsConfig>)
public:
    using Popup = Keelhart::UI::Popups::Abstract::Popup;

    /// The first entry, in list order, that is a T.
    template <class T> T* GetPopup() const
    {
        for (const auto& entry : popups)
            if (T* popup = PrototypeOf<T>(entry.Get())) return popup;
        throw Keelhart::Modules::Extensions::Exceptions::NullReferenceError("Popup With Type " + FullName<T>() +
                                                                            " not exist in config");
    }

    /// The first entry whose root object is named `popupName`, as a T (null when it is not one).
    template <class T> T* GetPopup(const std::string& popupName) const
    {
        Engine::SceneObject* prototype = FindByName(popupName);
        if (prototype == nullptr)
            throw Keelhart::Modules::Extensions::Exceptions::NullReferenceError("Popup With Name " + popupName +
                                                                                " not exist in config");
        return prototype->GetComponent<T>();
    }

    /// The background on the background template's prototype (null when the template is missing
    /// or has no PopupBackground on its root).
    PopupBackground* GetPopupsBackground() const;
    void SetPopupsBackground(Engine::Ref<Engine::Template> value) { PopupsBackground = std::move(value); }

    /// The registry's full name of T (namespace and class).
    template <class T> static std::string FullName()
    {
        if (const Engine::TypeInfo* type = Engine::TypeRegistry::Main().Find<T>()) return type->GetFullName();
        return std::string(T::StaticTypeName());
    }

    static void Bind(Engine::TypeBuilder<PopupsConfig>& type);

    std::vector<Engine::Ref<Engine::Template>> popups;
    Engine::Ref<Engine::Template> PopupsBackground;

private:
    template <class T> static T* PrototypeOf(Engine::Template* entry)
    {
        if (entry == nullptr) return nullptr;
        Engine::SceneObject* prototype = entry->GetPrototype();
        return prototype ? prototype->GetComponent<T>() : nullptr;
    }
    Engine::SceneObject* FindByName(const std::string& popupName) const;
};

} // namespace Core::UI::Popups
