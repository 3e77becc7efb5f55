// scene_renderer.h: the render system: reads the scene into a DrawList each frame and hands it to
// the renderer back end (null or OpenGL).
//
// Installed into the world by the runner (World::AddSystem); it draws in the frame's last phase
// (OnRender), after deferred destruction, so destroyed objects never show.
#pragma once

#include "engine/engine_system.h"
#include "engine/platform/draw_list.h"
#include "engine/platform/renderer.h"

namespace Engine::Platform {

class SceneRenderer final : public EngineSystem {
public:
    explicit SceneRenderer(Renderer& backEnd);

    /// Size of the target in pixels (the window's drawable size, or a chosen size headless).
    void SetTargetSize(int width, int height);
    int GetTargetWidth() const { return width; }
    int GetTargetHeight() const { return height; }
    Renderer& GetRenderer() const { return renderer; }
    /// The list drawn last; valid until the next frame.
    const DrawList& GetDrawList() const { return list; }

    /// Reads the scene and draws it now (OnRender calls this).
    void Render();
    void OnRender() override { Render(); }

private:
    Renderer& renderer;
    DrawList list;
    int width = 540;
    int height = 960;
};

} // namespace Engine::Platform
