/*
 * Generates each primitive from parametric grids and flat discs. Shape functions supply a position
 * and normal for each grid point, and a shared builder appends vertices, links them into triangles
 * and fixes the winding from the normals. Shapes can therefore be described without regard to the
 * direction their grid runs in.
 */
#include "engine/platform/primitive_mesh.h"

#include <cmath>

namespace Engine::Platform {
namespace {

constexpr float Pi = Mathf::PI;

// Collects one mesh; Grid and Disc can be called repeatedly and each appends its own vertices,
// sharing none with earlier calls.
class MeshBuilder {
public:
    uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv)
    {
        mesh.vertices.push_back({position, normal, uv});
        return static_cast<uint32_t>(mesh.vertices.size() - 1);
    }

    /// Adds a triangle, turning it so that it is clockwise seen from the side its normals face.
    void Triangle(uint32_t a, uint32_t b, uint32_t c)
    {
        const MeshVertex& va = mesh.vertices[a];
        const MeshVertex& vb = mesh.vertices[b];
        const MeshVertex& vc = mesh.vertices[c];
        // A negative dot product means the cross product points against the summed normals, so two
        // corners are swapped. Zero-area triangles, as at sphere poles, give 0 and are kept as
        // they come.
        Vector3 face = glm::cross(vb.position - va.position, vc.position - va.position);
        if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.0f)
            std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }

    /// Two triangles over a, b, c, d taken in order around the quad.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
    {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    /// A grid of (columns + 1) x (rows + 1) vertices from `point(u, v)` with u, v in [0, 1].
    template <class PointFn> void Grid(int columns, int rows, PointFn point)
    {
        // Indices are offset by the vertices already present, so several grids can share one mesh.
        uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
        for (int row = 0; row <= rows; ++row)
            for (int column = 0; column <= columns; ++column) {
                // Both counts must be above zero. Columns at u = 0 and u = 1 are separate vertices
                // even where a round shape closes, because their texture coordinates differ.
                Vector2 uv{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
                auto [position, normal] = point(uv.x, uv.y);
                Vertex(position, normal, uv);
            }
        // 24 columns have 25 vertices per row, so the vertex above i is i + 25.
        const uint32_t stride = static_cast<uint32_t>(columns + 1);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                uint32_t i = first + static_cast<uint32_t>(row) * stride + static_cast<uint32_t>(column);
                Quad(i, i + 1, i + stride + 1, i + stride);
            }
    }

    /// A flat disc at height y facing up (+1) or down (-1).
    void Disc(float y, float radius, float facing, int segments)
    {
        uint32_t centre = Vertex({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
        uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
        // The last rim vertex repeats the first position, so the triangles below need no
        // wrap-around.
        for (int i = 0; i <= segments; ++i) {
            float angle = 2.0f * Pi * static_cast<float>(i) / segments;
            float x = std::cos(angle), z = std::sin(angle);
            Vertex({x * radius, y, z * radius}, {0, facing, 0}, {0.5f + 0.5f * x, 0.5f + 0.5f * z});
        }
        for (int i = 0; i < segments; ++i)
            Triangle(centre, first + static_cast<uint32_t>(i), first + static_cast<uint32_t>(i) + 1);
    }

    MeshData mesh;
};

struct Point {
    Vector3 position;
    Vector3 normal;
};

// Each face is its own 2 x 2 vertex grid, 24 vertices in all, so normals stay flat and edges hard.
// For axis 0 and sign 1, x is 0.5 while y and z run from -0.5 to 0.5. Opposite faces share u and
// v, and Triangle corrects the winding of whichever comes out reversed.
MeshData Cube()
{
    MeshBuilder b;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            Vector3 n = axes[axis] * sign;
            Vector3 u = axes[(axis + 1) % 3];
            Vector3 v = axes[(axis + 2) % 3];
            b.Grid(1, 1, [&](float s, float t) {
                return Point{0.5f * n + (s - 0.5f) * u + (t - 0.5f) * v, n};
            });
        }
    // A member is not moved implicitly on return, so this avoids copying the buffers.
    return std::move(b.mesh);
}

// The unit normal doubles as the direction from the centre. v = 0 gives (0, -1, 0), v = 0.5 the
// equator and v = 1 the top pole; yOffset moves the position only.
Point SpherePoint(float u, float v, float radius, float yOffset)
{
    float theta = u * 2.0f * Pi;
    float phi = v * Pi; // 0 at the bottom pole
    Vector3 n{-std::sin(phi) * std::cos(theta), -std::cos(phi), -std::sin(phi) * std::sin(theta)};
    return {n * radius + Vector3{0, yOffset, 0}, n};
}

MeshData Sphere()
{
    MeshBuilder b;
    b.Grid(24, 16, [](float u, float v) { return SpherePoint(u, v, 0.5f, 0.0f); });
    return std::move(b.mesh);
}

MeshData Cylinder()
{
    MeshBuilder b;
    constexpr int segments = 24;
    b.Grid(segments, 1, [](float u, float v) {
        float angle = u * 2.0f * Pi;
        // Side normals are horizontal and the discs bring their own vertical ones, which keeps the
        // rims sharp.
        Vector3 n{std::cos(angle), 0, std::sin(angle)};
        return Point{n * 0.5f + Vector3{0, -1.0f + 2.0f * v, 0}, n};
    });
    b.Disc(1.0f, 0.5f, 1.0f, segments);
    b.Disc(-1.0f, 0.5f, -1.0f, segments);
    return std::move(b.mesh);
}

MeshData Capsule()
{
    MeshBuilder b;
    // Each cap uses half of SpherePoint's v range, shifted by 0.5: the bottom spans y -1 to -0.5,
    // the side -0.5 to 0.5, the top 0.5 to 1.
    constexpr int segments = 24, capRows = 8;
    // Bottom cap, the side, then the top cap; each hemisphere is half a sphere's rows.
    b.Grid(segments, capRows, [](float u, float v) { return SpherePoint(u, v * 0.5f, 0.5f, -0.5f); });
    b.Grid(segments, 1, [](float u, float v) {
        float angle = u * 2.0f * Pi;
        // The signs match SpherePoint at the equator, so the side's columns meet the caps' columns
        // with equal normals.
        Vector3 n{-std::cos(angle), 0, -std::sin(angle)};
        return Point{n * 0.5f + Vector3{0, -0.5f + v, 0}, n};
    });
    b.Grid(segments, capRows, [](float u, float v) { return SpherePoint(u, 0.5f + v * 0.5f, 0.5f, 0.5f); });
    return std::move(b.mesh);
}

MeshData Plane()
{
    MeshBuilder b;
    b.Grid(10, 10, [](float u, float v) { return Point{{(u - 0.5f) * 10.0f, 0, (v - 0.5f) * 10.0f}, {0, 1, 0}}; });
    return std::move(b.mesh);
}

MeshData QuadMesh()
{
    MeshBuilder b;
    b.Grid(1, 1, [](float u, float v) { return Point{{u - 0.5f, v - 0.5f, 0}, {0, 0, -1}}; });
    return std::move(b.mesh);
}

} // namespace

MeshData BuildPrimitive(PrimitiveKind kind)
{
    switch (kind) {
        case PrimitiveKind::Cube: return Cube();
        case PrimitiveKind::Sphere: return Sphere();
        case PrimitiveKind::Cylinder: return Cylinder();
        case PrimitiveKind::Capsule: return Capsule();
        case PrimitiveKind::Plane: return Plane();
        case PrimitiveKind::Quad: return QuadMesh();
    }
    // Reached only by a value outside the enum, which yields an empty mesh.
    return {};
}

std::string_view PrimitiveName(PrimitiveKind kind)
{
    switch (kind) {
        case PrimitiveKind::Cube: return "Cube";
        case PrimitiveKind::Sphere: return "Sphere";
        case PrimitiveKind::Cylinder: return "Cylinder";
        case PrimitiveKind::Capsule: return "Capsule";
        case PrimitiveKind::Plane: return "Plane";
        case PrimitiveKind::Quad: return "Quad";
    }
    return "Unknown";
}

} // namespace Engine::Platform
