// engine_system.h: a platform service stepped by the frame (input, physics, tweens, audio, render).
//
// The world calls each installed system in installation order at fixed points of the frame:
//   OnFrameBegin      before physics: read input
//   OnPhysicsStep     once per fixed step: simulate and deliver contacts (before physics-step calls)
//   OnAfterRoutines   after routines: tweens
//   OnFrameEnd        after deferred destruction
//   OnRender          last
#pragma once

namespace Engine {

class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnFrameBegin() {}
    virtual void OnPhysicsStep(float /*seconds*/) {}
    virtual void OnAfterRoutines() {}
    virtual void OnFrameEnd() {}
    virtual void OnRender() {}
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
};

} // namespace Engine
