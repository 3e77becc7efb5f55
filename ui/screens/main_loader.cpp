/*
 * Loads the game scene in the background while showing progress on a bar and in text labels.
 * Enabling the component starts the LoadAsync routine, which polls the operation once per frame
 * and passes its progress to ShowProgress. When the load is ready, it shows full progress and only
 * then releases the scene.
 */
#include "ui/screens/main_loader.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/ui/graphic.h"
#include "gameplay/startup/app_configs.h"

#include <memory>

namespace Core::UI {

void MainLoader::OnCreated()
{
    _instance = this;
}

void MainLoader::OnEnabled()
{
    // Each enabling starts a new load, not just the first.
    StartLoadingGameScene();
}

void MainLoader::OnDisabled()
{
    _eventDisposal.Dispose();
}

void MainLoader::StartLoadingGameScene()
{
    StartRoutine(LoadAsync(Keelhart::Core::Runtime::App::LoadingConfig::Instance()->GameSceneName));
}

// The name is taken by value, so the routine's frame owns its copy across suspensions.
Engine::Routine MainLoader::LoadAsync(std::string sceneName)
{
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(sceneName);
    // Held until the scene is loaded, so the last pass can show 100% before the game scene
    // replaces this screen.
    operation->allowSceneActivation = false;
    while (true) {
        // While activation is held, progress waits at ReadyProgress and IsDone stays false, so
        // testing IsDone alone would loop forever. A reading of 0.9 is therefore shown as 1, or
        // "100%".
        if (operation->IsDone() || operation->GetProgress() >= ReadyProgress) {
            ShowProgress(1.0f);
            operation->allowSceneActivation = true;
            co_return;
        }
        ShowProgress(operation->GetProgress());
        // Gives the engine a frame to advance the load and draw the new values.
        co_await Engine::NextFrame();
    }
}

void MainLoader::ShowProgress(float progress)
{
    Engine::Log::Info(Engine::Text::ToString(progress));
    // The bar and the labels are optional: unset or destroyed references are skipped.
    if (Engine::Image* image = fillBar.Get()) image->SetFillAmount(progress);
    std::string text = FormatPercent(progress);
    for (const auto& percent : percents)
        if (Engine::TextLabel* label = percent.Get()) label->SetText(text);
}

std::string MainLoader::FormatPercent(float progress)
{
    // Rounds to whole percent without clamping: 0.874 gives "87%" and 1.2 would give "120%".
    return Engine::Text::ToString(progress * 100.0f, "F0") + "%";
}

void MainLoader::Bind(Engine::TypeBuilder<MainLoader>& type)
{
    type.Field("fillBar", &MainLoader::fillBar)
        .Field("percents", &MainLoader::percents)
        .Method("StartLoadingGameScene", &MainLoader::StartLoadingGameScene)
        .Method("SetParameters", &MainLoader::SetParameters);
}

} // namespace Core::UI
