// main_loader.h: the loading screen: loads LoadingConfig.GameSceneName and shows the progress.
//
// - When enabled it starts a routine: the scene is loaded asynchronously (replacing the open
//   scenes) with its activation held; every frame until the load is done (loaded, waiting to
//   activate) it logs the progress (0 to 1), sets fillBar's fill amount to it and writes it to each
//   text of `percents` as a whole percentage ("46%"). The last pass shows 1 ("100%"), lets the
//   scene activate and ends.
// - The routine stops with the loader; the game scene replaces the loading scene.
#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/types/type_registry.h"
#include "services/events/dispose.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine

namespace Core::UI {

class MainLoader final : public Engine::Behaviour {
    ENG_OBJECT(MainLoader, Engine::Behaviour)
public:
    /// The last loader created; null when none is alive.
    static MainLoader* Instance() { return _instance.Get(); }

    /// Starts loading LoadingConfig.GameSceneName.
    void StartLoadingGameScene();
    /// Does nothing.
    void SetParameters() {}

    /// "46%" for 0.456: the progress as a percentage with no decimal places.
    static std::string FormatPercent(float progress);

    /// The progress at which a held load has finished loading and waits to activate.
    static constexpr float ReadyProgress = 0.9f;

    static void ResetStatics() { _instance.Reset(); }
    static void Bind(Engine::TypeBuilder<MainLoader>& type);

    Engine::Ref<Engine::Image> fillBar;
    std::vector<Engine::Ref<Engine::TextLabel>> percents;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Routine LoadAsync(std::string sceneName);
    void ShowProgress(float progress);

    EventSystem::Runtime::Core::Dispose::EventDisposal _eventDisposal;
    static inline Engine::Ref<MainLoader> _instance;
};

} // namespace Core::UI
