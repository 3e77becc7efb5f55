// renderer.h: components that put something on screen, as data the renderer reads.
//
// - Renderer holds material slots. GetSharedMaterial() is the slot as assigned; GetMaterial()
//   replaces the slot with a private copy on first use (later calls return that copy).
// - MeshFilter holds the mesh; SetPrimitive makes one of the generated shapes and remembers its kind
//   (the form scenes and templates store).
// - Nothing here draws: the window back end reads these components each frame. Enabled
//   renderers on active objects are in the world's render list (render_registry.h); the rest
//   are skipped.
#pragma once

#include "engine/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_registry.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Renderer : public Behaviour {
    ENG_OBJECT(Renderer, Behaviour)
public:
    /// Slot 0, as assigned (null when empty).
    std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// Slot 0 as this renderer's own copy (made on first use); null when the slot is empty.
    std::shared_ptr<Material> GetMaterial();
    /// Replaces slot 0 (and takes it as this renderer's own).
    void SetMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> values);

    bool GetCastShadows() const { return castShadows; }
    void SetCastShadows(bool value) { castShadows = value; }
    /// Larger orders draw later (on top) among transparent renderers.
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

protected:
    /// Join and leave the world's render list; overrides call these.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    ListEntry listed;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<bool> owned; // slot holds this renderer's own copy
    bool castShadows = true;
    int sortingOrder = 0;
};

class MeshFilter final : public Component {
    ENG_OBJECT(MeshFilter, Component)
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    /// Any mesh; the filter then holds no primitive.
    void SetMesh(std::shared_ptr<Mesh> value)
    {
        mesh = std::move(value);
        primitive.reset();
    }
    /// Gives this filter a freshly generated primitive.
    void SetPrimitive(PrimitiveKind kind)
    {
        mesh = Mesh::CreatePrimitive(kind);
        primitive = kind;
    }
    /// The primitive last set with SetPrimitive; empty after SetMesh or when there is no mesh.
    std::optional<PrimitiveKind> GetPrimitive() const { return primitive; }

private:
    std::shared_ptr<Mesh> mesh;
    std::optional<PrimitiveKind> primitive;
};

class MeshRenderer final : public Renderer {
    ENG_OBJECT(MeshRenderer, Renderer)
public:
    /// The mesh of the MeshFilter on the same object, or null.
    std::shared_ptr<Mesh> GetMesh() const;
    /// World-space box around the mesh (the object's position when there is no mesh).
    Bounds GetWorldBounds() const;
};

} // namespace Engine
