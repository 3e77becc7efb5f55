/*
 * Checks the geometry BuildPrimitive returns for six primitive kinds: bounds, unit normals,
 * texture coordinates, winding and outward direction. Winding is compared with the vertex normals,
 * and for the curved closed shapes the normals are compared with the direction away from the
 * middle, so together they settle which side culling keeps.
 */
#include "engine/platform/primitive_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace Engine::Platform;

TEST(PrimitiveMeshTest, CubeIsAUnitBoxOfTwelveTriangles)
{
    MeshData cube = BuildPrimitive(PrimitiveKind::Cube);
    // Four vertices for each of six faces, since a corner needs a different normal on each face it
    // touches; 12 triangles * 3 = 36 indices.
    EXPECT_EQ(cube.vertices.size(), 24u);
    EXPECT_EQ(cube.indices.size(), 36u);
    for (const MeshVertex& v : cube.vertices)
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_FLOAT_EQ(std::abs(v.position[axis]), 0.5f);
}

TEST(PrimitiveMeshTest, EveryPrimitiveHasItsSizeUnitNormalsAndFrontFacesClockwise)
{
    struct Case {
        PrimitiveKind kind;
        Vector3 min, max;
    };
    const Case cases[] = {
        {PrimitiveKind::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveKind::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveKind::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveKind::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveKind::Plane, {-5, 0, -5}, {5, 0, 5}},
        {PrimitiveKind::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PrimitiveName(c.kind)));
        MeshData mesh = BuildPrimitive(c.kind);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        // Started inside out, so the first vertex replaces both; the single value fills all three
        // components.
        Vector3 low{1e9f}, high{-1e9f};
        for (const MeshVertex& v : mesh.vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            EXPECT_TRUE(v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(low[axis], c.min[axis], 1e-4f);
            EXPECT_NEAR(high[axis], c.max[axis], 1e-4f);
        }
        // Left-handed, clockwise from the front: the face normal points the way the vertex normals do.
        int inward = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& d = mesh.vertices[mesh.indices[i + 2]];
            // For a = (0, 0, 0), b = (0, 1, 0), d = (1, 0, 0) the cross product is (0, 0, -1),
            // towards a viewer who looks along +z and sees a, b, d clockwise. A triangle of zero
            // area gives 0 and is not counted.
            if (glm::dot(glm::cross(b.position - a.position, d.position - a.position), a.normal + b.normal + d.normal) < 0)
                ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
}

TEST(PrimitiveMeshTest, ClosedShapesFaceOutwards)
{
    // Normals of closed shapes point away from the centre line, so culling keeps the outside.
    for (PrimitiveKind kind : {PrimitiveKind::Sphere, PrimitiveKind::Cylinder, PrimitiveKind::Capsule}) {
        MeshData mesh = BuildPrimitive(kind);
        for (const MeshVertex& v : mesh.vertices) {
            Vector3 radial = kind == PrimitiveKind::Sphere ? v.position : Vector3{v.position.x, 0, v.position.z};
            // Vertices near the axis have no clear outward direction, and a flat cap's normal is
            // at right angles to the radial one, giving 0; both are left out.
            if (glm::length(radial) > 0.05f && std::abs(v.normal.y) < 0.99f) {
                EXPECT_GT(glm::dot(radial, v.normal), 0.0f) << PrimitiveName(kind);
            }
        }
    }
}
