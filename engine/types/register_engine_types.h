// register_engine_types.h: the engine's own classes in the type registry.
#pragma once

namespace Engine {

class TypeRegistry;

/// Object, Component, Behaviour, Transform, SceneObject, DataAsset and Template. TypeRegistry::Main()
/// calls it when it is first used, so game layers can derive from these at once.
void RegisterEngineTypes(TypeRegistry& registry);
/// Materials, mesh filters and renderers, lines, 3D text, particles, lights, render settings,
/// cameras and the UI canvas classes, so scenes and templates can hold them.
void RegisterPresentationTypes(TypeRegistry& registry);
/// Rigid bodies, colliders and joints; called by RegisterEngineTypes.
void RegisterPhysicsTypes(TypeRegistry& registry);

} // namespace Engine
