// primitive_mesh.h: the generated meshes every renderer knows (cube, sphere, cylinder, capsule,
// plane, quad).
//
// Sizes are those a level designer expects of built-in primitives:
//   Cube      1 x 1 x 1, centred
//   Sphere    radius 0.5
//   Cylinder  radius 0.5, height 2 (y from -1 to 1), capped
//   Capsule   radius 0.5, height 2 including the two half spheres
//   Plane     10 x 10 on x and z, facing +y, 10 x 10 cells
//   Quad      1 x 1 on x and y, facing -z (towards a camera looking along +z)
// Triangles are clockwise seen from their front (left-handed space: cross(b - a, c - a) points
// out of the surface); back ends cull counter-clockwise faces.
#pragma once

#include "engine/math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::Platform {

enum class PrimitiveKind : uint8_t { Cube, Sphere, Cylinder, Capsule, Plane, Quad };
inline constexpr int PrimitiveKindCount = 6;

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices; ///< triangle list
};

/// Builds the mesh of a primitive (a fresh copy each call).
MeshData BuildPrimitive(PrimitiveKind kind);
/// "Cube", "Sphere", ...
std::string_view PrimitiveName(PrimitiveKind kind);

} // namespace Engine::Platform
