/*
 * Boots the registered game in a headless world and checks what its start-up hooks leave behind.
 * One test follows the dispatcher object from the loading scene into the game scene. The other has
 * a worker thread queue a call that a world step then runs on the main thread.
 */
#include "core/routines/dispatcher.h"
#include "gameplay/startup/runtime_dispatcher.h"

#include <atomic>
#include <thread>

#include "app/game_types.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

class GameStartupTest : public EngineTest {
protected:
    void TearDown() override { Startup::Clear(); }
};

} // namespace

TEST_F(GameStartupTest, TheGameBootsFromDataScenesWithItsHooks)
{
    Tidewall::RegisterGame(world);
    world.Boot();
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Loading");
    EXPECT_GT(SceneManager::GetActiveScene().GetRootCount(), 0);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_TRUE(log.Contains("Start-up hook RuntimeDispatcher.CreateUpdater ran"));
    EXPECT_TRUE(log.Contains("Start-up hook AppSetup.Init ran"));

    // Held from before the scene change, so the later check proves that this very object survived,
    // not that a new one replaced it.
    Ref<Core::RuntimeDispatcher> dispatcher = Core::RuntimeDispatcher::Instance();
    ASSERT_TRUE(dispatcher);
    SceneManager::LoadScene("Game");
    Step(3);
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
    EXPECT_TRUE(dispatcher);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(GameStartupTest, StartUpRecordsTheMainThreadSoWorkersCanReachIt)
{
    using Keelhart::Modules::Utils::Dispatcher;
    Tidewall::RegisterGame(world);
    world.Boot();
    EXPECT_TRUE(log.Contains("Start-up hook Dispatcher.Initialize ran"));
    EXPECT_TRUE(Dispatcher::IsMainThread());

    bool ranOnMain = false;
    std::string failure;
    std::atomic<bool> refused{false};
    std::thread worker([&] {
        try {
            Dispatcher::Invoke([&] { ranOnMain = Dispatcher::IsMainThread(); });
        } catch (const std::exception& error) {
            failure = error.what();
            refused = true;
        }
    });
    // Ends once the call is queued or Invoke has thrown; without the second condition a throw
    // would leave the count at zero and spin forever.
    while (Dispatcher::GetPendingCount() == 0 && !refused)
        std::this_thread::yield();
    Step();
    // The join comes before failure and ranOnMain are read, since both are plain variables shared
    // with the worker.
    worker.join();
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(ranOnMain);
}
