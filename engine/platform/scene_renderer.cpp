/*
 * Turns the current world into a DrawList once per Render call and passes it to the back end.
 * Render fills the environment, opens one camera pass per view, sorts renderer components by type
 * into meshes and world quads, adds the UI last and then draws. Mesh, texture and font caches
 * outlive the frame and own the back end handles, which the destructor gives back. The strip,
 * glyph and camera vectors are scratch buffers reused between calls, so their content means
 * nothing once the method that filled them is done.
 */
#include "engine/platform/scene_renderer.h"

#include "engine/application.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/log.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_registry.h"
#include "engine/render/renderer.h"
#include "engine/scene_object.h"
#include "engine/transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace Engine::Platform {
namespace {

constexpr std::string_view BuiltinPrefix = "Builtin/";

/// A round spot: full alpha in the middle falling to 0 at the rim; `edge` is the solid fraction.
Bitmap RoundSpot(int size, float edge, float alpha)
{
    // Alpha falls linearly from `edge` to the rim and is then squared for a softer edge. With edge
    // 0.35 and alpha 0.8, a pixel at r = 0.675 gets a = 1 - 0.325 / 0.65 = 0.5, and 0.5 * 0.5 *
    // 0.8 * 255 = 51.
    Bitmap image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half pixel samples pixel centres, which keeps the spot symmetric: at size 64 the
            // outer columns lie at -0.984 and +0.984.
            float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
            float r = std::sqrt(dx * dx + dy * dy);
            // The rim test comes first, so an `edge` of 1 never reaches the division by 1 - edge.
            float a = r >= 1.0f ? 0.0f : r <= edge ? 1.0f : 1.0f - (r - edge) / (1.0f - edge);
            image.SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(a * a * alpha * 255.0f))});
        }
    return image;
}

// Rejects empty paths, a leading slash and ".." anywhere, even inside a file name. The slash
// matters because appending an absolute path with std::filesystem's operator/ discards the
// directory on its left.
bool IsSafeResourcePath(std::string_view path)
{
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos;
}

DrawBlend BlendOf(const Material* material)
{
    if (material == nullptr) return DrawBlend::Opaque;
    // Tested before transparency, so a shader name containing "Additive" wins whatever
    // IsTransparent says.
    if (material->GetShader().find("Additive") != std::string::npos) return DrawBlend::Additive;
    return material->IsTransparent() ? DrawBlend::Alpha : DrawBlend::Opaque;
}

/// Blended draw for world batches (lines, particles, text): opaque materials blend by alpha.
DrawBlend BatchBlendOf(const Material* material)
{
    DrawBlend blend = BlendOf(material);
    return blend == DrawBlend::Opaque ? DrawBlend::Alpha : blend;
}

bool InMask(int mask, int layer)
{
    // Layers outside 0 to 31 have no bit and pass every mask; testing them first also avoids an
    // undefined shift. Mask 5 (binary 101) lets layers 0 and 2 through and stops layer 1.
    return layer < 0 || layer > 31 || ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}

} // namespace

// Keeps only a reference: the back end must outlive this object, whose destructor still calls it.
SceneRenderer::SceneRenderer(RenderBackEnd& backEnd) : renderer(backEnd) {}

SceneRenderer::~SceneRenderer()
{
    for (auto& [mesh, entry] : meshes)
        renderer.DestroyMesh(entry.handle);
    // Textures that failed to load are cached as default handles and are passed here too, so
    // DestroyTexture has to accept those.
    for (auto& [path, texture] : textures)
        renderer.DestroyTexture(texture);
    for (auto& [name, font] : fonts)
        renderer.DestroyTexture(font.texture);
}

void SceneRenderer::SetTargetSize(int w, int h)
{
    // Zero or negative sizes become 1, so the list, the Screen and the UI are never given an empty
    // target.
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
    OnFrameBegin();
}

void SceneRenderer::OnFrameBegin()
{
    // The Screen is updated even without a world. Sending the size again on each call also reaches
    // a UI system that was added after SetTargetSize.
    Screen::SetResolution(width, height);
    if (World* world = World::CurrentOrNull())
        if (auto* ui = world->GetSystem<UiSystem>())
            ui->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

void SceneRenderer::Render()
{
    // The list is reset even when there is no world; the back end then still draws a frame of the
    // right size, with nothing collected from a scene.
    list.Clear();
    list.width = width;
    list.height = height;
    if (World::CurrentOrNull() != nullptr) {
        ReadEnvironment();
        Camera::GetAllCameras(cameras);
        // Lower depth comes first, so cameras with a higher depth are drawn over them.
        InsertionSort(cameras.begin(), cameras.end(),
                      [](const Camera* a, const Camera* b) { return a->GetDepth() < b->GetDepth(); });
        for (const Camera* camera : cameras)
            CollectView(ViewOf(*camera));
        if (cameras.empty())
            for (const RenderView& view : fallbackViews)
                CollectView(view);
        // The UI is added once, after all the views, and also when there was no view at all.
        canvases.Draw(list);
    }
    renderer.Draw(list);
    // Must follow Draw: the list refers to meshes by handle, and releasing one earlier could leave
    // the list with a dead handle.
    ReleaseUnusedMeshes();
}

RenderView SceneRenderer::ViewOf(const Camera& camera)
{
    RenderView view;
    const Transform& transform = camera.GetTransform();
    view.position = transform.GetPosition();
    view.rotation = transform.GetRotation();
    view.view = camera.GetWorldToCameraMatrix();
    view.projection = camera.GetProjectionMatrix();
    Rect rect = camera.GetRect();
    view.viewport = {rect.x, rect.y, rect.width, rect.height};
    switch (camera.GetClearFlags()) {
    case CameraClearFlags::Skybox:
        view.clear = ClearMode::Sky;
        break;
    case CameraClearFlags::SolidColor:
        view.clear = ClearMode::SolidColor;
        break;
    case CameraClearFlags::Depth:
        view.clear = ClearMode::DepthOnly;
        break;
    case CameraClearFlags::Nothing:
        view.clear = ClearMode::Nothing;
        break;
    }
    view.background = camera.GetBackgroundColor();
    view.cullingMask = static_cast<int>(camera.GetCullingMask());
    return view;
}

void SceneRenderer::ReadEnvironment()
{
    // The environment is read once per frame, so all camera passes share the same sky, ambient,
    // fog and light.
    const RenderSettingsData& settings = RenderSettings::Get();
    Environment& env = list.environment;
    switch (settings.skyMode) {
    case SkyMode::Color:
        env.skyTop = env.skyHorizon = env.skyBottom = settings.skyColor;
        break;
    case SkyMode::Gradient:
        env.skyTop = settings.skyTopColor;
        env.skyHorizon = settings.skyHorizonColor;
        env.skyBottom = settings.skyBottomColor;
        break;
    case SkyMode::Material: {
        // A missing skybox material falls back to the plain sky colour.
        Color c = settings.skybox ? settings.skybox->GetColor() : settings.skyColor;
        env.skyTop = env.skyHorizon = env.skyBottom = c;
        break;
    }
    }
    // The environment holds a single ambient colour, so gradient mode is reduced to its equator
    // colour; modes other than flat and gradient use the sky colour.
    Color ambient = settings.ambientMode == AmbientMode::Flat       ? settings.ambientLight
                    : settings.ambientMode == AmbientMode::Gradient ? settings.ambientEquatorColor
                                                                    : settings.ambientSkyColor;
    env.ambient = ambient * settings.ambientIntensity;
    // Intensity is meant for brightness alone, so alpha is set back to 1 after the multiplication.
    env.ambient.a = 1.0f;
    env.fog = !settings.fog                              ? FogKind::None
              : settings.fogMode == FogMode::Linear      ? FogKind::Linear
              : settings.fogMode == FogMode::Exponential ? FogKind::Exponential
                                                         : FogKind::ExponentialSquared;
    env.fogColor = settings.fogColor;
    env.fogStart = settings.fogStart;
    env.fogEnd = settings.fogEnd;
    env.fogDensity = settings.fogDensity;

    const Light* sun = nullptr;
    RenderRegistry::Of(World::Current()).lights.ForEach<Light>([&](const Light& light) {
        // The strict comparison keeps the light visited first when two are equally bright.
        if (light.kind == LightKind::Directional && (sun == nullptr || light.intensity > sun->intensity)) sun = &light;
    });
    // Without a directional light the direction, colour and intensity below are not written, so a
    // reader has to check hasLight first.
    env.hasLight = sun != nullptr;
    if (sun != nullptr) {
        env.lightDirection = sun->GetDirection();
        env.lightColor = sun->color;
        env.lightIntensity = sun->intensity;
    }
}

void SceneRenderer::CollectView(const RenderView& view)
{
    // The add calls below name no pass and rely on this one having been begun. Finish with `pass`
    // before the next BeginCamera, which may move the passes.
    CameraPass& pass = list.BeginCamera();
    pass.view = view.view;
    pass.projection = view.projection;
    pass.position = view.position;
    pass.viewport = view.viewport;
    pass.clear = view.clear;
    pass.background = view.background;
    RenderRegistry::Of(World::Current()).renderers.ForEach<Engine::Renderer>([&](Engine::Renderer& component) {
        // The mask is applied per view, so one component may be added to several passes or to
        // none.
        if (!InMask(view.cullingMask, component.GetSceneObject().GetLayer())) return;
        // The first matching type wins and a component of no listed type is skipped silently; a
        // new kind of renderer needs its own branch here.
        if (auto* mesh = ObjectCast<MeshRenderer>(&component))
            AddMeshRenderer(*mesh);
        else if (auto* line = ObjectCast<LineRenderer>(&component))
            AddLine(*line, view);
        else if (auto* trail = ObjectCast<TrailRenderer>(&component))
            AddTrail(*trail, view);
        else if (auto* particles = ObjectCast<ParticleSystem>(&component))
            AddParticles(*particles, view);
        else if (auto* text = ObjectCast<Text3D>(&component))
            AddText(*text);
    });
    canvases.DrawWorld(list, view.cullingMask);
}

void SceneRenderer::AddMeshRenderer(MeshRenderer& component)
{
    std::shared_ptr<Mesh> mesh = component.GetMesh();
    if (!mesh) return;
    std::shared_ptr<Material> material = component.GetSharedMaterial();
    MeshDraw draw;
    // Uploading while collecting means the handle already matches the mesh's current version when
    // the list is drawn.
    draw.mesh = Upload(mesh);
    draw.model = component.GetTransform().GetLocalToWorldMatrix();
    if (material) {
        draw.color = material->GetColor();
        draw.emission = material->GetEmission();
        draw.texture = MaterialTexture(material.get(), {});
        // This is an exact comparison, unlike the substring search in BlendOf: only the name
        // "Unlit" turns lighting off.
        draw.lit = material->GetShader() != "Unlit";
    }
    // Outside the material check because BlendOf accepts null and returns opaque.
    draw.blend = BlendOf(material.get());
    draw.order = component.GetSortingOrder();
    list.AddMesh(draw);
}

void SceneRenderer::AddLine(const LineRenderer& line, const RenderView& view)
{
    const auto& positions = line.GetPositions();
    if (positions.size() < 2) return;
    strip.clear();
    // Points are brought into world space before anything is measured, so a scaled transform also
    // affects the lengths below. Width and colour are placeholders until the second pass.
    for (const Vector3& p : positions)
        strip.push_back({line.useWorldSpace ? p : line.GetTransform().TransformPoint(p), 0.0f, {}});
    // Closing the loop repeats the first point and so adds a last segment. Two points stay a
    // single segment, as closing them would only retrace it.
    if (line.loop && strip.size() > 2) strip.push_back(strip.front());
    // Width and colour run along the length.
    float total = 0.0f;
    for (size_t i = 1; i < strip.size(); ++i)
        total += Vec3::Distance(strip[i - 1].position, strip[i].position);
    float run = 0.0f;
    for (size_t i = 0; i < strip.size(); ++i) {
        if (i > 0) run += Vec3::Distance(strip[i - 1].position, strip[i].position);
        // Points at x = 0, 1 and 4 give a total of 4 and t = 0, 0.25 and 1. If all points
        // coincide, the index is used instead; the strip has at least two points, so its divisor
        // is not zero.
        float t = total > 0.0f ? run / total : static_cast<float>(i) / static_cast<float>(strip.size() - 1);
        strip[i].width = line.WidthAt(t);
        strip[i].color = line.ColorAt(t);
    }
    AddStrip(line.GetSharedMaterial().get(), view);
}

void SceneRenderer::AddTrail(const TrailRenderer& trail, const RenderView& view)
{
    // Oldest point first, the object's position as the newest.
    strip.clear();
    // The floor keeps the division by lifetime defined when the trail time is 0.
    float lifetime = std::max(trail.time, 1e-4f);
    auto add = [&](Vector3 position, float age) {
        // Age 0 gives the start width and colour, age equal to lifetime the end ones. With a time
        // of 2, a point aged 0.5 gets t = 0.25.
        float t = Mathf::Clamp01(age / lifetime);
        strip.push_back({position, Mathf::Lerp(trail.startWidth, trail.endWidth, t),
                         Color::Lerp(trail.startColor, trail.endColor, t)});
    };
    for (const TrailRenderer::Point& point : trail.GetPoints())
        add(point.position, point.age);
    Vector3 head = trail.GetTransform().GetPosition();
    // The head is left out when the newest point is already there, which would make a segment of
    // no length. A trail without recorded points draws nothing.
    if (!strip.empty() && !Vec3::Equal(strip.back().position, head)) add(head, 0.0f);
    if (strip.size() >= 2) AddStrip(trail.GetSharedMaterial().get(), view);
}

void SceneRenderer::AddStrip(const Material* material, const RenderView& view)
{
    Color tint = material ? material->GetColor() : Color::White();
    TextureHandle texture = MaterialTexture(material, {});
    DrawBlend blend = BatchBlendOf(material);
    Vector3 cameraRight = Quat::Rotate(view.rotation, Vec3::Right);
    for (size_t i = 1; i < strip.size(); ++i) {
        const StripPoint& a = strip[i - 1];
        const StripPoint& b = strip[i];
        // Widen across the segment, facing the camera.
        Vector3 side =
            Vec3::Normalize(Vec3::Cross(b.position - a.position, view.position - (a.position + b.position) * 0.5f));
        // The cross product vanishes when a segment has no length or points straight at the
        // camera. The camera's right axis then gives the quad some width.
        if (side == Vec3::Zero) side = cameraRight;
        Vector3 sa = side * (a.width * 0.5f), sb = side * (b.width * 0.5f);
        Color ca = a.color * tint, cb = b.color * tint;
        // The texture is stretched once over the strip by point index, not by length: with 5
        // points, the segment at i = 2 covers u from 0.25 to 0.5. Width and colour, in contrast,
        // come from the points themselves.
        float u0 = static_cast<float>(i - 1) / static_cast<float>(strip.size() - 1);
        float u1 = static_cast<float>(i) / static_cast<float>(strip.size() - 1);
        list.AddWorldQuad({a.position - sa, a.position + sa, b.position + sb, b.position - sb},
                          {Vector2{u0, 0}, {u0, 1}, {u1, 1}, {u1, 0}}, {ca, ca, cb, cb}, texture, blend);
    }
}

void SceneRenderer::AddParticles(const ParticleSystem& system, const RenderView& view)
{
    const std::vector<Particle>& particles = system.GetLiveParticles();
    if (particles.empty()) return;
    std::shared_ptr<Material> material = system.GetSharedMaterial();
    Color tint = material ? material->GetColor() : Color::White();
    TextureHandle texture = MaterialTexture(material.get(), "Builtin/SoftCircle");
    DrawBlend blend = BatchBlendOf(material.get());
    // The quads take the view's own axes rather than turning towards the camera position, so the
    // axes are worked out once per system.
    Vector3 right = Quat::Rotate(view.rotation, Vec3::Right);
    Vector3 up = Quat::Rotate(view.rotation, Vec3::Up);
    const Transform& transform = system.GetTransform();
    bool local = system.simulationSpace == SimulationSpace::Local;
    // In local space the larger of the x and y scales applies, never below 0; z is ignored. A
    // particle of size 2 under scale (3, 1, 1) gets half = 2 * 3 * 0.5 = 3.
    float scale = local ? std::max({transform.GetLossyScale().x, transform.GetLossyScale().y, 0.0f}) : 1.0f;
    for (const Particle& p : particles) {
        Vector3 centre = local ? transform.TransformPoint(p.position) : p.position;
        float half = p.size * scale * 0.5f;
        float radians = p.rotation * Mathf::Deg2Rad;
        float c = std::cos(radians), s = std::sin(radians);
        // Spins the quad in the view plane: at 90 degrees r points along up and u along minus
        // right, a counter-clockwise quarter turn on screen.
        Vector3 r = (right * c + up * s) * half;
        Vector3 u = (up * c - right * s) * half;
        list.AddWorldQuad({centre - r - u, centre - r + u, centre + r + u, centre + r - u},
                          {Vector2{0, 1}, {0, 0}, {1, 0}, {1, 1}}, p.color * tint, texture, blend);
    }
}

void SceneRenderer::AddText(const Text3D& text)
{
    if (text.GetText().empty()) return;
    const GlyphAtlas* atlas = GetFont(text.font);
    if (atlas == nullptr) return;
    TextureHandle texture = GetFontTexture(text.font);
    std::shared_ptr<Material> material = text.GetSharedMaterial();
    Color color = text.GetColor() * (material ? material->GetColor() : Color::White());
    float alignX = text.alignment == TextAlignment::Left ? 0.0f : text.alignment == TextAlignment::Center ? 0.5f : 1.0f;
    glyphs.clear();
    // Layout runs at the atlas's baked height and `k` then scales to world units. With
    // characterSize 1, fontSize 20 and a baked height of 40, k is 0.05, so one em spans 2 units.
    float size = atlas->GetPixelHeight();
    Vector2 block = atlas->Layout(text.GetText(), size, alignX, glyphs);
    // World units per layout pixel: characterSize per em at the reference font size 10.
    float k = text.characterSize * static_cast<float>(text.fontSize) / 10.0f / size;
    // Relies on the anchor values running left to right, three to a row, from the top row down.
    // Value 5 gives ax = 1 and ay = 0.5, the middle of the right edge.
    int anchor = static_cast<int>(text.anchor);
    float ax = (anchor % 3) * 0.5f, ay = (anchor / 3) * 0.5f;
    Vector2 origin{block.x * ax, block.y * ay};
    const Matrix4x4& m = text.GetTransform().GetLocalToWorldMatrix();
    // Layout y grows downwards and world y upwards, hence origin.y - y. The anchor point lands on
    // the transform's own origin.
    auto world = [&](float x, float y) { return MultiplyPoint(m, {(x - origin.x) * k, (origin.y - y) * k, 0.0f}); };
    // Text blends by alpha whatever its material's shader; the material contributes only its
    // colour.
    for (const PlacedGlyph& g : glyphs)
        list.AddWorldQuad(
            {world(g.min.x, g.max.y), world(g.min.x, g.min.y), world(g.max.x, g.min.y), world(g.max.x, g.max.y)},
            {Vector2{g.uvMin.x, g.uvMax.y}, g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax}, color, texture,
            DrawBlend::Alpha);
}

MeshHandle SceneRenderer::Upload(const std::shared_ptr<Mesh>& mesh)
{
    auto it = meshes.find(mesh.get());
    // The raw pointer is just a key, since a freed mesh's address can be reused. Comparing the
    // locked weak pointer proves that the entry belongs to this mesh.
    if (it != meshes.end() && it->second.mesh.lock() == mesh) {
        if (it->second.version != mesh->GetVersion()) {
            renderer.UpdateMesh(it->second.handle, *mesh);
            it->second.version = mesh->GetVersion();
        }
        return it->second.handle;
    }
    if (it != meshes.end()) {
        // Same address, another mesh: the old one is gone.
        renderer.DestroyMesh(it->second.handle);
        // Needed because emplace leaves an existing key untouched, so the new handle would not be
        // stored.
        meshes.erase(it);
    }
    // The entry holds a weak pointer, so the cache never keeps a mesh alive.
    MeshEntry entry{mesh, renderer.CreateMesh(*mesh), mesh->GetVersion()};
    meshes.emplace(mesh.get(), entry);
    return entry.handle;
}

void SceneRenderer::ReleaseUnusedMeshes()
{
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.mesh.expired()) {
            renderer.DestroyMesh(it->second.handle);
            // Erasing invalidates the iterator, so the loop continues from the one erase returns.
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
}

TextureHandle SceneRenderer::MaterialTexture(const Material* material, std::string_view fallback)
{
    if (material != nullptr && !material->GetTexturePath().empty()) return GetTexture(material->GetTexturePath());
    // Lines, trails and meshes pass an empty fallback and get the default handle, which draws
    // white.
    return fallback.empty() ? TextureHandle{} : GetTexture(fallback);
}

TextureHandle SceneRenderer::GetTexture(std::string_view path)
{
    // The map's transparent comparator allows this lookup without building a string.
    if (auto it = textures.find(path); it != textures.end()) return it->second;
    std::optional<Bitmap> image;
    if (path == "Builtin/SoftCircle")
        image = RoundSpot(64, 0.0f, 1.0f);
    else if (path == "Builtin/BlobShadow")
        image = RoundSpot(64, 0.35f, 0.8f);
    else if (path.starts_with(BuiltinPrefix))
        image.reset(); // "Builtin/White" and unknown built-ins: white
    else if (IsSafeResourcePath(path)) {
        // PNG is tried before JPG, so it wins when both exist.
        for (const char* extension : {".png", ".jpg"}) {
            image = Bitmap::Load(Application::DataPath() / "Resources" / (std::string(path) + extension));
            if (image) break;
        }
        if (!image) Log::Warning("Texture not found: " + std::string(path));
    } else {
        Log::Warning("Texture path is not a resource path: " + std::string(path));
    }
    // Texture coordinates count v from the bottom of the picture, rows run from its top.
    if (image) image->FlipVertically();
    TextureHandle handle = image ? renderer.CreateTexture(*image) : TextureHandle{};
    // Failures are cached as well: the warning appears once per path, and a file added later is
    // not picked up by this object.
    textures.emplace(std::string(path), handle);
    return handle;
}

const GlyphAtlas* SceneRenderer::GetFont(const std::string& name)
{
    if (auto it = fonts.find(name); it != fonts.end()) return it->second.atlas.get();
    FontEntry entry;
    // Tried in order until one bakes. A name that fails the path check goes straight to
    // DejaVuSans.
    std::vector<std::filesystem::path> candidates;
    if (IsSafeResourcePath(name)) {
        candidates.push_back(Application::DataPath() / "Resources" / "Fonts" / (name + ".ttf"));
        candidates.push_back(std::filesystem::path("/usr/share/fonts/truetype/dejavu") / (name + ".ttf"));
    }
    candidates.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    for (const auto& candidate : candidates)
        if (auto atlas = GlyphAtlas::BakeFile(candidate)) {
            entry.atlas = std::make_unique<GlyphAtlas>(std::move(*atlas));
            // Uploaded without the vertical flip that GetTexture applies, because glyph
            // coordinates count from the top row.
            entry.texture = renderer.CreateTexture(entry.atlas->GetBitmap());
            break;
        }
    if (!entry.atlas) Log::Warning("Font not found: " + name + " (install fonts-dejavu-core)");
    // A font that could not be found is stored with a null atlas, so later calls return null
    // without searching the disk again.
    return fonts.emplace(name, std::move(entry)).first->second.atlas.get();
}

TextureHandle SceneRenderer::GetFontTexture(const std::string& name)
{
    // Makes sure the entry exists, so the lookup below does not insert a blank one that GetFont
    // would then take for a font not found.
    GetFont(name);
    return fonts[name].texture;
}

} // namespace Engine::Platform
