// jelly_object.h: mesh vertices that are pushed in by contacts and spring back.
//
// - Started: the mesh filter's mesh becomes this object's own copy; each vertex gets a
//   JellyVertex (index, rest position, current position, zero velocity). The vertex count is
//   taken once; a mesh replaced later is not followed.
// - Each frame, per vertex in order: velocity −= (current − rest) × bounceSpeed × dt; velocity ×=
//   1 − stiffness × dt; current += velocity × dt. The mesh then gets the new vertices, bounds and
//   normals (the engine's meshes carry no tangents).
// - Each contact point c of a collision presses at c × 1.1 (the point's position vector scaled,
//   not an offset along the normal) with `fallForce`.
// - ApplyPressureToPoint: for each vertex, d = current − the point in local space, velocity +=
//   normalised d × pressure / (1 + |d|²) × dt.
// - Without a mesh filter (a setup fault) it logs an error once and does nothing.
// Sections: JellyVertex, JellyObject
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/renderer.h"
#include "engine/types/type_registry.h"

#include <memory>
#include <vector>

namespace Core::Entity::Jelly {

class JellyVertex {
public:
    JellyVertex(int index, ::Engine::Vector3 initialPosition, ::Engine::Vector3 currentPosition);

    void UpdateVelocity(float bounceSpeed);
    void Settle(float stiffness);
    void ApplyPressureToVertex(const ::Engine::Transform& transform, ::Engine::Vector3 position, float pressure);
    ::Engine::Vector3 GetCurrentDisplacement() const { return currentVertexPosition - initialVertexPosition; }

    int verticeIndex;
    ::Engine::Vector3 initialVertexPosition;
    ::Engine::Vector3 currentVertexPosition;
    ::Engine::Vector3 currentVelocity{0.0f};
};

class JellyObject final : public ::Engine::Behaviour {
    ENG_OBJECT(JellyObject, ::Engine::Behaviour)
public:
    float bounceSpeed = 0.0f;
    float fallForce = 0.0f;
    float stiffness = 0.0f;

    void ApplyPressureToPoint(::Engine::Vector3 point, float pressure);
    void UpdateVertices();
    /// Builds the vertex records from the mesh.
    void GetVertuces();
    const std::vector<JellyVertex>& GetJellyVertices() const { return jellyVertices; }

    static void Bind(::Engine::TypeBuilder<JellyObject>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnCollisionEnter(const ::Engine::Collision& collision) override;

private:
    ::Engine::Ref<::Engine::MeshFilter> meshFilter;
    std::shared_ptr<::Engine::Mesh> mesh;
    std::vector<JellyVertex> jellyVertices;
    std::vector<::Engine::Vector3> currentMeshVertices;
};

} // namespace Core::Entity::Jelly
