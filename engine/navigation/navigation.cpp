/*
 * Turns static colliders into box triangles, passes them through Recast's voxel stages into one
 * Detour mesh, and answers point and path queries from it. The bake is lazy: queries go through
 * EnsureBaked, so the first one after a scene load pays for the whole build. Once per frame the
 * system advances its listed agents, which plan any pending destination and then walk their own
 * copy of the corners without asking the mesh again. An agent's position lies at mesh level, and
 * its transform sits baseOffset above that.
 */
#include "engine/navigation/navigation.h"

#include "engine/log.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_system.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Caps both the polygons in a route and the corners made from it. A route cut off here ends before
// the target polygon, so it is reported as partial.
constexpr int MaxPolys = 512;
// Half sizes of the box searched around a path's endpoints: 2 units sideways but 4 up and down, so
// a point well above the floor still finds it.
constexpr float SearchExtents[3] = {2.0f, 4.0f, 2.0f};

struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;

    // A box from its eight corners, every face wound so that its normal points outwards.
    void AddBox(Vector3 center, Quaternion rotation, Vector3 half)
    {
        int base = static_cast<int>(vertices.size() / 3);
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i pick the sign of x, y and z, so corner 5 is (+x, -y, +z). The
            // face table below depends on this numbering.
            Vector3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
            Vector3 p = center + rotation * corner;
            vertices.insert(vertices.end(), {p.x, p.y, p.z});
        }
        static constexpr int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                            {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (const auto& face : faces) {
            Triangle(base, center, base + face[0], base + face[1], base + face[2]);
            Triangle(base, center, base + face[0], base + face[2], base + face[3]);
        }
    }

    Vector3 Vertex(int index) const
    {
        auto i = static_cast<size_t>(index) * 3;
        return {vertices[i], vertices[i + 1], vertices[i + 2]};
    }

    void Triangle(int, Vector3 center, int a, int b, int c)
    {
        Vector3 pa = Vertex(a), pb = Vertex(b), pc = Vertex(c);
        Vector3 normal = Vec3::Cross(pb - pa, pc - pa);
        // A normal facing the centre means the winding is inward, and swapping two corners turns
        // it round. Recast reads walkability from the normal's upward part, so a floor wound the
        // wrong way would not be walkable.
        if (Vec3::Dot(normal, (pa + pb + pc) / 3.0f - center) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
};

} // namespace

struct NavigationSystem::Mesh {
    dtNavMesh* navMesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;

    ~Mesh()
    {
        // The query refers to the nav mesh, so it goes first. Both calls accept null, which lets
        // Bake drop a half-built Mesh.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(navMesh);
    }
};

float NavMeshPath::GetLength() const
{
    float length = 0.0f;
    // Starts at the second corner, so an empty path or a single corner has length 0.
    for (size_t i = 1; i < corners.size(); ++i)
        length += Vec3::Distance(corners[i - 1], corners[i]);
    return length;
}

NavigationSystem::NavigationSystem(World& w) : world(w)
{
    world.sceneLoaded.Add(Delegate<Scene&>(this, &NavigationSystem::SceneLoaded));
}

NavigationSystem::~NavigationSystem()
{
    // The delegate points at this object, so it must not outlive it in the world's event.
    world.sceneLoaded.Remove(Delegate<Scene&>(this, &NavigationSystem::SceneLoaded));
}

void NavigationSystem::SceneLoaded(Scene&)
{
    stale = true;
}

bool NavigationSystem::IsBaked() const
{
    // Stays true while a stale mesh waits to be replaced, because only Bake discards the old one.
    return mesh != nullptr;
}

bool NavigationSystem::EnsureBaked()
{
    // A failed bake leaves the mesh null, so the next use tries again even though stale is already
    // false.
    return (!stale && mesh) || Bake();
}

// Runs the stages strictly in order, each reading the result of the one before. The old mesh is
// dropped at the start, so any failure leaves the system with no mesh at all.
bool NavigationSystem::Bake()
{
    stale = false;
    mesh.reset();
    Geometry geometry;
    PhysicsScene::Impl& physics = EnsurePhysics(world).GetMainScene().GetImpl();
    for (const auto& actor : physics.colliders) {
        if (actor->kind != PhysicsDetail::ActorKind::Static) continue;
        Collider& collider = *actor->collider;
        if (auto* box = dynamic_cast<BoxCollider*>(&collider)) {
            geometry.AddBox(box->GetWorldCenter(), box->GetWorldRotation(), box->GetWorldHalfExtents());
        } else {
            // Other shapes are baked as their axis-aligned bounds, so the mesh sees a flat-topped,
            // unrotated box in their place.
            Bounds bounds = collider.GetBounds();
            geometry.AddBox(bounds.center, Quat::Identity, bounds.extents);
        }
    }
    if (geometry.triangles.empty()) {
        Log::Warning("Navigation mesh: no static colliders to bake.");
        return false;
    }

    // With the default radius of 0.5 a cell is about 0.167 wide and 0.083 high.
    const float cs = settings.cellSize > 0.0f ? settings.cellSize : settings.agentRadius / 3.0f;
    const float ch = cs * 0.5f;
    rcConfig config{};
    config.cs = cs;
    config.ch = ch;
    config.walkableSlopeAngle = settings.agentSlope;
    // Height and radius round up and climb rounds down, so voxel rounding never lets the agent
    // through a tighter gap or up a higher step than its settings allow. By default the height is
    // 24 cells, and a climb of 0.4 / 0.083 = 4.8 becomes 4.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));
    config.maxEdgeLen = static_cast<int>(12.0f / cs);
    config.maxSimplificationError = 1.3f;
    // Region sizes count cells: at the default cell size, 64 cells are about 1.8 square units.
    // Smaller isolated patches are discarded.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Six is the most vertices Detour accepts in a polygon.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = cs * 6.0f;
    config.detailSampleMaxError = ch;
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
    rcCalcBounds(geometry.vertices.data(), vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, cs, &config.width, &config.height);

    // Recast's own logging is off, so the fail helper below is what reports a broken stage.
    rcContext context(false);
    auto fail = [](const char* what) {
        Log::Error(std::string("Navigation mesh: ") + what + " failed.");
        return false;
    };
    // Each intermediate result is held with its Recast free function, so every early return
    // releases it.
    std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!field || !rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, cs, ch))
        return fail("the height field");
    // Zero marks a triangle as unwalkable, and the next call only raises the ones within the slope
    // limit. Steep triangles are still rasterised and so still block the way.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(), vertexCount,
                            geometry.triangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(), areas.data(),
                              triangleCount, *field, config.walkableClimb))
        return fail("rasterising");
    // This filter can make a low obstacle walkable again, so it runs before the two that take
    // walkability away at ledges and under low ceilings.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);

    std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> compact(rcAllocCompactHeightfield(),
                                                                                   rcFreeCompactHeightfield);
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact))
        return fail("the compact height field");
    // Erosion pulls the walkable area back from walls and edges by the agent's radius, so paths
    // can treat the agent as a point. The regions are grown from the distance field, which must
    // therefore be built first.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return fail("the regions");
    std::unique_ptr<rcContourSet, void (*)(rcContourSet*)> contours(rcAllocContourSet(), rcFreeContourSet);
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return fail("the contours");
    std::unique_ptr<rcPolyMesh, void (*)(rcPolyMesh*)> polys(rcAllocPolyMesh(), rcFreePolyMesh);
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys)) return fail("the polygons");
    std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail(rcAllocPolyMeshDetail(),
                                                                          rcFreePolyMeshDetail);
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return fail("the detail mesh");
    // The stages above can succeed with no polygons, for example when every surface is too steep.
    // Detour would refuse such input, so this case gets its own warning.
    if (polys->npolys == 0) {
        Log::Warning("Navigation mesh: nothing walkable.");
        return false;
    }
    // The query filter accepts polygons by flag bits, and bit 1 here pairs with setIncludeFlags(1)
    // below. Without it no search would match anything.
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike their counterparts in config, which count cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("the Detour data");
    auto built = std::make_unique<Mesh>();
    built->navMesh = dtAllocNavMesh();
    // After a successful init the nav mesh owns data and frees it; until then the buffer belongs
    // to this method.
    if (built->navMesh == nullptr || dtStatusFailed(built->navMesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("the Detour mesh");
    }
    // A search that uses up its 2048 nodes still yields a route towards the closest polygon
    // reached.
    built->query = dtAllocNavMeshQuery();
    if (built->query == nullptr || dtStatusFailed(built->query->init(built->navMesh, 2048)))
        return fail("the Detour query");
    built->filter.setIncludeFlags(1);
    // Assigned last, so a non-null mesh always has a working query.
    mesh = std::move(built);
    return true;
}

bool NavigationSystem::SamplePosition(Vector3 position, Vector3& found, float maxDistance)
{
    if (!EnsureBaked()) return false;
    float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero reference when the box holds no polygon, and nearest is
    // then not usable.
    if (dtStatusFailed(mesh->query->findNearestPoly(&position.x, extents, &mesh->filter, &ref, nearest)) || ref == 0)
        return false;
    found = Vector3(nearest[0], nearest[1], nearest[2]);
    // The search covers a box, so its corners need this check: with maxDistance 2, a point 1.5
    // away in both x and z is 2.12 away and is rejected. By then found has been written, so read
    // it only when the result is true.
    return Vec3::Distance(found, position) <= maxDistance;
}

// A partial route also returns true, so callers that need to reach the target must check the
// status. On failure the path is left empty and Invalid.
bool NavigationSystem::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path)
{
    path.Clear();
    if (!EnsureBaked()) return false;
    dtNavMeshQuery& query = *mesh->query;
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (dtStatusFailed(query.findNearestPoly(&from.x, SearchExtents, &mesh->filter, &startRef, start)) || startRef == 0)
        return false;
    if (dtStatusFailed(query.findNearestPoly(&to.x, SearchExtents, &mesh->filter, &endRef, end)) || endRef == 0)
        return false;
    dtPolyRef polysFound[MaxPolys];
    int polyCount = 0;
    if (dtStatusFailed(query.findPath(startRef, endRef, start, end, &mesh->filter, polysFound, &polyCount, MaxPolys)) ||
        polyCount == 0)
        return false;
    bool partial = polysFound[polyCount - 1] != endRef;
    // The straight path must end inside the last polygon of the route, so the end moves to that
    // polygon's closest point.
    if (partial) query.closestPointOnPoly(polysFound[polyCount - 1], end, end, nullptr);
    float straight[MaxPolys * 3];
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(start, end, polysFound, polyCount, straight, nullptr, nullptr,
                                              &cornerCount, MaxPolys)))
        return false;
    // Corner 0 is the start point itself. When start and end coincide it is the only corner.
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return true;
}

void NavigationSystem::OnAfterRoutines()
{
    if (agents.empty()) return;
    float dt = Time::DeltaTime();
    // Iterates over a copy, so agents joining or leaving the list during the loop cannot
    // invalidate it; a reference that has become null is skipped.
    std::vector<Ref<NavMeshAgent>> walking(agents.begin(), agents.end());
    for (auto& ref : walking)
        if (NavMeshAgent* agent = ref.Get()) agent->Advance(*this, dt);
}

NavigationSystem& EnsureNavigation(World& world)
{
    if (auto* system = world.GetSystem<NavigationSystem>()) return *system;
    return world.AddSystem(std::make_unique<NavigationSystem>(world));
}

NavigationSystem& NavMesh::Get()
{
    return EnsureNavigation(World::Current());
}

// Agent

NavMeshAgent::~NavMeshAgent()
{
    // OnDisabled clears listed, so an agent already taken off the list does not touch the world
    // here. GetSystem is used so that teardown does not create a system.
    if (!listed) return;
    if (auto* system = GetWorld().GetSystem<NavigationSystem>()) std::erase(system->agents, this);
}

void NavMeshAgent::OnEnabled()
{
    NavigationSystem& system = EnsureNavigation(GetWorld());
    system.agents.push_back(this);
    listed = true;
    position = GetTransform().GetPosition() - Vector3(0, baseOffset, 0);
    Vector3 onMesh;
    // With no mesh within 2 units the agent keeps its unsnapped position.
    if (system.SamplePosition(position, onMesh, 2.0f)) position = onMesh;
}

void NavMeshAgent::OnDisabled()
{
    // Path, destination and pending flag are kept, so an agent enabled again carries on from them.
    if (auto* system = GetWorld().GetSystem<NavigationSystem>()) std::erase(system->agents, this);
    listed = false;
    velocity = Vec3::Zero;
    currentSpeed = 0.0f;
}

bool NavMeshAgent::SetDestination(Vector3 target)
{
    // Only records the request; Advance plans it. The result tells whether the agent is active and
    // enabled, and says nothing about whether the target can be reached.
    destination = target;
    pending = true;
    return IsActiveAndEnabled();
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& out)
{
    // Stricter than the system's method: a partial route gives false, though out still holds its
    // corners.
    return EnsureNavigation(GetWorld()).CalculatePath(position, target, out) &&
           out.GetStatus() == NavMeshPathStatus::Complete;
}

float NavMeshAgent::GetRemainingDistance() const
{
    if (pending || path.GetCorners().empty()) return Mathf::Infinity;
    const auto& corners = path.GetCorners();
    if (nextCorner >= corners.size()) return 0.0f;
    // Measures to the corner being walked to, then adds the later segments: 3 to the next corner
    // and 4 beyond it give 7.
    float remaining = Vec3::Distance(position, corners[nextCorner]);
    for (size_t i = nextCorner + 1; i < corners.size(); ++i)
        remaining += Vec3::Distance(corners[i - 1], corners[i]);
    return remaining;
}

void NavMeshAgent::ResetPath()
{
    path.Clear();
    pending = false;
    nextCorner = 0;
}

bool NavMeshAgent::Warp(Vector3 target)
{
    Vector3 onMesh;
    // Tested before anything changes, so a failed warp leaves the position and path as they were.
    if (!EnsureNavigation(GetWorld()).SamplePosition(target, onMesh, 2.0f)) return false;
    position = onMesh;
    velocity = Vec3::Zero;
    currentSpeed = 0.0f;
    ResetPath();
    if (updatePosition) GetTransform().SetPosition(position + Vector3(0, baseOffset, 0));
    return true;
}

void NavMeshAgent::Advance(NavigationSystem& system, float dt)
{
    if (pending) {
        pending = false;
        // Corner 0 is where the agent already stands, so walking begins with corner 1.
        nextCorner = 1;
        if (!system.CalculatePath(position, destination, path)) path.Clear();
    }
    const auto& corners = path.GetCorners();
    float remaining = GetRemainingDistance();
    // The 1e-3 floor lets an agent with no stopping distance arrive despite rounding left in the
    // sum.
    bool arrived = corners.empty() || remaining <= std::max(stoppingDistance, 1e-3f);
    float desired = 0.0f;
    if (!stopped && !arrived) {
        desired = speed;
        // The highest speed from which the agent can still stop in the distance left, sqrt(2ad).
        // With acceleration 8, 1 unit left allows 4, above the default speed of 3.5, while 0.5
        // left allows 2.83.
        if (autoBraking && acceleration > 0.0f)
            desired = std::min(desired, std::sqrt(2.0f * acceleration * std::max(remaining - stoppingDistance, 0.0f)));
    }
    // Slowing down uses the same rate, so a stopped agent coasts along its path until its speed
    // reaches zero.
    currentSpeed = Mathf::MoveTowards(currentSpeed, desired, acceleration * dt);
    if (arrived && !autoBraking) currentSpeed = 0.0f;

    // Walk the corners by this frame's distance; the straight path stays on the mesh.
    float step = currentSpeed * dt;
    Vector3 start = position;
    // Distance left over at a corner carries into the next segment: a step of 1 with the corner
    // 0.4 away leaves 0.6 to walk beyond it.
    while (step > 0.0f && nextCorner < corners.size()) {
        Vector3 toCorner = corners[nextCorner] - position;
        float distance = Vec3::Magnitude(toCorner);
        float left = remaining - stoppingDistance;
        // Also limited by the distance to the stopping point, so a long frame cannot overshoot it.
        float move = std::min({step, distance, std::max(left, 0.0f)});
        if (distance > 0.0f) position += toCorner * (move / distance);
        step -= move;
        remaining -= move;
        // The tolerance counts a corner as reached despite rounding, and steps past a corner of
        // zero distance.
        if (move >= distance - 1e-5f)
            ++nextCorner;
        else
            break;
        if (remaining <= stoppingDistance) break;
    }
    // Taken from the real displacement, so it can be lower than currentSpeed when the walk was cut
    // short.
    velocity = dt > 0.0f ? (position - start) / dt : Vec3::Zero;

    Transform& transform = GetTransform();
    if (updatePosition) transform.SetPosition(position + Vector3(0, baseOffset, 0));
    // Dropping y keeps the agent upright on slopes. Below a speed of about 1e-4 it keeps its
    // rotation, since a zero direction would turn it towards identity.
    Vector3 flat(velocity.x, 0.0f, velocity.z);
    if (updateRotation && Vec3::SqrMagnitude(flat) > 1e-8f)
        transform.SetRotation(
            Quat::RotateTowards(transform.GetRotation(), Quat::LookRotation(flat), angularSpeed * dt));
}

} // namespace Engine
