/*
 * Makes a mesh wobble by treating each vertex as a damped spring tied to its start position.
 * Collisions only add velocity, through ApplyPressureToPoint; UpdateVertices turns velocity into
 * movement every frame and uploads the result. Without a mesh the vertex list stays empty and the
 * frame update returns early.
 */
#include "combat_kit/motion/jelly_object.h"

#include "engine/log.h"
#include "engine/physics/physics_types.h"
#include "engine/time.h"

namespace Core::Entity::Jelly {

using ::Engine::Vector3;

JellyVertex::JellyVertex(int index, Vector3 initialPosition, Vector3 currentPosition)
    : verticeIndex(index), initialVertexPosition(initialPosition), currentVertexPosition(currentPosition)
{
}

void JellyVertex::UpdateVelocity(float bounceSpeed)
{
    // The pull grows with the displacement and acts against it: a displacement of 0.5, a
    // bounceSpeed of 20 and a step of 0.02 s change the velocity by -0.2.
    currentVelocity -= GetCurrentDisplacement() * bounceSpeed * ::Engine::Time::DeltaTime();
}

void JellyVertex::Settle(float stiffness)
{
    // Damps by a share of the velocity: stiffness 3 and a step of 0.02 s leave 94 percent. The
    // product must stay below 1, or the velocity stops dead or flips sign.
    currentVelocity *= 1.0f - stiffness * ::Engine::Time::DeltaTime();
}

void JellyVertex::ApplyPressureToVertex(const ::Engine::Transform& transform, Vector3 position, float pressure)
{
    Vector3 distance = currentVertexPosition - transform.InverseTransformPoint(position);
    // The added 1 keeps the divisor from reaching zero at the contact point. A pressure of 10
    // gives a push of 2 at distance 2 and 5 at distance 1, directed away from the point.
    float push = pressure / (1.0f + ::Engine::Vec3::SqrMagnitude(distance));
    currentVelocity += ::Engine::Vec3::Normalize(distance) * push * ::Engine::Time::DeltaTime();
}

void JellyObject::OnCreated()
{
    meshFilter = GetComponent<::Engine::MeshFilter>();
}

void JellyObject::OnFirstFrame()
{
    if (!meshFilter || !meshFilter->GetMesh()) {
        ::Engine::Log::Error("JellyObject on '" + GetName() + "' has no mesh");
        return;
    }
    // The clone keeps the wobble off other objects that share the mesh.
    mesh = meshFilter->GetMesh()->Clone();
    meshFilter->SetMesh(mesh);
    GetVertuces();
}

void JellyObject::GetVertuces()
{
    if (!mesh) return;
    const std::vector<Vector3>& vertices = mesh->GetVertices();
    jellyVertices.clear();
    jellyVertices.reserve(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        jellyVertices.emplace_back(static_cast<int>(i), vertices[i], vertices[i]);
    // Gives the upload buffer the same length as the vertex list, which keeps the verticeIndex
    // writes in UpdateVertices in range.
    currentMeshVertices = vertices;
}

void JellyObject::OnFrame()
{
    UpdateVertices();
}

void JellyObject::UpdateVertices()
{
    if (!mesh) return;
    const float dt = ::Engine::Time::DeltaTime();
    for (JellyVertex& vertex : jellyVertices) {
        // Spring, damping and movement run in this order, so the position uses the velocity
        // already updated this frame.
        vertex.UpdateVelocity(bounceSpeed);
        vertex.currentVelocity *= 1.0f - stiffness * dt;
        vertex.currentVertexPosition += vertex.currentVelocity * dt;
        currentMeshVertices[static_cast<size_t>(vertex.verticeIndex)] = vertex.currentVertexPosition;
    }
    mesh->SetVertices(currentMeshVertices);
    // Bounds and normals still describe the previous shape after the upload; stale ones would give
    // wrong culling and lighting.
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
}

void JellyObject::OnCollisionEnter(const ::Engine::Collision& collision)
{
    for (int i = 0; i < collision.GetContactCount(); ++i) {
        Vector3 point = collision.GetContact(i).point;
        ApplyPressureToPoint(point + 0.1f * point, fallForce);
    }
}

void JellyObject::ApplyPressureToPoint(Vector3 point, float pressure)
{
    // Every vertex is pushed, however far away; distance only weakens the effect. The movement
    // itself shows at the next UpdateVertices.
    for (JellyVertex& vertex : jellyVertices)
        vertex.ApplyPressureToVertex(GetTransform(), point, pressure);
}

void JellyObject::Bind(::Engine::TypeBuilder<JellyObject>& type)
{
    type.Field("bounceSpeed", &JellyObject::bounceSpeed);
    type.Field("fallForce", &JellyObject::fallForce);
    type.Field("stiffness", &JellyObject::stiffness);
}

} // namespace Core::Entity::Jelly
