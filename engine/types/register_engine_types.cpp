/*
 * Fills a type registry with the engine's own classes and enums under fixed text names, with the
 * properties and methods that data may use. Presentation and physics types are added by their own
 * functions, called from here.
 */
#include "engine/types/register_engine_types.h"

#include "engine/console/developer_console.h"
#include "engine/graph/node_graph.h"
#include "engine/haptics/haptics.h"
#include "engine/resources/data_asset.h"
#include "engine/resources/template.h"
#include "engine/scene_object.h"
#include "engine/sdk/simulated_sdk.h"
#include "engine/transform.h"
#include "engine/types/type_registry.h"

namespace Engine {

// Use only the `registry` passed in: TypeRegistry::Main() calls this during its first use, so
// asking for Main() here would enter it again.
void RegisterEngineTypes(TypeRegistry& registry)
{
    registry.Class<Object>("Engine.Object");
    registry.Register<Component>("Engine.Component");
    // SetEnabled is listed twice on purpose: as the setter behind the `enabled` property, and as a
    // method that a bound call can name.
    registry.Register<Behaviour>("Engine.Behaviour")
        .Property("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled)
        .Method("SetEnabled", &Behaviour::SetEnabled);
    // The short names stand for local values, so `position` is relative to the parent. `rotation`
    // and `euler` set the same local rotation, and the one applied last wins.
    registry.Register<Transform>("Engine.Transform")
        .Property("position", &Transform::GetLocalPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::GetLocalRotation, &Transform::SetLocalRotation)
        .Property("scale", &Transform::GetLocalScale, &Transform::SetLocalScale)
        .Property("euler", &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles)
        .LoadOnly();
    // Bound calls find methods by this text, so changing it breaks data that names "SetActive".
    registry.Register<SceneObject>("Engine.SceneObject").Method("SetActive", &SceneObject::SetActive);
    registry.Register<DataAsset>("Engine.DataAsset");
    registry.Register<Template>("Engine.Template");
    registry.Register<Sdk::SimulatedSdkConfig>("Engine.Sdk.SimulatedSdkConfig");
    registry.Register<Console::DeveloperConsole>("Engine.Console.DeveloperConsole");
    registry.Enum<HapticImpact>("Engine.HapticImpact");
    RegisterPresentationTypes(registry);
    RegisterPhysicsTypes(registry);
    registry.Enum<PortDirection>("Engine.PortDirection");
    registry.Register<Node>("Engine.Node");
    registry.Register<NodeGraph>("Engine.NodeGraph");
}

} // namespace Engine
