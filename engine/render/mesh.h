// mesh.h: triangle meshes and the generated primitives.
//
// - Triangles wind clockwise seen from their front (left-handed), so for each triangle
//   cross(b - a, c - a) points out of the surface.
// - Primitive sizes: cube 1 × 1 × 1; sphere diameter 1; cylinder and capsule diameter 1, height 2
//   along y; plane 10 × 10 in x and z facing +y; quad 1 × 1 in x and y facing -z. All centred on
//   the origin.
// - Vertex data can be edited (dents, jelly); RecalculateNormals and RecalculateBounds refresh the rest.
#pragma once

#include "engine/bounds.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/types/enum_table.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

ENG_ENUM(PrimitiveKind, int, Cube = 0, Sphere = 1, Cylinder = 2, Capsule = 3, Plane = 4, Quad = 5)

class Mesh final : public Object {
    ENG_OBJECT(Mesh, Object)
public:
    explicit Mesh(std::string meshName = "Mesh") : Object(std::move(meshName)) {}

    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveKind kind);
    /// A copy of every vertex, normal, uv and triangle, under the same name (so a primitive stays
    /// recognisable), for components that edit their own mesh.
    std::shared_ptr<Mesh> Clone() const;

    const std::vector<Vector3>& GetVertices() const { return vertices; }
    void SetVertices(std::vector<Vector3> values);
    const std::vector<Vector3>& GetNormals() const { return normals; }
    void SetNormals(std::vector<Vector3> values) { normals = std::move(values); }
    const std::vector<Vector2>& GetUvs() const { return uvs; }
    void SetUvs(std::vector<Vector2> values) { uvs = std::move(values); }
    /// Three indices per triangle.
    const std::vector<uint32_t>& GetTriangles() const { return triangles; }
    void SetTriangles(std::vector<uint32_t> values) { triangles = std::move(values); }
    int GetVertexCount() const { return static_cast<int>(vertices.size()); }

    /// Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds; }
    /// Bumped on every change, so a renderer knows to upload again.
    uint64_t GetVersion() const { return version; }
    void MarkChanged() { ++version; }

private:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> triangles;
    Bounds bounds;
    uint64_t version = 1;
};

} // namespace Engine
