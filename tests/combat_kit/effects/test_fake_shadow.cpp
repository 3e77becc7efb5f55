/*
 * Tests a shadow object that follows its parent: position and scale depend on the body's height,
 * rotation on the selected mode. The fixture writes the config asset, and MakeShadow hangs a
 * shadow under a shared body. Each test then sets a pose, runs one frame and reads the shadow's
 * transform back.
 */
#include "combat_kit/effects/fake_shadow.h"

#include <string>

#include "support/game_test.h"

using namespace Engine;
using Misc::FakeShadow::FakeShadow;

namespace {

class FakeShadowTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The shadows are not handed this config by the tests, so it has to exist at this path
        // before one is made.
        WriteAsset("Configs/FakeShadowConfig", R"({"$type": "Misc.Effects.FakeShadowConfig", "_yOffset": 0.5,
                   "_scaleByDistance": {"keys": [[0, 1], [4, 0]]}})");
    }

    /// A body with a shadow child whose local scale starts at 2.
    FakeShadow& MakeShadow(FakeShadow::RotationMode mode)
    {
        Transform& shadowObject = SceneObject::Create("Shadow").GetTransform();
        shadowObject.SetParent(&body);
        // A starting scale other than 1 shows whether the curve's factor multiplies the scale or
        // replaces it.
        shadowObject.SetLocalScale({2, 2, 2});
        auto& shadow = shadowObject.GetSceneObject().AddComponent<FakeShadow>();
        shadow.RotationAxis = mode;
        return shadow;
    }

    // Created while the fixture is being constructed, which is before SetUp runs.
    Transform& body = SceneObject::Create("Body").GetTransform();
};

} // namespace

TEST_F(FakeShadowTest, TheShadowSitsAboveTheBodyAndShrinksWithItsHeight)
{
    FakeShadow& shadow = MakeShadow(FakeShadow::RotationMode::None);
    struct Case {
        float height;
        float factor;
    };
    // The curve is read at |height - YOffset|.
    const Case cases[] = {{0.5f, 1.0f}, {2.5f, 0.5f}, {-1.5f, 0.5f}, {10.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("height " + std::to_string(c.height));
        // One shadow serves all the cases, so the factor must apply to the starting scale and not
        // to the last result. Height 2.5 reads the curve at 2, giving 0.5 and a scale of 1; height
        // -1.5 also reads it at 2 and must give 1 again, not 0.5. Height 10 reads it at 9.5, past
        // the last key, where the factor stays 0.
        body.SetPosition({3, c.height, -2});
        Step();
        Vector3 position = shadow.GetTransform().GetPosition();
        EXPECT_FLOAT_EQ(position.x, 3.0f);
        EXPECT_FLOAT_EQ(position.y, c.height + 0.5f);
        EXPECT_FLOAT_EQ(position.z, -2.0f);
        EXPECT_FLOAT_EQ(shadow.GetTransform().GetLocalScale().x, 2.0f * c.factor);
    }
}

TEST_F(FakeShadowTest, RotationModesKeepOnlyTheirOwnAxes)
{
    struct Case {
        FakeShadow::RotationMode mode;
        Vector3 expected; // local Euler angles after a frame, from (30, 45, 60) under a tilted body
    };
    using enum FakeShadow::RotationMode;
    const Case cases[] = {
        {Y, {0, 45, 0}},
        {All, {30, 45, 60}},
        {static_cast<FakeShadow::RotationMode>(1), {0, 0, 0}},
    };
    // With the body tilted, local and world angles differ, so the expected local angles cannot be
    // met by world ones.
    body.SetEulerAngles({20, 0, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        FakeShadow& shadow = MakeShadow(c.mode);
        shadow.GetTransform().SetLocalEulerAngles({30, 45, 60});
        Step();
        Vector3 euler = shadow.GetTransform().GetLocalEulerAngles();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(euler[axis], c.expected[axis], 1e-3f) << "axis " << axis;
        // Removes the shadow at once, so the next case starts with no other shadow under the body.
        DestroyImmediate(&shadow.GetSceneObject());
    }

    // None keeps the shadow level in the world whatever the body does.
    FakeShadow& level = MakeShadow(None);
    level.GetTransform().SetLocalEulerAngles({30, 45, 60});
    Step();
    Quaternion rotation = level.GetTransform().GetRotation();
    // A w of 1 or -1 both mean no rotation, as a quaternion and its negative describe the same
    // one.
    EXPECT_NEAR(std::abs(rotation.w), 1.0f, 1e-5f);
}

TEST_F(FakeShadowTest, AShadowWithoutAParentStaysPut)
{
    FakeShadow& shadow = MakeShadow(FakeShadow::RotationMode::None);
    shadow.GetTransform().SetParent(nullptr);
    shadow.GetTransform().SetPosition({7, 7, 7});
    Step();
    EXPECT_EQ(shadow.GetTransform().GetPosition(), Vector3(7, 7, 7));
    EXPECT_EQ(Errors(), 0);
}
