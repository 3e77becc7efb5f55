// simple_popups.h: the game's small popups.
//
// - StartGamePopup: before each run; the screen's default-close callback starts the run. Instance is
//   the last one created.
// - LosePopup: RestartLevel raises Restart and closes (once); with _needExitTime it restarts by
//   itself after _exitTime seconds of real time.
// - PausePopup: plays "Click" when it starts; Resume toggles the game's pause, Home restarts; each
//   closes, acts once, and is ignored once the popup is closing.
// - BonusLevelPopup: SetSpecialLevel logs "This ADS Invoke" and closes; NoThanks calls the callback
//   given to Initialize, then closes.
// - ChestPopup: ADSAddKey logs "Invoke ADS"; the other operations do nothing yet.
// Sections: StartGamePopup, LosePopup, PausePopup, BonusLevelPopup, ChestPopup
#pragma once

#include "engine/routine.h"
#include "ui/popups/popup.h"

#include <functional>

namespace Engine {
class SceneObject;
class TextLabel;
} // namespace Engine

namespace Keelhart::UI::Popups::DifferentPopups {

class StartGamePopup final : public Abstract::Popup {
    ENG_OBJECT(StartGamePopup, Abstract::Popup)
public:
    /// The last start popup created (nothing reads it; null once destroyed).
    static StartGamePopup* Instance() { return _instance.Get(); }
    static void ResetStatics() { _instance = {}; }

protected:
    void OnAwake() override { _instance = this; }
    void OnStart() override {}

private:
    static inline Engine::Ref<StartGamePopup> _instance;
};

} // namespace Keelhart::UI::Popups::DifferentPopups

namespace Core::UI::Popups {

class LosePopup final : public Keelhart::UI::Popups::Abstract::Popup {
    ENG_OBJECT(LosePopup, Keelhart::UI::Popups::Abstract::Popup)
public:
    void RestartLevel();

    static void Bind(Engine::TypeBuilder<LosePopup>& type);

    bool _needExitTime = false;
    float _exitTime = 2.0f;

protected:
    void OnAwake() override {}
    void OnStart() override;

private:
    Engine::Routine RestartAfterTime();

    Engine::RoutineHandle exitRoutine;
};

class PausePopup final : public Keelhart::UI::Popups::Abstract::Popup {
    ENG_OBJECT(PausePopup, Keelhart::UI::Popups::Abstract::Popup)
public:
    void Resume();
    void Home();

    static void Bind(Engine::TypeBuilder<PausePopup>& type);

    /// Nothing writes it.
    Engine::Ref<Engine::TextLabel> _coinsCountText;

protected:
    void OnAwake() override {}
    void OnStart() override;
};

class BonusLevelPopup final : public Keelhart::UI::Popups::Abstract::Popup {
    ENG_OBJECT(BonusLevelPopup, Keelhart::UI::Popups::Abstract::Popup)
public:
    void Initialize(std::function<void()> endAction) { _endClickAction = std::move(endAction); }
    void SetSpecialLevel();
    void NoThanks();

    static void Bind(Engine::TypeBuilder<BonusLevelPopup>& type);

protected:
    void OnAwake() override {}
    void OnStart() override {}

private:
    std::function<void()> _endClickAction;
};

class ChestPopup final : public Keelhart::UI::Popups::Abstract::Popup {
    ENG_OBJECT(ChestPopup, Keelhart::UI::Popups::Abstract::Popup)
public:
    void UpdateCOunter() {}
    void HandleChest() {}
    void ADSAddKey();

    static void Bind(Engine::TypeBuilder<ChestPopup>& type);

    Engine::Ref<Engine::TextLabel> _keyCountText;
    Engine::Ref<Engine::TextLabel> _coinsCountText;
    Engine::Ref<Engine::TextLabel> _addKeysCountText;
    Engine::Ref<Engine::SceneObject> _nextButton;
    Engine::Ref<Engine::SceneObject> _adsButton;
    double startKeysCount = 0.0;

protected:
    void OnAwake() override {}
    void OnStart() override {}
};

} // namespace Core::UI::Popups
