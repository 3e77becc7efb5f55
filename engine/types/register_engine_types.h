// register_engine_types.h: the engine's own classes in the type registry.
#pragma once

namespace Engine {

class TypeRegistry;

/// Object, Component, Behaviour, Transform, SceneObject, DataAsset and Template. TypeRegistry::Main()
/// calls it when it is first used, so game layers can derive from these at once.
void RegisterEngineTypes(TypeRegistry& registry);

} // namespace Engine
