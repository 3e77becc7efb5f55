#include "engine/platform/scene_renderer.h"

namespace Engine::Platform {

SceneRenderer::SceneRenderer(Renderer& backEnd) : renderer(backEnd) {}

void SceneRenderer::SetTargetSize(int w, int h)
{
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
}

void SceneRenderer::Render()
{
    list.Clear();
    list.width = width;
    list.height = height;
    renderer.Draw(list);
}

} // namespace Engine::Platform
