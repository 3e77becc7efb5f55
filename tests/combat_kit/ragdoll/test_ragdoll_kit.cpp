/*
 * Builds a four-bone doll from a JSON template and checks how RagdollHandler switches its bodies
 * between kinematic and simulated, and how it hands parameters to bones by type. SetUp
 * instantiates the doll and runs one step before a test starts, because the later restores of
 * constraints depend on what was recorded at start. The tests then drive the handler and read the
 * results from the rigidbodies, the joint and the collider, so they check the physics state itself
 * and not what the handler reports.
 */
#include "combat_kit/ragdoll/ragdoll_handler.h"

#include <string>

#include "support/game_test.h"

using namespace Engine;
using namespace Misc::Entities::Ragdoll;

namespace {

// Every body in the doll starts kinematic, so a test sees a simulated body only where the handler
// made it one. The four bones differ in what they carry: the pelvis has a body and a collider, the
// foot only a body, the head a body, a collider and a joint, and the arm none of them.
class RagdollKitTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // A pelvis that may not move vertically, a left foot, a head on a joint, and an arm bone
        // without a rigid body.
        WriteAsset("Test/Templates/Doll", R"({"$type": "Engine.Template", "root": {"name": "Doll",
          "components": [{"$type": "Misc.Entities.Ragdoll.RagdollHandler",
                          "bones": [{"$ref": 13}, {"$ref": 23}, {"$ref": 33}, {"$ref": 43}]}],
          "children": [
            {"name": "Pelvis", "components": [
              {"$type": "Engine.Rigidbody", "$id": 10, "constraints": "FreezePositionY", "isKinematic": true},
              {"$type": "Engine.SphereCollider", "$id": 11},
              {"$type": "Misc.Entities.Ragdoll.BonePhysics", "$id": 12, "ragdollType": "Pelvis",
               "attachedRigidbody": {"$ref": 10}, "_collider": {"$ref": 11}},
              {"$type": "Misc.Entities.Ragdoll.Bone", "$id": 13, "Physics": {"$ref": 12}}]},
            {"name": "Foot", "transform": {"position": [0, -1, 0]}, "components": [
              {"$type": "Engine.Rigidbody", "$id": 20, "mass": 9, "isKinematic": true},
              {"$type": "Misc.Entities.Ragdoll.BonePhysics", "$id": 22, "ragdollType": "LeftFoot",
               "attachedRigidbody": {"$ref": 20}},
              {"$type": "Misc.Entities.Ragdoll.Bone", "$id": 23, "Physics": {"$ref": 22}}]},
            {"name": "Head", "transform": {"position": [0, 1, 0]}, "components": [
              {"$type": "Engine.Rigidbody", "$id": 30, "isKinematic": true},
              {"$type": "Engine.SphereCollider", "$id": 31},
              {"$type": "Engine.CharacterJoint", "$id": 34, "connectedBody": {"$ref": 10}},
              {"$type": "Misc.Entities.Ragdoll.BonePhysics", "$id": 32, "ragdollType": "Head",
               "attachedRigidbody": {"$ref": 30}, "attachedJoint": {"$ref": 34}, "_collider": {"$ref": 31}},
              {"$type": "Misc.Entities.Ragdoll.Bone", "$id": 33, "Physics": {"$ref": 32}}]},
            {"name": "Arm", "components": [
              {"$type": "Misc.Entities.Ragdoll.BonePhysics", "$id": 42, "ragdollType": "LeftArm"},
              {"$type": "Misc.Entities.Ragdoll.Bone", "$id": 43, "Physics": {"$ref": 42}}]}]}})");
        // The handler sits on the root and lists its bones by id before the children that declare
        // those ids, so the references 13, 23, 33 and 43 point forward within the template.
        SceneObject* doll = Resources::Load<Template>("Test/Templates/Doll")->Instantiate();
        handler = doll->GetComponent<RagdollHandler>();
        pelvis = doll->GetTransform().Find("Pelvis")->GetSceneObject().GetComponent<Rigidbody>();
        foot = doll->GetTransform().Find("Foot")->GetSceneObject().GetComponent<Rigidbody>();
        head = doll->GetTransform().Find("Head")->GetSceneObject().GetComponent<Rigidbody>();
        Step(); // started: constraints recorded
    }

    // These pointers are borrowed from the instantiated doll; the fixture does not delete them.
    RagdollHandler* handler = nullptr;
    Rigidbody* pelvis = nullptr;
    Rigidbody* foot = nullptr;
    Rigidbody* head = nullptr;
};

} // namespace

TEST_F(RagdollKitTest, ActivatingChosenBonesSimulatesOnlyThose)
{
    handler->ActivateAll();
    EXPECT_FALSE(pelvis->IsKinematic());
    EXPECT_FALSE(foot->IsKinematic());
    EXPECT_EQ(pelvis->GetConstraints(), RigidbodyConstraints::FreezePositionY);

    // An empty list does not mean "leave things alone": no bone is chosen, so the bodies that
    // ActivateAll released become kinematic again.
    handler->ActivateAny({});
    EXPECT_TRUE(pelvis->IsKinematic());
    EXPECT_TRUE(foot->IsKinematic());
    EXPECT_TRUE(head->IsKinematic());

    // The doll has no RightKnee, so the list mixes a type that exists with one that matches
    // nothing. The unmatched type must neither raise an error nor keep the head from being
    // released.
    handler->ActivateAny({BoneType::Head, BoneType::RightKnee});
    EXPECT_TRUE(pelvis->IsKinematic());
    EXPECT_FALSE(head->IsKinematic());
    EXPECT_EQ(pelvis->GetConstraints(), RigidbodyConstraints::FreezePositionY); // untouched

    handler->DeactivateAll();
    EXPECT_TRUE(head->IsKinematic());
    EXPECT_EQ(Errors(), 0); // the arm without a body is skipped
}

TEST_F(RagdollKitTest, ActivateAnyRotateFreesTheListedBonesAndFreezesTheOthersTurning)
{
    // The list does not decide who is simulated here, since all three bodies are released. It
    // decides whose turning stays free: the listed pelvis gets back its recorded FreezePositionY,
    // while the foot and the head are frozen in rotation.
    handler->ActivateAnyRotate({BoneType::Pelvis});
    for (Rigidbody* body : {pelvis, foot, head})
        EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(pelvis->GetConstraints(), RigidbodyConstraints::FreezePositionY);
    // The foot is checked by number and the head by name, so renumbering FreezeRotation would fail
    // here even if both bodies still agreed.
    EXPECT_EQ(static_cast<uint32_t>(foot->GetConstraints()), 112u);
    EXPECT_EQ(head->GetConstraints(), RigidbodyConstraints::FreezeRotation);

    // ActivateAll also has to lift the rotation freeze. The foot had no constraints in the
    // template, so its recorded state is None.
    handler->ActivateAll();
    EXPECT_EQ(foot->GetConstraints(), RigidbodyConstraints::None);
}

TEST_F(RagdollKitTest, ParametersGoToTheBonesOfTheirTypeAndOthersKeepTheirs)
{
    auto* joint = head->GetComponent<CharacterJoint>();
    ASSERT_NE(joint, nullptr);
    // The world takes ownership of the new asset through the unique_ptr, and the reference it
    // hands back is cast to the concrete type that was just created.
    Ref<RagdollBodyParameters> defaults =
        static_cast<RagdollBodyParameters*>(&world.AdoptAsset(std::make_unique<RagdollBodyParameters>()));
    // A newly created parameter set is already filled with entries. The size is asserted first
    // because the next lines index up to 10, the last of the 11.
    ASSERT_EQ(defaults->data.size(), 11u);
    EXPECT_EQ(defaults->data[3].type, BoneType::RightHips);
    EXPECT_EQ(defaults->data[10].type, BoneType::Head);
    // The template gives the foot a mass of 9 so that a body left alone can be told from one that
    // received a default value.
    handler->SetParameters(defaults);
    EXPECT_FLOAT_EQ(pelvis->GetMass(), 3.125f);
    EXPECT_FLOAT_EQ(pelvis->GetAngularDrag(), 0.05f);
    EXPECT_FLOAT_EQ(foot->GetMass(), 9.0f); // no entry for a foot
    EXPECT_EQ(joint->GetSwing1Limit().limit, 0.0f);

    // This asset has entries for the head only, and two of them. Masses 7 and 99 show which entry
    // wins, and the missing pelvis entry shows what happens to a bone that is not mentioned.
    WriteAsset("Test/Ragdoll/Heavy", R"({"$type": "Misc.Entities.Ragdoll.RagdollBodyParameters", "data": [
      {"type": "Head", "mass": 7, "drag": 0.5, "useGravity": false,
       "physicsMaterial": {"$type": "Engine.PhysicMaterial", "bounciness": 0.5},
       "swing1": {"limit": 30, "bounciness": 0.1, "contactDistance": 2}, "lowTwist": {"limit": -15}},
      {"type": "Head", "mass": 99}]})");
    handler->SetParameters(Resources::Load<RagdollBodyParameters>("Test/Ragdoll/Heavy"));
    EXPECT_FLOAT_EQ(head->GetMass(), 7.0f); // the first entry of the type
    EXPECT_FLOAT_EQ(head->GetDrag(), 0.5f);
    EXPECT_FALSE(head->GetUseGravity());
    // The pelvis keeps 3.125 from the earlier call: a second SetParameters does not reset bones
    // for which the new set has no entry.
    EXPECT_FLOAT_EQ(pelvis->GetMass(), 3.125f);
    EXPECT_FLOAT_EQ(joint->GetSwing1Limit().limit, 30.0f);
    EXPECT_FLOAT_EQ(joint->GetSwing1Limit().contactDistance, 2.0f);
    EXPECT_FLOAT_EQ(joint->GetLowTwistLimit().limit, -15.0f);
    // The material is nested in the head's entry and has to arrive at the collider that the bone
    // names in _collider. It is asserted to exist before its bounciness is read.
    auto* collider = head->GetComponent<SphereCollider>();
    ASSERT_NE(collider->GetSharedMaterial(), nullptr);
    EXPECT_FLOAT_EQ(collider->GetSharedMaterial()->bounciness, 0.5f);
    EXPECT_EQ(Errors(), 0);
}
