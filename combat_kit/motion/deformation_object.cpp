/*
 * Dents a mesh by moving its vertices on the CPU and writing the whole list back. Collisions feed
 * AddDepresion once per contact, and other code may call it directly. The start shape is never
 * altered, as it is the measure of how far a vertex has moved.
 */
#include "combat_kit/motion/deformation_object.h"

#include "engine/log.h"
#include "engine/physics/physics_types.h"

void DeformationObject::OnCreated()
{
    filter = GetComponent<::Engine::MeshFilter>();
}

void DeformationObject::OnFirstFrame()
{
    if (!filter || !filter->GetMesh()) {
        ::Engine::Log::Error("DeformationObject on '" + GetName() + "' has no mesh to dent");
        return;
    }
    // Dents are written into the mesh, so without a copy they would show on every object sharing
    // it.
    filter->SetMesh(filter->GetMesh()->Clone());
    startingVerticies = filter->GetMesh()->GetVertices();
    meshVerticies = startingVerticies;
}

void DeformationObject::OnCollisionEnter(const ::Engine::Collision& collision)
{
    for (int i = 0; i < collision.GetContactCount(); ++i)
        AddDepresion(collision.GetContact(i).point, _deformRadius, _damageMultiplay);
}

void DeformationObject::AddDepresion(::Engine::Vector3 point, float radius, float damageMultiply)
{
    ::Engine::Vector3 p = GetTransform().InverseTransformPoint(point);
    for (size_t i = 0; i < meshVerticies.size(); ++i) {
        ::Engine::Vector3& v = meshVerticies[i];
        float distance = ::Engine::Vec3::Distance(v, p);
        // A radius of 0 skips every vertex here, so the division below never sees it. The limit is
        // tested before the move, so a single dent can carry a vertex past maxDeform.
        if (distance >= radius || ::Engine::Vec3::Distance(startingVerticies[i], v) >= maxDeform) continue;
        float k = 1.0f - distance / radius * damageFalloff;
        // With radius 1, falloff 1 and distance 0.25, k is 0.75; p.x = 0.1 then moves x by -0.075,
        // while p.x = 0.2 gives 0.15, clamped to 0.1 when maxDeform is 0.1.
        for (int axis = 0; axis < 3; ++axis)
            v[axis] -= ::Engine::Mathf::Clamp(k * p[axis], 0.0f, maxDeform) * damageMultiply;
    }
    UpdateMeshVerticies();
}

void DeformationObject::UpdateMeshVerticies()
{
    if (!filter || !filter->GetMesh()) return;
    filter->GetMesh()->SetVertices(meshVerticies);
}

void DeformationObject::Bind(::Engine::TypeBuilder<DeformationObject>& type)
{
    type.Field("maxDeform", &DeformationObject::maxDeform);
    type.Field("damageFalloff", &DeformationObject::damageFalloff);
    type.Field("_deformRadius", &DeformationObject::_deformRadius);
    type.Field("_damageMultiplay", &DeformationObject::_damageMultiplay);
}
