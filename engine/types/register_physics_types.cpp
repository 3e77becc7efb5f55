// The physics and navigation classes as scenes and templates name them ("Engine.Rigidbody").
#include "engine/navigation/navigation.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/types/register_engine_types.h"
#include "engine/types/type_registry.h"

namespace Engine {

// Each call creates or refills one registry entry. Running the function again clears the entries
// and fills them in place, so no field is doubled and a class keeps its index.
void RegisterPhysicsTypes(TypeRegistry& registry)
{
    // The template argument ties the entry to the C++ type, and the string is the name used for
    // text lookups. Renaming the string breaks data that uses it, even though the code still
    // compiles.
    registry.Enum<RigidbodyConstraints>("Engine.RigidbodyConstraints");
    registry.Enum<CollisionDetectionMode>("Engine.CollisionDetectionMode");
    // The short name is whatever follows the last dot, here just "Axis". FindEnumByName returns
    // the first enum that matches, so the full name is the one to use if another "Axis" is ever
    // registered.
    registry.Enum<CapsuleCollider::Axis>("Engine.CapsuleCollider.Axis");

    // Field reads and writes the data member directly, with no setter in between to check or react
    // to a loaded value.
    registry.Register<PhysicMaterial>("Engine.PhysicMaterial")
        .Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicMaterial::staticFriction)
        .Field("bounciness", &PhysicMaterial::bounciness);
    // Property loads through the setter. It takes the current value from the getter, decodes over
    // that copy, and calls the setter only if decoding added no error, so an unreadable mass
    // leaves the body's mass as it was.
    registry.Register<Rigidbody>("Engine.Rigidbody")
        .Property("mass", &Rigidbody::GetMass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::GetDrag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::GetAngularDrag, &Rigidbody::SetAngularDrag)
        .Property("useGravity", &Rigidbody::GetUseGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic)
        .Property("constraints", &Rigidbody::GetConstraints, &Rigidbody::SetConstraints)
        .Property("collisionDetectionMode", &Rigidbody::GetCollisionDetectionMode,
                  &Rigidbody::SetCollisionDetectionMode)
        .Property("sleepThreshold", &Rigidbody::GetSleepThreshold, &Rigidbody::SetSleepThreshold);
    // Has to stay above the shapes: Register links a class to the nearest ancestor that is
    // registered at that moment. A shape registered before its base would miss isTrigger and
    // center, with no error logged.
    registry.Register<Collider>("Engine.Collider")
        .Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Property("center", &Collider::GetCenter, &Collider::SetCenter);
    registry.Register<BoxCollider>("Engine.BoxCollider").Property("size", &BoxCollider::GetSize, &BoxCollider::SetSize);
    registry.Register<SphereCollider>("Engine.SphereCollider")
        .Property("radius", &SphereCollider::GetRadius, &SphereCollider::SetRadius);
    registry.Register<CapsuleCollider>("Engine.CapsuleCollider")
        .Property("radius", &CapsuleCollider::GetRadius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::GetHeight, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::GetDirection, &CapsuleCollider::SetDirection);
    // The getter's return type picks the codec, so connectedBody is wrapped in a Ref to be handled
    // as a reference to a Rigidbody. The setter unwraps it again with Get.
    registry.Register<CharacterJoint>("Engine.CharacterJoint")
        .Property(
            "connectedBody", [](const CharacterJoint& joint) { return Ref<Rigidbody>(joint.GetConnectedBody()); },
            [](CharacterJoint& joint, Ref<Rigidbody> body) { joint.SetConnectedBody(body.Get()); })
        .Property("anchor", &CharacterJoint::GetAnchor, &CharacterJoint::SetAnchor)
        .Property("axis", &CharacterJoint::GetAxis, &CharacterJoint::SetAxis)
        .Property("swingAxis", &CharacterJoint::GetSwingAxis, &CharacterJoint::SetSwingAxis)
        .Property("enableCollision", &CharacterJoint::GetEnableCollision, &CharacterJoint::SetEnableCollision)
        .Property("breakForce", &CharacterJoint::GetBreakForce, &CharacterJoint::SetBreakForce)
        .Property("breakTorque", &CharacterJoint::GetBreakTorque, &CharacterJoint::SetBreakTorque);
    registry.Register<NavMeshAgent>("Engine.NavMeshAgent")
        .Property("speed", &NavMeshAgent::GetSpeed, &NavMeshAgent::SetSpeed)
        .Property("acceleration", &NavMeshAgent::GetAcceleration, &NavMeshAgent::SetAcceleration)
        .Property("angularSpeed", &NavMeshAgent::GetAngularSpeed, &NavMeshAgent::SetAngularSpeed)
        .Property("stoppingDistance", &NavMeshAgent::GetStoppingDistance, &NavMeshAgent::SetStoppingDistance)
        .Property("autoBraking", &NavMeshAgent::GetAutoBraking, &NavMeshAgent::SetAutoBraking)
        .Property("baseOffset", &NavMeshAgent::GetBaseOffset, &NavMeshAgent::SetBaseOffset)
        .Property("updatePosition", &NavMeshAgent::GetUpdatePosition, &NavMeshAgent::SetUpdatePosition)
        .Property("updateRotation", &NavMeshAgent::GetUpdateRotation, &NavMeshAgent::SetUpdateRotation);
    // Register looks for a Base and a Bind only if the type declares them, so a plain record with
    // neither gets the same entry as it would from Class.
    registry.Register<LayerPair>("Engine.LayerPair")
        .Field("layerA", &LayerPair::layerA)
        .Field("layerB", &LayerPair::layerB);
    registry.Register<PhysicsSettings>("Engine.PhysicsSettings")
        .Field("ignoreLayerCollisions", &PhysicsSettings::ignoreLayerCollisions);
}

} // namespace Engine
