/*
 * Checks the data that renderers, meshes, lines and trails hold, without drawing anything. Most
 * tests set up one component, change it or its transform, and compare the resulting geometry or
 * settings with values worked out by hand. The trail tests also advance the world with Step,
 * because points are recorded and dropped as time passes.
 */
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"

#include "support/engine_test.h"

using namespace Engine;

namespace {
class RenderTest : public EngineTest {};
} // namespace

TEST_F(RenderTest, PrimitivesHaveTheirSizeAndFaceOutwards)
{
    // The size is the full extent of the bounds; a plane is flat in y and a quad in z, so these
    // extents are 0.
    struct Case {
        PrimitiveKind kind;
        Vector3 size;
    };
    for (Case c : {Case{PrimitiveKind::Cube, {1, 1, 1}}, Case{PrimitiveKind::Sphere, {1, 1, 1}},
                   Case{PrimitiveKind::Cylinder, {1, 2, 1}}, Case{PrimitiveKind::Capsule, {1, 2, 1}},
                   Case{PrimitiveKind::Plane, {10, 0, 10}}, Case{PrimitiveKind::Quad, {1, 1, 0}}}) {
        auto mesh = Mesh::CreatePrimitive(c.kind);
        SCOPED_TRACE(mesh->GetName());
        ASSERT_GT(mesh->GetTriangles().size(), 0u);
        EXPECT_EQ(mesh->GetTriangles().size() % 3, 0u);
        EXPECT_EQ(mesh->GetNormals().size(), mesh->GetVertices().size());
        EXPECT_TRUE(Vec3::Equal(mesh->GetBounds().GetSize(), c.size));
        EXPECT_TRUE(Vec3::Equal(mesh->GetBounds().center, Vec3::Zero));
        const auto& v = mesh->GetVertices();
        const auto& n = mesh->GetNormals();
        const auto& t = mesh->GetTriangles();
        int inward = 0;
        for (size_t i = 0; i < t.size(); i += 3) {
            // Triangles are index triples. The cross product of two edges gives the side that the
            // winding faces, and it must agree with the summed vertex normals. A triangle without
            // area gives 0 and counts as inward too, so degenerate triangles also fail.
            Vector3 face = Vec3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            if (Vec3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) <= 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
    auto quad = Mesh::CreatePrimitive(PrimitiveKind::Quad);
    EXPECT_EQ(quad->GetNormals()[0], Vec3::Back);
}

TEST_F(RenderTest, EditedVerticesGetNewNormalsAndBounds)
{
    auto mesh = Mesh::CreatePrimitive(PrimitiveKind::Quad);
    // `auto` makes a copy, so the mesh stays as it was until SetVertices hands the scaled points
    // back.
    auto vertices = mesh->GetVertices();
    for (Vector3& p : vertices)
        p *= 4.0f;
    // Read before the first change; the test asks only that the version grows, not by how much.
    uint64_t version = mesh->GetVersion();
    mesh->SetVertices(vertices);
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    EXPECT_GT(mesh->GetVersion(), version);
    EXPECT_TRUE(Vec3::Equal(mesh->GetBounds().GetSize(), {4, 4, 0}));
    EXPECT_TRUE(Vec3::Equal(mesh->GetNormals()[2], Vec3::Back));
}

TEST_F(RenderTest, GetMaterialGivesTheRendererItsOwnCopy)
{
    auto shared = Material::Create("Enemy", Color::Red());
    auto& a = SceneObject::Create("a").AddComponent<MeshRenderer>();
    auto& b = SceneObject::Create("b").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    auto own = a.GetMaterial();
    // Fading the copy must leave the shared material opaque, which is checked through `b` below.
    own->SetAlpha(0.25f);
    EXPECT_NE(own, shared);
    EXPECT_EQ(a.GetMaterial(), own) << "the copy is made once";
    EXPECT_EQ(own->GetName(), "Enemy (Instance)");
    EXPECT_EQ(b.GetSharedMaterial()->GetColor().a, 1.0f);
    // Assigning a shared material again replaces the renderer's own copy.
    a.SetSharedMaterial(shared);
    EXPECT_EQ(a.GetSharedMaterial(), shared);
    // A renderer that was given no material returns null instead of making one.
    EXPECT_EQ(SceneObject::Create("c").AddComponent<MeshRenderer>().GetMaterial(), nullptr);
}

TEST_F(RenderTest, WorldBoundsFollowTheTransform)
{
    auto& object = SceneObject::Create("box");
    object.AddComponent<MeshFilter>().SetPrimitive(PrimitiveKind::Cube);
    auto& renderer = object.AddComponent<MeshRenderer>();
    object.GetTransform().SetPosition({5, 0, 0});
    object.GetTransform().SetLocalScale({2, 4, 2});
    // The unit cube comes from the MeshFilter on the same object; scaled by (2, 4, 2) and moved by
    // 5 in x, it gives the bounds expected here.
    Bounds bounds = renderer.GetWorldBounds();
    EXPECT_TRUE(Vec3::Equal(bounds.center, {5, 0, 0}));
    EXPECT_TRUE(Vec3::Equal(bounds.GetSize(), {2, 4, 2}));
}

TEST_F(RenderTest, FogAndSkySettingsBelongToTheWorld)
{
    // A reference to the live settings, so the effect of SetSkybox further down is visible through
    // it.
    RenderSettingsData& settings = RenderSettings::Get();
    EXPECT_FALSE(settings.fog);
    settings.fog = true;
    settings.fogStart = 10;
    settings.fogEnd = 30;
    // The factor is (distance - start) / (end - start), held within 0 and 1: 20 gives 10 / 20 =
    // 0.5, while 5 would give -0.25 and 40 would give 1.5.
    EXPECT_FLOAT_EQ(settings.FogFactor(5), 0.0f);
    EXPECT_FLOAT_EQ(settings.FogFactor(20), 0.5f);
    EXPECT_FLOAT_EQ(settings.FogFactor(40), 1.0f);
    RenderSettings::SetSkybox(Material::Create("Sky"));
    EXPECT_EQ(settings.skyMode, SkyMode::Material);
    RenderSettings::SetSkybox(nullptr);
    EXPECT_EQ(settings.skyMode, SkyMode::Color);
}

TEST_F(RenderTest, LinesKeepTheirPointsAndLocalLinesFollowTheTransform)
{
    auto& line = SceneObject::Create("line").AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(1, {0, 0, 4});
    // With 2 positions the valid indexes are 0 and 1. Writing to 5 is ignored and doesn't grow the
    // line, and reading it gives zero.
    line.SetPosition(5, {9, 9, 9});
    EXPECT_EQ(line.GetPosition(1), Vector3(0, 0, 4));
    EXPECT_EQ(line.GetPosition(5), Vector3(0.0f));
    line.useWorldSpace = false;
    line.GetTransform().SetPosition({1, 0, 0});
    EXPECT_EQ(line.GetWorldPositions()[1], Vector3(1, 0, 4));
    line.startWidth = 1;
    line.endWidth = 0;
    // The width runs linearly from start to end: 1 + (0 - 1) * 0.25 = 0.75.
    EXPECT_FLOAT_EQ(line.WidthAt(0.25f), 0.75f);
}

TEST_F(RenderTest, TrailsRecordTheirPathAndForgetOldPoints)
{
    auto& trail = SceneObject::Create("bullet").AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.5f;
    for (int i = 0; i < 4; ++i) {
        trail.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        Step(1, 0.2f);
    }
    // The move from 3 to 3.2 is below the minimum distance of 0.5 and adds no point. By the end of
    // this step the points at x = 0 and 1 are about 0.8 and 0.6 s old and gone; those at 2 and 3
    // remain, oldest first.
    trail.GetTransform().SetPosition({3.2f, 0, 0});
    Step(1, 0.2f);
    ASSERT_EQ(trail.GetPositionCount(), 2) << "points older than 0.5 s are gone; a short step adds none";
    EXPECT_EQ(trail.GetPoints().front().position, Vector3(2, 0, 0));
    trail.Clear();
    EXPECT_EQ(trail.GetPositionCount(), 0);
}

// A trail takes room for all the points it can hold when it starts, and a pooled bullet's trail,
// cleared and flown again, needs no new memory.
TEST_F(RenderTest, ATrailAllocatesOnceForItsWholeLife)
{
    auto& trail = SceneObject::Create("bullet").AddComponent<TrailRenderer>();
    // Both limits are set before the first step, since the room is taken when the trail starts.
    trail.time = 0.5f;
    trail.minVertexDistance = 0.01f;
    const void* memory = nullptr;
    auto fly = [&] {
        // 90 frames at 60 per second last 1.5 s, three times the trail's 0.5 s, so old points are
        // dropped while new ones arrive. Each move of 0.1 exceeds the minimum distance, so each
        // frame can add a point.
        for (int i = 0; i < 90; ++i) {
            trail.GetTransform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
            Step(1, 1.0f / 60.0f);
            // The address is taken once, after the first step, and kept for the second flight, so
            // a reallocation after Clear would be noticed as well.
            if (memory == nullptr) memory = trail.GetPoints().data();
            ASSERT_EQ(trail.GetPoints().data(), memory) << "frame " << i;
        }
    };
    fly();
    EXPECT_GE(trail.GetPositionCount(), 30) << "half a second of frames";
    trail.Clear();
    fly();
}
