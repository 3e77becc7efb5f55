// The ground area the camera sees, through the last created ScreenBound.
#include "core/extensions/exceptions.h"
#include "engine/camera/screen.h"
#include "engine/resources/template.h"
#include "gameplay/creative/screen_bound.h"

#include <string>

#include "support/game_test.h"

using namespace Engine;
using Keelhart::Modules::Extensions::Exceptions::NullReferenceError;

namespace {

// Runs `call` and returns the text of the null reference error it throws, or an empty string when
// it throws nothing; other exceptions pass through. The parameter is a plain function pointer, so
// only lambdas without captures fit.
std::string Message(void (*call)())
{
    try {
        call();
    } catch (const NullReferenceError& error) {
        return error.what();
    }
    return "";
}

class ScreenBoundTest : public GameTest {
protected:
    // The resolution is static state, so it is reset here to keep it from reaching the next test.
    void TearDown() override
    {
        Screen::Reset();
        GameTest::TearDown();
    }
};

} // namespace

TEST_F(ScreenBoundTest, TheSeenGroundIsTheLowerPartOfTheScreen)
{
    EXPECT_EQ(Message([] { ScreenBound::GetBound(); }), "Screen bound instacne not found");
    EXPECT_EQ(Message([] { ScreenBound::RecalculateBound(); }), "Screen bound instance not found");

    Screen::SetResolution(1000, 2000);
    // Straight down from 10 units up: the screen's bottom edge lies towards -z.
    WriteAsset("Test/Templates/View", R"({"$type": "Engine.Template", "root": {"name": "View", "children": [
        {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 10, 0], "euler": [90, 0, 0]},
         "components": [{"$type": "Engine.Camera"}]},
        {"name": "Bound", "components": [{"$type": "ScreenBound", "_offset": 0.5}]}]}})");
    Resources::Load<Engine::Template>("Test/Templates/View")->Instantiate();
    Step();
    const Bound& bound = ScreenBound::GetBound();
    for (Vector3 corner : {bound.LeftDownBound, bound.RightDownBound, bound.LeftUpBound, bound.RightUpBound})
        EXPECT_NEAR(corner.y, 0.0f, 1e-4f) << "on the ground";
    EXPECT_LT(bound.LeftDownBound.x, 0.0f);
    EXPECT_GT(bound.RightDownBound.x, 0.0f);
    EXPECT_LT(bound.LeftDownBound.z, bound.LeftUpBound.z);
    EXPECT_NEAR(bound.LeftUpBound.z, 0.0f, 1e-3f) << "half way up the screen is under the camera";
    // The offset of 0.5 pulls the upper edge down to the middle of the screen, z = 0; the unscaled
    // corner lies further up.
    EXPECT_GT(bound.LeftUpBoundUnscaled.z, bound.LeftUpBound.z);

    struct Case {
        Vector3 position;
        bool inside;
    };
    // Height is ignored, so y = 5 is still inside. The third point is past the upper edge at z =
    // 0, and the last two lie one unit beyond the right and lower edges.
    for (Case c : {Case{{0, 0, -1}, true}, Case{{0, 5, -1}, true}, Case{{0, 0, 1}, false},
                   Case{{bound.RightDownBound.x + 1, 0, -1}, false}, Case{{0, 0, bound.LeftDownBound.z - 1}, false}}) {
        SCOPED_TRACE(c.position.z);
        EXPECT_EQ(ScreenBound::IsContainTopDown(c.position), c.inside);
    }
    EXPECT_EQ(Errors(), 0);
}
