// deformation_object.h: permanent dents where things hit the object's mesh.
//
// - Started: the mesh filter's mesh becomes this object's own copy, and its vertices are kept
//   twice: the start shape and the current one. A mesh replaced later is not followed.
// - Each contact point of a collision dents with `_deformRadius` and `_damageMultiplay`.
// - AddDepresion(point, radius, multiply), with p the point in local space: every vertex v (start
//   s) with |v − p| < radius and |s − v| < maxDeform moves, per axis, by
//   −clamp(k × p.axis, 0, maxDeform) × multiply, k = 1 − |v − p| / radius × damageFalloff. So a
//   vertex never moves along an axis on which p is negative, and stops once it has moved
//   maxDeform from its start.
// - Without a mesh filter (a setup fault) it logs an error once and dents nothing.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/renderer.h"
#include "engine/types/type_registry.h"

#include <vector>

class DeformationObject final : public ::Engine::Behaviour {
    ENG_OBJECT(DeformationObject, ::Engine::Behaviour)
public:
    float maxDeform = 0.1f;
    float damageFalloff = 1.0f;

    void AddDepresion(::Engine::Vector3 point, float radius, float damageMultiply);
    /// Writes the current vertices into the mesh.
    void UpdateMeshVerticies();
    const std::vector<::Engine::Vector3>& GetVertices() const { return meshVerticies; }

    static void Bind(::Engine::TypeBuilder<DeformationObject>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnCollisionEnter(const ::Engine::Collision& collision) override;

private:
    float _deformRadius = 1.0f;
    float _damageMultiplay = 1.0f;
    ::Engine::Ref<::Engine::MeshFilter> filter;
    std::vector<::Engine::Vector3> startingVerticies;
    std::vector<::Engine::Vector3> meshVerticies;
};
