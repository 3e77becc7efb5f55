// upgrade_behavior.h: a saved level on a scene object, for components that grow with upgrades.
//
// - Level lives under "upgrades." + KeyPostfix() (int, 0 when absent).
// - Init() applies the saved level; Upgrade() saves Level + 1, applies it, then fires the designer's
//   action when one is set.
// Sections: UpgradeBehavior
#pragma once

#include "engine/component.h"
#include "services/triggers/action_base.h"

#include <string>

namespace Core::Meta::Shop::Upgrades {

class UpgradeBehavior : public ::Engine::Behaviour {
    ENG_OBJECT(UpgradeBehavior, ::Engine::Behaviour)
public:
    static constexpr const char* InternalKey = "upgrades";

    void Init() { SetLevelInternal(Level()); }
    void Upgrade();

    std::string PrefsKey() const { return "upgrades." + KeyPostfix(); }
    int Level() const;
    void SetLevel(int value);

    static void Bind(::Engine::TypeBuilder<UpgradeBehavior>& type);

protected:
    virtual std::string KeyPostfix() const = 0;
    virtual void SetLevelInternal(int level) = 0;

    ::Engine::Ref<::Utils::Triggers::Actions::ActionBase> _upgradeAction;
};

} // namespace Core::Meta::Shop::Upgrades
