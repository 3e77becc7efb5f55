/*
 * Tests the controller that fades out walls standing nearer to the camera than a target, and the
 * per-wall component that animates the material's alpha. A generated template holds the camera,
 * the walls, a provider listing them and the controller, all wired by "$id" and "$ref". One test
 * drives the controller through the target's position, one calls FadeIn and FadeOut on a single
 * wall, and one resets parameters. The expected values rest on the defaults: a faded alpha of 0.2
 * and fades of one second.
 */
#include "combat_kit/effects/fadeable/fadeable_controller.h"
#include "engine/camera/camera.h"
#include "engine/tween/tweens.h"

#include <string>

#include "support/game_test.h"

using namespace Engine;
using namespace Misc::Fadeable;

namespace {

class FadeableTest : public GameTest {
protected:
    /// A level with a camera at the origin looking along +z, its controller and renderers at the
    /// given depths.
    void MakeLevel(std::initializer_list<float> depths)
    {
        std::string children;
        // Each wall takes two ids, one for its MeshRenderer and the next for its FadeableRenderer:
        // depths {5, 10} give 10 and 11, then 12 and 13. Starting at 10 keeps them clear of the 2
        // and 3 used for the camera and the provider.
        int id = 10;
        std::string references;
        for (float z : depths) {
            if (!children.empty()) children += ", ";
            if (!references.empty()) references += ", ";
            children += R"({"name": "Wall", "transform": {"position": [0, 0, )" + std::to_string(z) + R"(]},
              "components": [{"$type": "Engine.MeshFilter", "primitive": "Cube"},
                             {"$type": "Engine.MeshRenderer", "$id": )" +
                        std::to_string(id) + R"(,
                              "materials": [{"$type": "Engine.Material", "color": [0.3, 0.6, 0.9, 1], "blendMode": "Fade"}]},
                             {"$type": "Misc.Fadeable.FadeableRenderer", "$id": )" +
                        std::to_string(id + 1) + R"(, "_renderer": {"$ref": )" + std::to_string(id) + "}}]}";
            references += R"({"$ref": )" + std::to_string(id + 1) + "}";
            id += 2;
        }
        WriteAsset("Test/Templates/Level", R"({"$type": "Engine.Template", "root": {"name": "Level",
          "children": [{"name": "Camera", "tag": "MainCamera", "components": [{"$type": "Engine.Camera", "$id": 2}]},
                       {"name": "Walls", "children": [)" +
                                               children + R"(],
                        "components": [{"$type": "Misc.Fadeable.LevelFadeableProvider", "$id": 3, "Components": [)" +
                                               references + R"(]}]}],
          "components": [{"$type": "Misc.Fadeable.FadeableController", "_fadeablesProvider": {"$ref": 3},
                          "_camera": {"$ref": 2}}]}})");
        SceneObject* level = Resources::Load<Template>("Test/Templates/Level")->Instantiate();
        controller = level->GetComponent<FadeableController>();
        // The tests rely on renderers[i] being the wall at the i-th depth passed in.
        for (FadeableRenderer* renderer : level->GetComponentsInChildren<FadeableRenderer>())
            renderers.push_back(renderer);
    }

    static float Alpha(FadeableRenderer& renderer)
    {
        return renderer.GetComponent<MeshRenderer>()->GetMaterial()->GetColor().a;
    }

    FadeableController* controller = nullptr;
    std::vector<FadeableRenderer*> renderers;
};

} // namespace

TEST_F(FadeableTest, RenderersNearerThanTheTargetFadeOutAndTheRestStay)
{
    MakeLevel({5, 10, 15});
    Transform& player = SceneObject::Create("Player").GetTransform();
    player.SetPosition({0, 0, 10});
    controller->Enable(&player);
    Step();
    EXPECT_TRUE(renderers[0]->IsHided());
    EXPECT_FALSE(renderers[1]->IsHided()); // exactly as far as the target: visible
    EXPECT_FALSE(renderers[2]->IsHided());
    // Longer than the one-second fade, so the alpha has reached its end value and is no longer
    // moving.
    StepSeconds(1.1);
    EXPECT_NEAR(Alpha(*renderers[0]), 0.2f, 1e-5f);
    EXPECT_EQ(Alpha(*renderers[1]), 1.0f);
    // The colour is kept while it fades.
    EXPECT_NEAR(renderers[0]->GetComponent<MeshRenderer>()->GetMaterial()->GetColor().g, 0.6f, 1e-6f);

    // The player walks through: what was in front is now behind.
    player.SetPosition({0, 0, 3});
    StepSeconds(1.1);
    EXPECT_FALSE(renderers[0]->IsHided());
    EXPECT_EQ(Alpha(*renderers[0]), 1.0f);

    // At 20 all three walls are nearer than the player and hide. Disable must then mark them
    // visible at once, as no frame runs before the check.
    player.SetPosition({0, 0, 20});
    Step();
    EXPECT_TRUE(renderers[2]->IsHided());
    controller->Disable();
    for (FadeableRenderer* renderer : renderers)
        EXPECT_FALSE(renderer->IsHided());
    // The point is 16 units from the player at z = 20 but only 4 from the camera, so a result
    // above 15.9 rules out a distance taken from the camera.
    EXPECT_GT(controller->GetDistanceTo({0, 0, 4}), 15.9f);
}

TEST_F(FadeableTest, RepeatedFadesStartNothingAndOnlyACompletedFadeInForcesFullAlpha)
{
    MakeLevel({5});
    FadeableRenderer& wall = *renderers[0];
    wall.FadeIn(); // visible already: nothing
    Step();
    EXPECT_EQ(Alpha(wall), 1.0f);
    EXPECT_FALSE(Tweens::IsTweening(*wall.GetComponent<MeshRenderer>()->GetMaterial()));

    wall.FadeOut();
    StepSeconds(0.5);
    float halfway = Alpha(wall);
    wall.FadeOut(); // a second call must not restart the fade
    // Together 1.05 s since the first call, just past the end of that fade. Had the second call
    // restarted it, only 0.55 s of the new fade would have run and the alpha would still be above
    // 0.2.
    StepSeconds(0.55);
    EXPECT_NEAR(Alpha(wall), 0.2f, 1e-5f);
    EXPECT_LT(Alpha(wall), halfway);

    wall.FadeIn();
    StepSeconds(0.3);
    float rising = Alpha(wall);
    ASSERT_GT(rising, 0.2f);
    ASSERT_LT(rising, 1.0f);
    wall.FadeOut(); // the new fade starts where the alpha is
    // A single frame separates the possible behaviours: a fade restarted from full alpha would
    // show a value above `rising`, and a jump to the end would show 0.2.
    Step();
    EXPECT_LE(Alpha(wall), rising + 1e-6f);
    EXPECT_GT(Alpha(wall), 0.2f);
    StepSeconds(1.1);
    EXPECT_NEAR(Alpha(wall), 0.2f, 1e-5f);

    wall.FadeIn();
    StepSeconds(1.1);
    // Compared exactly, unlike the faded value: a finished fade-in has to leave precisely 1, not a
    // value an interpolation step came close to.
    EXPECT_EQ(Alpha(wall), 1.0f);
}

TEST_F(FadeableTest, InitGivesEveryRendererFreshDefaults)
{
    MakeLevel({5, 6});
    FadeableParameters quick;
    ReadContext context("test");
    // Writes the private-style field through its registered reader, the same route a JSON asset
    // takes. The other parameters keep their defaults.
    TypeRegistry::Main().Find<FadeableParameters>()->FindField("_alpha")->read(&quick, Json(0.7f), context);
    renderers[0]->SetParameters(quick);
    EXPECT_FLOAT_EQ(renderers[0]->GetParameters().Alpha(), 0.7f);
    controller->Init();
    // Init replaces the parameters set on the renderer, so the alpha goes from 0.7 back to 0.2.
    EXPECT_FLOAT_EQ(renderers[0]->GetParameters().Alpha(), 0.2f);
    EXPECT_FLOAT_EQ(renderers[1]->GetParameters().FadeInDuration(), 1.0f);
    EXPECT_TRUE(controller->Parameters().Enabled());
}
