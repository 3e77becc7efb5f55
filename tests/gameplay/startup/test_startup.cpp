/*
 * Boots a small world with two registered start-up steps and checks the frame rate, the
 * dispatcher's life across scene loads, the configuration defaults and the keys of the run events.
 * The steps are registered in SetUp and run when a test calls Boot, so a test that needs its own
 * configuration asset writes it before booting. The tests on configurations and event keys do not
 * boot at all.
 */
#include "core/configuration/config_attributes.h"
#include "gameplay/startup/app_configs.h"
#include "gameplay/startup/level_configs.h"
#include "gameplay/startup/run_events.h"
#include "gameplay/startup/runtime_dispatcher.h"

#include "support/game_test.h"

using namespace Engine;
using namespace Keelhart::Core::Runtime::App;
using namespace Keelhart::Tidewall::Runtime::Configurations;
using EventSystem::Runtime::Core::Managers::EventManager;

namespace {

class StartupTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The list of start-up steps is static and outlives a test, so it is emptied here and
        // again in TearDown; otherwise steps would pile up from one test to the next.
        Startup::Clear();
        Startup::Add(StartupStage::BeforeFirstSceneLoad, "dispatcher", &Core::RuntimeDispatcher::CreateUpdater);
        Startup::Add(StartupStage::AfterFirstSceneLoad, "app", &AppSetup::Init);
        // The "level" object marks the first scene: once it can no longer be found, that scene's
        // contents are gone.
        world.RegisterScene("First", [](Scene&) { SceneObject::Create("level"); });
        world.RegisterScene("Second", [](Scene&) {});
    }
    void TearDown() override
    {
        Startup::Clear();
        GameTest::TearDown();
    }
};

} // namespace

TEST_F(StartupTest, TheFrameRateIsSixtyAfterStartUpWithTheDefaultConfiguration)
{
    // The asset names no frame rate, so the 60 must come from the default of the configuration
    // type.
    WriteAsset("Configs/ApplicationConfig", R"({"$type": "Keelhart.Core.Runtime.App.ApplicationConfig"})");
    world.Boot();
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(StartupTest, TheFrameRateComesFromTheApplicationConfiguration)
{
    WriteAsset("Configs/ApplicationConfig",
               R"({"$type": "Keelhart.Core.Runtime.App.ApplicationConfig", "TargetFrameRate": 30})");
    world.Boot();
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    // A later call overrides the configured 30 while the asset stays as it is.
    AppSetup::SetTargetFrameRate(45);
    EXPECT_EQ(Time::TargetFrameRate(), 45);
}

TEST_F(StartupTest, TheDispatcherSurvivesSceneLoads)
{
    world.Boot();
    // Held as a Ref so that the check after the scene change can tell whether this very object is
    // still alive, not just whether some dispatcher exists.
    Ref<Core::RuntimeDispatcher> dispatcher = Core::RuntimeDispatcher::Instance();
    ASSERT_TRUE(dispatcher);
    EXPECT_EQ(dispatcher->GetSceneObject().GetScene(), &SceneManager::GetPersistentScene());
    SceneManager::LoadScene("Second");
    Step(2);
    EXPECT_TRUE(dispatcher);
    EXPECT_EQ(Core::RuntimeDispatcher::Instance(), dispatcher);
    EXPECT_EQ(SceneObject::Find("level"), nullptr);
    EXPECT_NE(SceneObject::Find("RuntimeDispatcher"), nullptr);
}

TEST_F(StartupTest, ConfigurationDefaultsAndShippedAssets)
{
    // Objects constructed directly show the defaults in code; the Instance() calls further down
    // read the assets.
    EXPECT_EQ(ApplicationConfig().TargetFrameRate, 60);
    EXPECT_EQ(LevelMovingConfig().LevelSpeed(), 2.0f);
    EXPECT_EQ(LevelRewardConfig().CoinsPerLevel, 0);
    EXPECT_TRUE(LoadingConfig().GameSceneName.empty());

    // The shipped assets load without complaint and name a scene that exists.
    EXPECT_EQ(LevelMovingConfig::Instance()->LevelSpeed(), 2.0f);
    EXPECT_GT(LevelRewardConfig::Instance()->CoinsPerLevel, 0);
    EXPECT_EQ(ApplicationConfig::Instance()->TargetFrameRate, 60);
    EXPECT_FALSE(LoadingConfig::Instance()->GameSceneName.empty());
    EXPECT_EQ(Errors() + log.Count(LogLevel::Warning), 0);

    const auto* attribute =
        TypeRegistry::Main()
            .Find<ApplicationConfig>()
            ->GetAttribute<Keelhart::Modules::Configuration::Runtime::Attributes::ConfigAttribute>();
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->Name, "App");
}

TEST_F(StartupTest, RunEventsAreKeyedByMemberName)
{
    // The last case casts 11, which has no member name, so the expected text is the number itself.
    struct Case {
        std::string expected;
        std::string actual;
    };
    using Keelhart::Tidewall::Runtime::Creative::CreativeEvents;
    using Keelhart::Tidewall::Runtime::UI::UiEvents;
    const Case cases[] = {
        {"SetFinishPoint", EnumName(MainEnumEvent::SetFinishPoint)},
        {"OnFail", EnumName(GameStatesEM::OnFail)},
        {"OpenWinPopup", EnumName(PopupsEnum::OpenWinPopup)},
        {"SetPlayer", EnumName(GenerateEnumEM::SetPlayer)},
        {"StartShake", EnumName(CameraEM::StartShake)},
        {"GameEnded", EnumName(MainEvents::GameEnded)},
        {"ShowLevelWinParticles", EnumName(UiEvents::ShowLevelWinParticles)},
        {"HandRelease", EnumName(CreativeEvents::HandRelease)},
        {"11", EnumName(static_cast<MainEnumEvent>(11))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);

    int restarts = 0;
    EventManager::Add(MainEnumEvent::Restart, [&] { ++restarts; });
    EventManager::Invoke("Restart");
    EventManager::Invoke(MainEnumEvent::Restart);
    int clears = 0;
    EventManager::Add(MainEnumEvent::Clear, [&] { ++clears; });
    // Sent through a different enum than the one listened to. The key is the member name alone, so
    // both Clear members meet, just as the string "Restart" reaches the listener of
    // MainEnumEvent::Restart.
    EventManager::Invoke(MainEvents::Clear);
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(clears, 1);
}
