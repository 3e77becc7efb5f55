/*
 * Draws a DrawList with OpenGL 3.3 core. Create runs Init, which links the four programs and makes
 * the streaming buffers and the white fallback texture; after that, texture and mesh handles are
 * plain indices into two slot tables. Draw uploads the world vertices once, runs DrawCamera for
 * each pass (clear or sky, opaque meshes, sorted transparent ones, world batches) and finishes
 * with DrawUi. The steps share GL state such as depth mask, scissor and culling, so each sets what
 * it relies on or restores what it changed. The context must be current for every call, including
 * the destructor.
 */
#include "engine/platform/gl_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <epoxy/gl.h>

namespace Engine::Platform {
namespace {

// The normal is left unnormalised here, since interpolation across a triangle changes its length
// anyway; the fragment shader normalises it.
constexpr const char* MeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Has no #version line, so it must follow the header string and precede the fragment source that
// calls it. `keep` is the share of the original colour that survives: linear fog from 0 to 300 at
// distance 75 keeps 225 / 300 = 0.75. When start and end nearly coincide the division is skipped
// and fog becomes a hard step at the end distance.
constexpr const char* FogFunction = R"(
uniform int uFog; // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uFogDensity;
uniform vec3 uCamera;
vec3 ApplyFog(vec3 colour, vec3 world) {
    if (uFog == 0) return colour;
    float distance = length(world - uCamera);
    float keep;
    if (uFog == 1) {
        float span = uFogRange.y - uFogRange.x;
        keep = span > 1e-4 ? clamp((uFogRange.y - distance) / span, 0.0, 1.0) : (distance >= uFogRange.y ? 0.0 : 1.0);
    } else {
        float k = uFogDensity * distance;
        keep = exp(-(uFog == 2 ? k : k * k));
    }
    return mix(uFogColor, colour, keep);
}
)";

// The light direction is negated because it points the way the light travels. A zero normal falls
// back to up, as normalising it would divide by zero. Emission is added after lighting but before
// fog, so glowing surfaces still fade with distance; alpha is never fogged.
constexpr const char* MeshFragmentShader = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEmission;
out vec4 fragColor;
void main() {
    vec4 colour = texture(uTexture, vUv) * uColor;
    if (uLit != 0) {
        vec3 normal = length(vNormal) > 1e-6 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
        float diffuse = max(dot(normal, -uLightDirection), 0.0);
        colour.rgb *= uAmbient + uLightColor * diffuse;
    }
    colour.rgb += uEmission;
    fragColor = vec4(ApplyFog(colour.rgb, vWorld), colour.a);
}
)";

// Positions arrive already in world space, so there is no model matrix and the same value feeds
// both the projection and the fog distance.
constexpr const char* SpriteVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* SpriteFragmentShader = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 colour = texture(uTexture, vUv) * vColor;
    fragColor = vec4(ApplyFog(colour.rgb, vWorld), colour.a);
}
)";

// Builds its corners from the vertex index alone: 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one
// oversized triangle that covers the whole viewport without a vertex buffer.
constexpr const char* SkyVertexShader = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 0.0, 1.0);
}
)";

// Unprojects each pixel to the far plane and takes the direction from the camera to it. The y of
// that unit vector picks the gradient: looking 30 degrees above level gives 0.5, halfway from
// horizon to top.
constexpr const char* SkyFragmentShader = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec4 uSkyTop;
uniform vec4 uSkyHorizon;
uniform vec4 uSkyBottom;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCamera);
    float up = direction.y;
    vec4 colour = up >= 0.0 ? mix(uSkyHorizon, uSkyTop, up) : mix(uSkyHorizon, uSkyBottom, -up);
    fragColor = vec4(colour.rgb, 1.0);
}
)";

// Turns top-left pixels into clip space, flipping y: on an 800 x 600 target, pixel (200, 150)
// lands at (-0.5, 0.5).
constexpr const char* UiVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* UiFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// The sources are joined in order into one shader, so the piece with the #version line has to come
// first. Returns 0 on failure, with the log in `error` and the shader object already deleted.
unsigned CompileShader(GLenum kind, std::initializer_list<const char*> sources, std::string& error)
{
    unsigned shader = glCreateShader(kind);
    std::vector<const char*> parts(sources);
    glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.data(), nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader compile failed: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

unsigned LinkProgram(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment,
                     std::string& error)
{
    unsigned vs = CompileShader(GL_VERTEX_SHADER, vertex, error);
    // A failed vertex shader skips the fragment one, so `error` keeps the message of the first
    // failure.
    unsigned fs = vs != 0 ? CompileShader(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (fs == 0) {
        if (vs != 0) glDeleteShader(vs);
        return 0;
    }
    unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it together with the program, so no
    // shader ids need to be kept.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shader link failed: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void SetColor(int location, Color c)
{
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

void SetBlend(DrawBlend blend)
{
    switch (blend) {
    case DrawBlend::Opaque:
        glDisable(GL_BLEND);
        break;
    case DrawBlend::Alpha:
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target's coverage stays right: 0.5 over an opaque
        // pixel gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case DrawBlend::Additive:
        glEnable(GL_BLEND);
        // Adds the colour scaled by its alpha and leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
}

/// Sets the float attributes of a vertex layout: (location, component count, byte offset).
void VertexLayout(std::initializer_list<std::array<int, 3>> attributes, int stride)
{
    // glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER in the bound vertex array,
    // so callers bind both before calling this.
    for (const auto& [location, size, offset] : attributes) {
        glEnableVertexAttribArray(static_cast<GLuint>(location));
        glVertexAttribPointer(static_cast<GLuint>(location), size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(offset)));
    }
}

} // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error)
{
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    // On failure the half-built renderer is destroyed here and its destructor releases whatever
    // Init had made; the reason is left in `error`.
    if (!renderer->Init(error)) return nullptr;
    return renderer;
}

bool GlRenderer::Init(std::string& error)
{
    // epoxy reports the version as ten times the major plus the minor, so 33 is 3.3. This is
    // tested before anything that depends on that version.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 or newer is needed (found " + std::to_string(epoxy_gl_version()) + ")";
        return false;
    }
    if (const auto* text = glGetString(GL_VERSION)) versionText = reinterpret_cast<const char*>(text);

    // One Program struct serves all four programs: a uniform that a program lacks gets location
    // -1, which the glUniform calls silently ignore.
    auto lookUp = [](Program& p) {
        auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
        p.viewProjection = at("uViewProjection");
        p.model = at("uModel");
        p.normalMatrix = at("uNormalMatrix");
        p.color = at("uColor");
        p.lit = at("uLit");
        p.lightDirection = at("uLightDirection");
        p.lightColor = at("uLightColor");
        p.ambient = at("uAmbient");
        p.camera = at("uCamera");
        p.fog = at("uFog");
        p.fogColor = at("uFogColor");
        p.fogRange = at("uFogRange");
        p.inverseViewProjection = at("uInverseViewProjection");
        p.skyTop = at("uSkyTop");
        p.skyHorizon = at("uSkyHorizon");
        p.skyBottom = at("uSkyBottom");
        p.screenSize = at("uScreenSize");
        p.emission = at("uEmission");
        p.fogDensity = at("uFogDensity");
        // glUniform1i acts on the program in use, so it is selected first. The sampler is tied to
        // texture unit 0 once, which is why the draw code activates GL_TEXTURE0 before binding
        // textures.
        glUseProgram(p.id);
        glUniform1i(glGetUniformLocation(p.id, "uTexture"), 0);
        return p.id != 0;
    };
    const char* header = "#version 330 core\n";
    // The header goes first because neither FogFunction nor the two fragment sources that use it
    // carry a #version line.
    meshProgram.id = LinkProgram({MeshVertexShader}, {header, FogFunction, MeshFragmentShader}, error);
    spriteProgram.id = LinkProgram({SpriteVertexShader}, {header, FogFunction, SpriteFragmentShader}, error);
    skyProgram.id = LinkProgram({SkyVertexShader}, {SkyFragmentShader}, error);
    uiProgram.id = LinkProgram({UiVertexShader}, {UiFragmentShader}, error);
    if (!lookUp(meshProgram) || !lookUp(spriteProgram) || !lookUp(skyProgram) || !lookUp(uiProgram)) return false;

    meshes.emplace_back(); // handle 0 draws nothing

    // The vertex array remembers the buffer object and the layout, not the contents, so Draw can
    // refill the buffer each frame without setting the attributes again.
    glGenVertexArrays(1, &worldVao);
    glBindVertexArray(worldVao);
    glGenBuffers(1, &worldVbo);
    glBindBuffer(GL_ARRAY_BUFFER, worldVbo);
    VertexLayout({{0, 3, offsetof(WorldVertex, position)},
                  {1, 2, offsetof(WorldVertex, uv)},
                  {2, 4, offsetof(WorldVertex, color)}},
                 sizeof(WorldVertex));
    glGenVertexArrays(1, &uiVao);
    glBindVertexArray(uiVao);
    glGenBuffers(1, &uiVbo);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    VertexLayout(
        {{0, 2, offsetof(UiVertex, position)}, {1, 2, offsetof(UiVertex, uv)}, {2, 4, offsetof(UiVertex, color)}},
        sizeof(UiVertex));
    // The core profile refuses to draw with no vertex array bound; the sky triangle has no
    // attributes and uses this empty one.
    glGenVertexArrays(1, &emptyVao);
    glBindVertexArray(0);

    // White leaves a tint unchanged when multiplied, so untextured draws can share the textured
    // shaders. This must stay the first CreateTexture call, as Texture falls back to slot 0.
    Bitmap white(1, 1);
    white.SetPixel(0, 0, {255, 255, 255, 255});
    CreateTexture(white, false); // the first texture is handle 0
    // GL holds an error flag until it is read, so one check here covers the buffer and texture
    // calls above.
    if (glGetError() != GL_NO_ERROR) {
        error = "OpenGL reported an error while setting up";
        return false;
    }
    return true;
}

GlRenderer::~GlRenderer()
{
    for (Program* p : {&meshProgram, &spriteProgram, &skyProgram, &uiProgram})
        if (p->id != 0) glDeleteProgram(p->id);
    // Slot 0 never holds GL objects, and DestroyMesh passes over slots that were already freed.
    for (size_t i = 1; i < meshes.size(); ++i)
        DestroyMesh({static_cast<uint32_t>(i)});
    glDeleteBuffers(1, &worldVbo);
    glDeleteBuffers(1, &uiVbo);
    for (unsigned vao : {worldVao, uiVao, emptyVao})
        glDeleteVertexArrays(1, &vao);
    // Walks the table directly because DestroyTexture refuses slot 0, the white pixel, which has
    // to go as well.
    for (unsigned texture : textures)
        if (texture != 0) glDeleteTextures(1, &texture);
}

TextureHandle GlRenderer::CreateTexture(const Bitmap& image, bool smooth)
{
    // An empty image yields the default handle, so whatever uses it is drawn with the white pixel.
    if (image.IsEmpty()) return {};
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.GetWidth(), image.GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.GetBytes().data());
    // No mipmaps are uploaded, and GL's default minifying filter needs them: without setting this
    // one the texture would be incomplete and not sample properly.
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Clamping stops smooth filtering from mixing in the opposite edge. It also means coordinates
    // outside 0..1 repeat the border pixel instead of tiling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Reuse a freed slot so handles stay small.
    for (size_t i = 1; i < textures.size(); ++i)
        if (textures[i] == 0) {
            // A reused slot makes an old handle name the new texture, so callers must drop a
            // handle once they destroy it.
            textures[i] = id;
            return {static_cast<uint32_t>(i)};
        }
    textures.push_back(id);
    return {static_cast<uint32_t>(textures.size() - 1)};
}

void GlRenderer::DestroyTexture(TextureHandle texture)
{
    if (texture.id == 0 || texture.id >= textures.size() || textures[texture.id] == 0) return;
    glDeleteTextures(1, &textures[texture.id]);
    // The slot is zeroed, not erased, because erasing would shift the index of every later texture
    // and break its handle.
    textures[texture.id] = 0;
}

MeshHandle GlRenderer::CreateMesh(const Mesh& mesh)
{
    // Looks for the first freed slot, starting at 1 because 0 is the handle that draws nothing.
    size_t slot = 1;
    while (slot < meshes.size() && meshes[slot].vao != 0)
        ++slot;
    if (slot == meshes.size()) meshes.emplace_back();
    // Taken only after the possible emplace_back, which can move the vector's storage and would
    // leave an earlier reference dangling.
    GpuMesh& gpu = meshes[slot];
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    // The index buffer binding is stored in the vertex array, so the array is bound first.
    // UpdateMesh and DrawMesh then reach this buffer just by binding the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    // Position, normal and uv are interleaved as 3 + 3 + 2 floats: 32 bytes a vertex, normals at
    // byte 12, uvs at 24. UpdateMesh fills `scratch` in the same order.
    constexpr int stride = 8 * sizeof(float);
    VertexLayout({{0, 3, 0}, {1, 3, 3 * sizeof(float)}, {2, 2, 6 * sizeof(float)}}, stride);
    glBindVertexArray(0);
    MeshHandle handle{static_cast<uint32_t>(slot)};
    UpdateMesh(handle, mesh);
    return handle;
}

// Replaces the whole contents, so the vertex and index counts may change while the handle stays
// the same. Unknown or destroyed handles are ignored.
void GlRenderer::UpdateMesh(MeshHandle handle, const Mesh& mesh)
{
    if (!handle.IsValid() || handle.id >= meshes.size() || meshes[handle.id].vao == 0) return;
    GpuMesh& gpu = meshes[handle.id];
    const auto& positions = mesh.GetVertices();
    const auto& normals = mesh.GetNormals();
    const auto& uvs = mesh.GetUvs();
    scratch.clear();
    scratch.reserve(positions.size() * 8);
    for (size_t i = 0; i < positions.size(); ++i) {
        // Normal and uv lists may be shorter than the position list; the gaps are filled with up
        // and (0, 0).
        Vector3 n = i < normals.size() ? normals[i] : Vec3::Up;
        Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{0, 0};
        scratch.insert(scratch.end(), {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, uv.x, uv.y});
    }
    // Indices past the vertex list would read outside the buffer: drop those triangles.
    std::vector<uint32_t> indices;
    const auto& triangles = mesh.GetTriangles();
    indices.reserve(triangles.size());
    // The bound also drops an incomplete last triangle: with 7 indices, the passes at 0 and 3 run
    // and 6 stops, since 8 is not below 7.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        if (triangles[i] < positions.size() && triangles[i + 1] < positions.size() &&
            triangles[i + 2] < positions.size())
            indices.insert(indices.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(float)), scratch.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    // Counts only the indices that were kept; at 0 DrawMesh skips the mesh.
    gpu.indexCount = static_cast<int>(indices.size());
}

void GlRenderer::DestroyMesh(MeshHandle handle)
{
    if (!handle.IsValid() || handle.id >= meshes.size() || meshes[handle.id].vao == 0) return;
    GpuMesh& gpu = meshes[handle.id];
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
    glDeleteVertexArrays(1, &gpu.vao);
    // Clearing the slot marks it free for CreateMesh and makes further updates, draws or destroys
    // through the handle do nothing.
    gpu = {};
}

// A freed or out-of-range handle resolves to the white pixel, so the draw shows its plain colour
// instead of failing.
unsigned GlRenderer::Texture(TextureHandle handle) const
{
    if (handle.id < textures.size() && textures[handle.id] != 0) return textures[handle.id];
    return textures.empty() ? 0 : textures[0];
}

void GlRenderer::Draw(const DrawList& list)
{
    // At least 1 in each direction, because the UI shader divides by the size and ReadPixels
    // allocates an image from it.
    width = std::max(list.width, 1);
    height = std::max(list.height, 1);
    // glClear obeys both the scissor box and the depth mask, so both are reset before the whole
    // target is cleared. Parts no camera covers stay black.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // One upload serves all cameras, since batches address their vertices by position in the
    // shared array.
    if (!list.worldVertices.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, worldVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.worldVertices.size() * sizeof(WorldVertex)),
                     list.worldVertices.data(), GL_STREAM_DRAW);
    }
    for (const CameraPass& pass : list.cameras)
        DrawCamera(list, pass);
    DrawUi(list);
    glBindVertexArray(0);
    ++frames;
}

void GlRenderer::SetFogUniforms(const Program& program, const Environment& environment, const CameraPass& pass, bool on)
{
    // The cast relies on FogKind keeping the same order as the numbers tested in FogFunction; 0
    // switches fog off whatever the environment says.
    glUniform1i(program.fog, on ? static_cast<int>(environment.fog) : 0);
    glUniform3f(program.fogColor, environment.fogColor.r, environment.fogColor.g, environment.fogColor.b);
    glUniform2f(program.fogRange, environment.fogStart, environment.fogEnd);
    glUniform1f(program.fogDensity, environment.fogDensity);
    glUniform3fv(program.camera, 1, glm::value_ptr(pass.position));
}

void GlRenderer::DrawCamera(const DrawList& list, const CameraPass& pass)
{
    // Fractions become pixels, with y counted from the bottom as GL does: {0.5, 0, 0.5, 1} on 800
    // x 600 gives x 400, y 0, 400 wide, 600 high. A pass that comes out empty is skipped.
    int x = static_cast<int>(pass.viewport.x * static_cast<float>(width));
    int y = static_cast<int>(pass.viewport.y * static_cast<float>(height));
    int w = static_cast<int>(pass.viewport.z * static_cast<float>(width));
    int h = static_cast<int>(pass.viewport.w * static_cast<float>(height));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, so without the scissor this camera's clear would wipe
    // the views of earlier cameras.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Environment& env = list.environment;
    Matrix4x4 viewProjection = pass.projection * pass.view;
    switch (pass.clear) {
    case ClearMode::Sky: {
        // Only depth needs clearing, as the sky triangle overwrites every colour in the viewport.
        // With the depth test off it writes no depth either, so all later geometry lands in front
        // of it.
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(skyProgram.id);
        Matrix4x4 inverse = glm::inverse(viewProjection);
        glUniformMatrix4fv(skyProgram.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
        glUniform3fv(skyProgram.camera, 1, glm::value_ptr(pass.position));
        SetColor(skyProgram.skyTop, env.skyTop);
        SetColor(skyProgram.skyHorizon, env.skyHorizon);
        SetColor(skyProgram.skyBottom, env.skyBottom);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        break;
    }
    case ClearMode::SolidColor:
        glClearColor(pass.background.r, pass.background.g, pass.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    // Keeps the colours of earlier cameras but forgets their depth, so this camera's objects
    // appear on top of them.
    case ClearMode::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    // Depth is kept too, so this camera's objects can be hidden by what earlier cameras drew in
    // the same area.
    case ClearMode::Nothing:
        break;
    }
    glDisable(GL_SCISSOR_TEST);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glUseProgram(meshProgram.id);
    glUniformMatrix4fv(meshProgram.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The shader's dot product expects a unit vector, hence the normalising.
    Vector3 light = env.hasLight ? Vec3::Normalize(env.lightDirection) : Vector3{0, -1, 0};
    Color lightColor = env.hasLight ? env.lightColor * env.lightIntensity : Color::Clear();
    glUniform3fv(meshProgram.lightDirection, 1, glm::value_ptr(light));
    glUniform3f(meshProgram.lightColor, lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(meshProgram.ambient, env.ambient.r, env.ambient.g, env.ambient.b);
    SetFogUniforms(meshProgram, env, pass, true);

    transparent.clear();
    // Opaque meshes are drawn at once in list order. The others are collected with the view-space
    // z of their origin, taken from the translation column of the model matrix; a larger z is
    // farther away.
    for (uint32_t i = pass.firstMesh; i < pass.firstMesh + pass.meshCount; ++i) {
        const MeshDraw& draw = list.meshes[i];
        if (draw.blend == DrawBlend::Opaque)
            DrawMesh(draw);
        else
            transparent.push_back({(pass.view * draw.model[3]).z, i});
    }
    if (!transparent.empty()) {
        // By order, then far to near; ties keep list order (the index makes the order total).
        std::sort(transparent.begin(), transparent.end(), [&](const auto& a, const auto& b) {
            // Order outranks distance: an order 0 mesh at depth 5 is drawn before an order 1 mesh
            // at depth 20, and within one order depth 20 comes before 5.
            int orderA = list.meshes[a.second].order, orderB = list.meshes[b.second].order;
            if (orderA != orderB) return orderA < orderB;
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        // Transparent meshes are still tested against opaque depth but write none, so they cannot
        // cut holes in one another where they overlap.
        glDepthMask(GL_FALSE);
        for (const auto& [depth, index] : transparent)
            DrawMesh(list.meshes[index]);
        glDepthMask(GL_TRUE);
    }
    DrawWorldBatches(list, pass);
}

// Expects DrawCamera to have selected meshProgram and set the camera, light and fog uniforms; only
// the per-mesh state is set here.
void GlRenderer::DrawMesh(const MeshDraw& draw)
{
    if (!draw.mesh.IsValid() || draw.mesh.id >= meshes.size() || meshes[draw.mesh.id].indexCount == 0) return;
    const GpuMesh& mesh = meshes[draw.mesh.id];
    glm::mat3 linear(draw.model);
    float determinant = glm::determinant(linear);
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // turns (1, 1, 0) into (0.5, 1, 0). A mesh flattened to zero volume has no inverse, so its own
    // matrix is used.
    glm::mat3 normalMatrix = std::abs(determinant) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
    // A mirrored object turns its winding over.
    glFrontFace(determinant < 0.0f ? GL_CCW : GL_CW);
    SetBlend(draw.blend);
    glUniformMatrix4fv(meshProgram.model, 1, GL_FALSE, glm::value_ptr(draw.model));
    glUniformMatrix3fv(meshProgram.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    SetColor(meshProgram.color, draw.color);
    glUniform3f(meshProgram.emission, draw.emission.r, draw.emission.g, draw.emission.b);
    glUniform1i(meshProgram.lit, draw.lit ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Texture(draw.texture));
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::DrawWorldBatches(const DrawList& list, const CameraPass& pass)
{
    if (pass.batchCount == 0) return;
    // Without culling, the winding of quads and triangles does not matter here.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glUseProgram(spriteProgram.id);
    Matrix4x4 viewProjection = pass.projection * pass.view;
    glUniformMatrix4fv(spriteProgram.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(worldVao);
    glActiveTexture(GL_TEXTURE0);
    for (uint32_t i = pass.firstBatch; i < pass.firstBatch + pass.batchCount; ++i) {
        const WorldBatch& batch = list.worldBatches[i];
        SetFogUniforms(spriteProgram, list.environment, pass, batch.fog);
        // Batches never write depth, so an opaque one is blended by its alpha like the rest.
        SetBlend(batch.blend == DrawBlend::Opaque ? DrawBlend::Alpha : batch.blend);
        glBindTexture(GL_TEXTURE_2D, Texture(batch.texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
    // Restored because the next camera's depth clear would otherwise have no effect.
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawUi(const DrawList& list)
{
    if (list.uiBatches.empty()) return;
    // The last camera may have left a smaller viewport, while UI positions span the whole target.
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlend(DrawBlend::Alpha);
    glUseProgram(uiProgram.id);
    glUniform2f(uiProgram.screenSize, static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.uiVertices.size() * sizeof(UiVertex)),
                 list.uiVertices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& batch : list.uiBatches) {
        if (batch.count == 0) continue;
        if (batch.clipped) {
            // An empty clip hides the batch entirely.
            if (batch.clip.width <= 0 || batch.clip.height <= 0) continue;
            glEnable(GL_SCISSOR_TEST);
            // Clips count from the top and glScissor from the bottom: on a 600 high target, y 100
            // with height 50 starts at 600 - 100 - 50 = 450.
            glScissor(batch.clip.x, height - batch.clip.y - batch.clip.height, batch.clip.width, batch.clip.height);
        } else {
            // Needed because the batch before may have left its clip switched on.
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, Texture(batch.texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::Finish()
{
    glFinish();
}

Bitmap GlRenderer::ReadPixels()
{
    // Before the first Draw there is no frame to read, so the result is an empty bitmap; later the
    // size is that of the last frame drawn.
    if (frames == 0) return {};
    Bitmap image(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns the bottom row first, which is why the image is flipped right after.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.GetBytes().data());
    image.FlipVertically();
    // The screen has no transparency; blending leaves partial alpha in the buffer.
    std::span<uint8_t> bytes = image.GetBytes();
    for (size_t i = 3; i < bytes.size(); i += 4)
        bytes[i] = 255;
    return image;
}

} // namespace Engine::Platform
