#include "core/register_core_types.h"

#include "core/configuration/object_config.h"
#include "core/level_design/collider_generators.h"
#include "core/level_design/plane_grid_generator.h"
#include "core/routines/dispatcher.h"
#include "core/routines/routine_utility.h"
#include "core/serialization/binary_serializer.h"
#include "core/serialization/json_serializer.h"
#include "core/serialization/xml_serializer.h"
#include "engine/types/type_registry.h"

namespace Tidewall {

void RegisterCoreTypes(Engine::TypeRegistry& registry)
{
    using namespace Keelhart::Modules::Configuration::Runtime;
    registry.Register<SO::ObjectConfig<>>("Keelhart.Modules.Configuration.Runtime.SO.ObjectConfig");

    using namespace Keelhart::Modules::Utils::Serialization::Serializers;
    registry.Class<ISerializer>("Keelhart.Modules.Utils.Serialization.Serializers.ISerializer");
    registry.Class<JsonSerializer>("Keelhart.Modules.Utils.Serialization.Serializers.JsonSerializer")
        .Base<ISerializer>();
    registry.Class<BinarySerializer>("Keelhart.Modules.Utils.Serialization.Serializers.BinarySerializer")
        .Base<ISerializer>();
    registry.Class<XmlSerializer>("Keelhart.Modules.Utils.Serialization.Serializers.XmlSerializer").Base<ISerializer>();

    registry.Register<Keelhart::Modules::Utils::Dispatcher>("Keelhart.Modules.Utils.Dispatcher");
    registry.Register<Keelhart::Modules::Utils::Routines::RoutineUtility>(
        "Keelhart.Modules.Utils.Routines.RoutineUtility");

    using namespace Keelhart::Modules::Utils::Colliders;
    registry.Register<Keelhart::Modules::Utils::Grid::PlaneTransformsGridGenerator>(
        "Keelhart.Modules.Utils.Grid.PlaneTransformsGridGenerator");
    registry.Enum<CubePivotPoint>("Keelhart.Modules.Utils.Colliders.CubePivotPoint")
        .Value("MIDDLE", CubePivotPoint::MIDDLE)
        .Value("LEFT", CubePivotPoint::LEFT)
        .Value("RIGHT", CubePivotPoint::RIGHT)
        .Value("UP", CubePivotPoint::UP)
        .Value("DOWN", CubePivotPoint::DOWN)
        .Value("FORWARD", CubePivotPoint::FORWARD)
        .Value("BACK", CubePivotPoint::BACK);
    registry.Register<InnerPlanesAroundCollidersGenerator>(
        "Keelhart.Modules.Utils.Colliders.InnerPlanesAroundCollidersGenerator");
    registry.Register<MeshBoundsTest>("Keelhart.Modules.Utils.Colliders.MeshBoundsTest");
}

} // namespace Tidewall
