/*
 * Loads a two-object arm from a JSON template, instantiates it and checks that physics settings
 * written as JSON reach the getters of the built components. The template text is the sole input,
 * so the expected values below mirror its fields and must change along with them.
 */
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resource_test.h"
#include "engine/resources/template.h"

using namespace Engine;

namespace {
class PhysicsDataTest : public ResourceTest {};
} // namespace

TEST_F(PhysicsDataTest, BodiesCollidersAndJointsComeFromTemplates)
{
    // Enumerations are written by name and vectors as arrays. The joint's "$ref": 2 names the
    // Rigidbody with "$id": 2 on the parent, so this link crosses from one object to another.
    WriteAsset("Templates/Arm", R"({"$type": "Engine.Template", "root": {
        "$id": 1, "name": "Upper", "components": [
            {"$type": "Engine.Rigidbody", "$id": 2, "mass": 3, "useGravity": false,
             "constraints": "FreezeRotation", "collisionDetectionMode": "Continuous"},
            {"$type": "Engine.CapsuleCollider", "radius": 0.2, "height": 1.5, "direction": "Z", "isTrigger": true,
             "center": [0, 0.5, 0]}],
        "children": [{"$id": 3, "name": "Lower", "transform": {"position": [0, -1, 0]}, "components": [
            {"$type": "Engine.Rigidbody", "$id": 4, "isKinematic": true},
            {"$type": "Engine.BoxCollider", "size": [0.3, 1, 0.3]},
            {"$type": "Engine.CharacterJoint", "connectedBody": {"$ref": 2}, "anchor": [0, 0.5, 0],
             "breakForce": 50}]}]}})");
    auto* arm = Resources::Load<Template>("Templates/Arm");
    ASSERT_NE(arm, nullptr);
    SceneObject& upper = *arm->Instantiate();
    SceneObject& lower = upper.GetTransform().GetChild(0)->GetSceneObject();

    auto* body = upper.GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->GetMass(), 3.0f);
    EXPECT_FALSE(body->GetUseGravity());
    EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(body->GetCollisionDetectionMode(), CollisionDetectionMode::Continuous);
    auto* capsule = upper.GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_TRUE(capsule->IsTrigger());
    EXPECT_FLOAT_EQ(capsule->GetHeight(), 1.5f);
    EXPECT_EQ(capsule->GetDirection(), CapsuleCollider::Axis::Z);
    EXPECT_EQ(capsule->GetCenter(), Vector3(0, 0.5f, 0));

    EXPECT_TRUE(lower.GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_EQ(lower.GetComponent<BoxCollider>()->GetSize(), Vector3(0.3f, 1, 0.3f));
    auto* joint = lower.GetComponent<CharacterJoint>();
    ASSERT_NE(joint, nullptr);
    // Comparing addresses is the point here: a joint still tied to the template's own Rigidbody
    // would have a connected body with the same settings but a different pointer.
    EXPECT_EQ(joint->GetConnectedBody(), body) << "the joint is connected to the copy's own body";
    EXPECT_FLOAT_EQ(joint->GetBreakForce(), 50.0f);
    EXPECT_EQ(Errors(), 0);
}
