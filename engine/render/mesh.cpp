/*
 * Generates the primitive shapes and recomputes normals and bounds for edited meshes. The shape
 * functions fill a Builder with vertices and quads without regard to winding; Orient then runs
 * last and settles the winding from the normals. ShapeOf builds the shapes once, and
 * CreatePrimitive copies the arrays into a new Mesh, so editing one mesh leaves the cached shape
 * and other meshes alone.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr int Segments = 24;

// Add grows the three vertex arrays together, so one index in triangles addresses position, normal
// and uv alike.
struct Builder {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> triangles;

    uint32_t Add(Vector3 position, Vector3 normal, Vector2 uv)
    {
        vertices.push_back(position);
        normals.push_back(normal);
        uvs.push_back(uv);
        return static_cast<uint32_t>(vertices.size() - 1);
    }

    // The corners must follow the outline in order, as the quad is split along a-c. Either
    // direction will do, because Orient flips triangles where needed.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { triangles.insert(triangles.end(), {a, b, c, a, c, d}); }

    // One ring of a revolved shape: its radius and height, its normal in the same half-plane, and
    // its texture v. The normal is given separately so that two rings at the same place can shade
    // differently.
    struct ProfilePoint {
        float radius, y, normalRadius, normalY, v;
    };

    /// Turns a profile (top to bottom) around the y axis.
    void Revolve(const std::vector<ProfilePoint>& profile)
    {
        // Cylinder calls Revolve three times on one Builder, so indices start after the vertices
        // already there.
        uint32_t first = static_cast<uint32_t>(vertices.size());
        for (const ProfilePoint& p : profile)
            for (int j = 0; j <= Segments; ++j) {
                // The last column repeats the first position with u = 1. Without it the final
                // slice would run u from 23/24 back to 0.
                float phi = 2.0f * Mathf::PI * static_cast<float>(j) / Segments;
                float c = std::cos(phi), s = std::sin(phi);
                Add({p.radius * c, p.y, p.radius * s},
                    Vec3::Normalize({p.normalRadius * c, p.normalY, p.normalRadius * s}),
                    {static_cast<float>(j) / Segments, p.v});
            }
        const uint32_t row = Segments + 1;
        for (uint32_t k = 0; k + 1 < profile.size(); ++k)
            for (uint32_t j = 0; j < Segments; ++j) {
                // a is on ring k and a + row is directly below it on the next ring. With first =
                // 0, k = 1 and j = 2, the quad is 27, 52, 53, 28.
                uint32_t a = first + k * row + j;
                Quad(a, a + row, a + row + 1, a + 1);
            }
    }

    /// Drops degenerate triangles and winds the rest clockwise seen from outside.
    void Orient()
    {
        std::vector<uint32_t> kept;
        kept.reserve(triangles.size());
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            Vector3 n = Vec3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            // Rings of zero radius at poles and cap centres collapse one triangle of each quad. A
            // threshold is used because the sine of a float pi is not exactly zero.
            if (Vec3::SqrMagnitude(n) < 1e-12f) continue;
            // Swapping two corners reverses the cross product, so it ends up on the same side as
            // the vertex normals.
            if (Vec3::Dot(n, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
            kept.insert(kept.end(), {a, b, c});
        }
        triangles = std::move(kept);
    }
};

void Cube(Builder& b)
{
    const Vector3 axes[3] = {Vec3::Right, Vec3::Up, Vec3::Forward};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            Vector3 n = axes[axis] * sign;
            // The other two axes, wrapping round: for axis 2 they are 0 and 1. Faces share no
            // vertices, which gives 24 in total and keeps the edges sharp.
            Vector3 u = axes[(axis + 1) % 3] * 0.5f;
            Vector3 v = axes[(axis + 2) % 3] * 0.5f;
            Vector3 c = n * 0.5f;
            uint32_t i0 = b.Add(c - u - v, n, {0, 0});
            uint32_t i1 = b.Add(c + u - v, n, {1, 0});
            uint32_t i2 = b.Add(c + u + v, n, {1, 1});
            uint32_t i3 = b.Add(c - u + v, n, {0, 1});
            b.Quad(i0, i1, i2, i3);
        }
}

// Traces a circle of radius 0.5 in steps + 1 points, with theta measured from +y: 0 is the top, pi
// / 2 the equator and pi the bottom. The sine and cosine double as the unit normal.
std::vector<Builder::ProfilePoint> Arc(float fromAngle, float toAngle, int steps, float centerY, float v0, float v1)
{
    std::vector<Builder::ProfilePoint> points;
    for (int i = 0; i <= steps; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(steps);
        float theta = fromAngle + (toAngle - fromAngle) * k;
        float s = std::sin(theta), c = std::cos(theta);
        points.push_back({0.5f * s, centerY + 0.5f * c, s, c, v0 + (v1 - v0) * k});
    }
    return points;
}

void Cylinder(Builder& b)
{
    // The side and the two caps are revolved separately, so the rims get their own vertices and
    // normals and stay sharp.
    b.Revolve({{0.5f, 1.0f, 1, 0, 1}, {0.5f, -1.0f, 1, 0, 0}});
    b.Revolve({{0.0f, 1.0f, 0, 1, 1}, {0.5f, 1.0f, 0, 1, 0}});
    b.Revolve({{0.5f, -1.0f, 0, -1, 1}, {0.0f, -1.0f, 0, -1, 0}});
}

void Capsule(Builder& b)
{
    // The two quarter arcs end and start at radius 0.5, at y = 0.5 and y = -0.5. Revolve joins
    // neighbouring rings, so that gap becomes the straight side, with v from 0.75 to 0.25.
    auto profile = Arc(0.0f, Mathf::PI * 0.5f, 8, 0.5f, 1.0f, 0.75f);
    auto bottom = Arc(Mathf::PI * 0.5f, Mathf::PI, 8, -0.5f, 0.25f, 0.0f);
    profile.insert(profile.end(), bottom.begin(), bottom.end());
    b.Revolve(profile);
}

void Plane(Builder& b)
{
    const int cells = 10;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            b.Add({static_cast<float>(x) - 5.0f, 0.0f, static_cast<float>(z) - 5.0f}, Vec3::Up,
                  {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
    for (uint32_t z = 0; z < cells; ++z)
        for (uint32_t x = 0; x < cells; ++x) {
            // Rows hold 11 vertices for 10 cells, so the first cell uses 0, 1, 12 and 11.
            uint32_t a = z * (cells + 1) + x;
            b.Quad(a, a + 1, a + cells + 2, a + cells + 1);
        }
}

void QuadShape(Builder& b)
{
    uint32_t i0 = b.Add({-0.5f, -0.5f, 0}, Vec3::Back, {0, 0});
    uint32_t i1 = b.Add({0.5f, -0.5f, 0}, Vec3::Back, {1, 0});
    uint32_t i2 = b.Add({0.5f, 0.5f, 0}, Vec3::Back, {1, 1});
    uint32_t i3 = b.Add({-0.5f, 0.5f, 0}, Vec3::Back, {0, 1});
    b.Quad(i0, i1, i2, i3);
}

} // namespace

namespace {

// One primitive's data, generated once: a new primitive mesh copies it.
struct PrimitiveShape {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> triangles;
};

PrimitiveShape BuildShape(PrimitiveKind kind)
{
    Builder b;
    switch (kind) {
    case PrimitiveKind::Cube:
        Cube(b);
        break;
    case PrimitiveKind::Sphere:
        b.Revolve(Arc(0.0f, Mathf::PI, 16, 0.0f, 1.0f, 0.0f));
        break;
    case PrimitiveKind::Cylinder:
        Cylinder(b);
        break;
    case PrimitiveKind::Capsule:
        Capsule(b);
        break;
    case PrimitiveKind::Plane:
        Plane(b);
        break;
    case PrimitiveKind::Quad:
        QuadShape(b);
        break;
    }
    b.Orient();
    return {std::move(b.vertices), std::move(b.normals), std::move(b.uvs), std::move(b.triangles)};
}

const PrimitiveShape& ShapeOf(PrimitiveKind kind)
{
    // Built on the first call, all kinds together. The kind's value is the array index, so a new
    // kind needs a larger array and a case in BuildShape.
    static const std::array<PrimitiveShape, 6> shapes = [] {
        std::array<PrimitiveShape, 6> made;
        for (size_t i = 0; i < made.size(); ++i)
            made[i] = BuildShape(static_cast<PrimitiveKind>(i));
        return made;
    }();
    return shapes[static_cast<size_t>(kind)];
}

} // namespace

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveKind kind)
{
    const PrimitiveShape& shape = ShapeOf(kind);
    auto mesh = std::make_shared<Mesh>(std::string(MemberName(kind, "Mesh")));
    mesh->vertices = shape.vertices;
    mesh->normals = shape.normals;
    mesh->uvs = shape.uvs;
    mesh->triangles = shape.triangles;
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Clone() const
{
    auto copy = std::make_shared<Mesh>(GetName());
    copy->vertices = vertices;
    copy->normals = normals;
    copy->uvs = uvs;
    copy->triangles = triangles;
    copy->bounds = bounds;
    return copy;
}

void Mesh::SetVertices(std::vector<Vector3> values)
{
    vertices = std::move(values);
    ++version;
}

void Mesh::RecalculateNormals()
{
    normals.assign(vertices.size(), Vector3(0.0f));
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Triangles may refer to vertices that an edit has removed; these are skipped.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Left unnormalised: its length is twice the triangle's area, which supplies the
        // weighting.
        Vector3 n = Vec3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals)
        n = Vec3::Normalize(n);
    ++version;
}

void Mesh::RecalculateBounds()
{
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Stored as centre and half size: corners at -0.5 and 0.5 give 0 and 0.5.
    bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    ++version;
}

} // namespace Engine
