/*
 * Manages a renderer's material slots and its place in the world's render list, and derives world
 * bounds for mesh renderers. A flag beside each slot tells GetMaterial whether to clone first, so
 * the setters update flags and materials together.
 */
#include "engine/render/renderer.h"

#include "engine/scene_object.h"
#include "engine/transform.h"

#include <cmath>

namespace Engine {

void Renderer::OnEnabled()
{
    listed.Join(RenderRegistry::Of(GetWorld()).renderers, *this);
}

void Renderer::OnDisabled()
{
    listed.Leave();
}

std::shared_ptr<Material> Renderer::GetSharedMaterial() const
{
    return materials.empty() ? nullptr : materials[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (materials.empty()) {
        materials.push_back(std::move(material));
        owned.push_back(false);
        return;
    }
    materials[0] = std::move(material);
    owned[0] = false;
}

std::shared_ptr<Material> Renderer::GetMaterial()
{
    if (materials.empty() || !materials[0]) return nullptr;
    if (!owned[0]) {
        materials[0] = materials[0]->Clone();
        owned[0] = true;
    }
    return materials[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material)
{
    SetSharedMaterial(std::move(material));
    // Has to follow the call above, which marks the slot as shared; with the flag set, GetMaterial
    // returns this same object instead of a clone.
    owned[0] = true;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> values)
{
    materials = std::move(values);
    owned.assign(materials.size(), false);
}

std::shared_ptr<Mesh> MeshRenderer::GetMesh() const
{
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->GetMesh() : nullptr;
}

Bounds MeshRenderer::GetWorldBounds() const
{
    const Transform& t = GetTransform();
    std::shared_ptr<Mesh> mesh = GetMesh();
    if (!mesh) return {t.GetPosition(), Vector3(0.0f)};
    const Bounds& local = mesh->GetBounds();
    const Matrix4x4& m = t.GetLocalToWorldMatrix();
    Vector3 center = MultiplyPoint(m, local.center);
    Vector3 extents(0.0f);
    // Absolute matrix entries give the smallest axis-aligned box around the transformed one:
    // half-extents of 1 turned 45 degrees about z become 0.707 + 0.707 = 1.414 in x and y, while z
    // stays 1.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            extents[row] += std::fabs(m[col][row]) * local.extents[col];
    return {center, extents};
}

} // namespace Engine
