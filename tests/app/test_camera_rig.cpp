// The game scene's camera rig: the main virtual camera follows the player the game loop announces
// and the real camera shows it.
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "gameplay/game_loop/player_logic.h"
#include "gameplay/startup/run_events.h"
#include "services/events/event_manager.h"

#include "app/game_types.h"
#include "support/game_test.h"

using namespace Engine;
using EventSystem::Runtime::Core::Managers::EventManager;
using Keelhart::Core::Runtime::Player::Logic::SinglePlayer;

namespace {

class CameraRigTest : public GameTest {
protected:
    void TearDown() override
    {
        Startup::Clear();
        GameTest::TearDown();
    }
};

} // namespace

TEST_F(CameraRigTest, TheGameSceneCameraFollowsTheRegisteredPlayer)
{
    Tidewall::RegisterGame(world);
    world.Boot();
    SceneManager::LoadScene("Game");
    Step(); // the loop's first frame: Restart, which prepares the player and announces it
    ASSERT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
    SceneObject* rig = SceneObject::Find("Main Virtual Camera");
    SceneObject* view = SceneObject::Find("Main Camera");
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(view, nullptr);
    auto* camera = rig->GetComponent<VirtualCamera>();
    SinglePlayer* player = SinglePlayer::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(camera->GetFollow(), &player->GetTransform());
    EXPECT_EQ(view->GetComponent<CameraBrain>()->GetActiveVirtualCamera(), camera);

    player->GetTransform().SetPosition({3, 0, 4});
    StepSeconds(3.0);
    EXPECT_NEAR(Vec3::Distance(view->GetTransform().GetPosition(), Vector3(3, 15, -6)), 0.0f, 0.01f);
    EXPECT_EQ(Errors(), 0);
}
