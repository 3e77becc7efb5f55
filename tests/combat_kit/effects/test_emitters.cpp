/*
 * Exercises three small effect components: one that spawns a template whenever a Damageable
 * reports damage, a cloud that plays the particles of one emotion and then removes itself, and one
 * that changes the depth mode of the camera beside it. The first two are built from JSON templates
 * and checked right after the triggering call, before any frame, since they react synchronously.
 * The cloud's lifetime and the camera's mode need frames to pass.
 */
#include "combat_kit/effects/blood_emitter.h"
#include "combat_kit/effects/cloud_handler.h"
#include "combat_kit/effects/depth_texture.h"
#include "engine/camera/camera.h"

#include "support/game_test.h"

using namespace Engine;
using Core::Damagables::Damageable;

namespace {

class EmittersTest : public GameTest {
protected:
    // Objects queued for destruction are still in the world's list until they are removed, so they
    // are left out of the count.
    int CountNamed(const std::string& name) const
    {
        int count = 0;
        for (const auto& object : world.GetAllObjects())
            if (object->GetName() == name && !object->IsDestroyQueued()) ++count;
        return count;
    }
};

} // namespace

TEST_F(EmittersTest, TheBloodEmitterSpawnsOneEffectPerDamageEvent)
{
    WriteAsset("Test/Templates/Blood", R"({"$type": "Engine.Template", "root": {"name": "Blood"}})");
    WriteAsset("Test/Templates/Body", R"({"$type": "Engine.Template", "root": {"name": "Body",
      "components": [{"$type": "Core.Damagables.Damageable", "_maxHp": 10, "_team": "Enemy"},
                     {"$type": "Misc.BloadEmitor", "_bloadTemplate": {"$asset": "Test/Templates/Blood"}}]}})");
    // The body is turned by 90 degrees so that the identity rotation expected of the blood cannot
    // have been taken over from it.
    SceneObject& body =
        *Resources::Load<Template>("Test/Templates/Body")->Instantiate({4, 1, 2}, Quat::Euler(0, 90, 0));
    auto& damageable = *body.GetComponent<Damageable>();

    damageable.DealDamage(3.0f, Damageable::Team::Player);
    ASSERT_EQ(CountNamed("Blood"), 1);
    SceneObject* blood = SceneObject::Find("Blood");
    EXPECT_EQ(blood->GetTransform().GetPosition(), Vector3(4, 1, 2));
    EXPECT_LT(Quat::Angle(blood->GetTransform().GetRotation(), Quat::Identity), 1e-3f);
    EXPECT_EQ(blood->GetTransform().GetParent(), nullptr);

    // Raises the event directly, bypassing DealDamage and its team check, to show that the emitter
    // spawns on the event itself and does not look at the amount.
    damageable.TakeDamage.Invoke(0.0f); // any amount counts
    EXPECT_EQ(CountNamed("Blood"), 2);
    damageable.DealDamage(3.0f, Damageable::Team::Enemy); // the body's own team: no hit, no blood
    EXPECT_EQ(CountNamed("Blood"), 2);

    body.GetComponent<Misc::BloadEmitor>()->SetEnabled(false);
    damageable.DealDamage(3.0f, Damageable::Team::Player);
    EXPECT_EQ(CountNamed("Blood"), 2);
}

TEST_F(EmittersTest, ACloudShowsItsEmotionForFiveSeconds)
{
    // Both emotion children start inactive, and the emotions list names them in the opposite order
    // to the hierarchy. Picking by position in either list would therefore not do: the entry has
    // to be matched by its emoType.
    WriteAsset("Test/Templates/Cloud", R"({"$type": "Engine.Template", "root": {"name": "Cloud",
      "children": [
        {"name": "Happy", "active": false, "components": [{"$type": "Engine.ParticleSystem", "$id": 3, "playOnAwake": false}]},
        {"name": "Cry", "active": false, "components": [{"$type": "Engine.ParticleSystem", "$id": 4, "playOnAwake": false}]}],
      "components": [{"$type": "Engine.ParticleSystem", "$id": 2, "playOnAwake": false},
                     {"$type": "CloudHandler", "mainParticle": {"$ref": 2},
                      "emotions": [{"emoPart": {"$ref": 4}, "emoType": "Cry"}, {"emoPart": {"$ref": 3}, "emoType": "Happy"}]}]}})");
    auto* cloudTemplate = Resources::Load<Template>("Test/Templates/Cloud");
    Ref<SceneObject> cloud = cloudTemplate->Instantiate();
    cloud->GetComponent<CloudHandler>()->Initialize(EmoType::Happy);
    EXPECT_TRUE(cloud->GetComponent<ParticleSystem>()->IsPlaying());
    SceneObject& happy = cloud->GetTransform().Find("Happy")->GetSceneObject();
    EXPECT_TRUE(happy.IsActiveSelf());
    EXPECT_TRUE(happy.GetComponent<ParticleSystem>()->IsPlaying());
    EXPECT_FALSE(cloud->GetTransform().Find("Cry")->GetSceneObject().IsActiveSelf());
    // The two waits bracket the lifetime: at 4.9 s the cloud is still there, at 5.1 s it is gone.
    StepSeconds(4.9);
    EXPECT_TRUE(cloud.IsAlive());
    StepSeconds(0.2);
    EXPECT_FALSE(cloud.IsAlive());

    // An emotion the cloud has no entry for is reported; the cloud still shows and goes.
    Ref<SceneObject> other = cloudTemplate->Instantiate();
    other->GetComponent<CloudHandler>()->Initialize(EmoType::Scared);
    // The count covers the whole test, so it also shows that the Happy cloud above logged no
    // error.
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(log.Contains("Emotion Scared not found!"));
    EXPECT_TRUE(other->GetComponent<ParticleSystem>()->IsPlaying());
    StepSeconds(5.1);
    EXPECT_FALSE(other.IsAlive());
}

TEST_F(EmittersTest, DepthTextureSwitchesItsCameraToDepthMode)
{
    SceneObject& eye = SceneObject::Create("Eye");
    auto& camera = eye.AddComponent<Camera>();
    eye.AddComponent<DepthTexture>();
    // Adding the component changes nothing yet; the mode is switched during the first frame.
    EXPECT_EQ(camera.GetDepthTextureMode(), DepthTextureMode::None);
    Step();
    EXPECT_EQ(camera.GetDepthTextureMode(), DepthTextureMode::Depth);
}
