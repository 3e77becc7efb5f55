/*
 * Fills the type registry with the core library's enums, plain classes and engine objects, pairing
 * each C++ type with a name string. RegisterCoreTypes is the single entry point and calls
 * RegisterTweenSettings part-way through. The names are literals, not derived from the types, so
 * renaming or moving a class leaves its registered name unchanged until the string is edited too.
 * Throughout, a base is registered before the classes that name it in Base.
 */
#include "core/register_core_types.h"

#include "core/configuration/object_config.h"
#include "core/extensions/tween_parameters.h"
#include "core/helpers/canvas_helper.h"
#include "core/helpers/gradient_colorize.h"
#include "core/helpers/material_setter.h"
#include "core/helpers/sys_utils.h"
#include "core/level_design/collider_generators.h"
#include "core/level_design/plane_grid_generator.h"
#include "core/routines/dispatcher.h"
#include "core/routines/routine_utility.h"
#include "core/serialization/binary_serializer.h"
#include "core/serialization/json_serializer.h"
#include "core/serialization/xml_serializer.h"
#include "engine/static_state.h"
#include "engine/types/type_registry.h"

namespace Tidewall {
namespace {

// Registers the two enums first, then the structs built on them.
void RegisterTweenSettings(Engine::TypeRegistry& registry)
{
    registry.Enum<Engine::UpdateKind>("Engine.UpdateKind");
    registry.Enum<Engine::Ease>("Engine.Ease");

    using namespace Extensions::Structs;
    // TweenParameters describes its own members in Bind, so a member added there needs no change
    // here. The structs below list theirs inline, and a new member must be added by hand.
    auto tween = registry.Class<TweenParameters>("Extensions.Structs.TweenParameters");
    TweenParameters::Bind(tween);
    registry.Class<ExtendedTweenParameters>("Extensions.Structs.ExtendedTweenParameters")
        .Base<TweenParameters>()
        .Field("Update", &ExtendedTweenParameters::Update)
        .Field("Ease", &ExtendedTweenParameters::Ease);
    // A template has no single registry entry: each instantiation is registered separately, with
    // its argument spelled out in the name. A further element type needs its own block like these
    // two.
    registry.Class<IncrementData<int>>("Extensions.Structs.IncrementData<int>")
        .Field("DefaultValue", &IncrementData<int>::DefaultValue)
        .Field("Increment", &IncrementData<int>::Increment);
    registry.Class<IncrementData<float>>("Extensions.Structs.IncrementData<float>")
        .Field("DefaultValue", &IncrementData<float>::DefaultValue)
        .Field("Increment", &IncrementData<float>::Increment);
    // These two add no fields of their own here; DefaultValue and Increment are declared on the
    // base entries above.
    registry.Class<IntIncrement>("Extensions.Structs.IntIncrement").Base<IncrementData<int>>();
    registry.Class<FloatIncrement>("Extensions.Structs.FloatIncrement").Base<IncrementData<float>>();
}

} // namespace

void RegisterCoreTypes(Engine::TypeRegistry& registry)
{
    using namespace Keelhart::Modules::Configuration::Runtime;
    // The default instantiation of the template, registered under a name without angle brackets.
    registry.Register<SO::ObjectConfig<>>("Keelhart.Modules.Configuration.Runtime.SO.ObjectConfig");

    using namespace Keelhart::Modules::Utils::Serialization::Serializers;
    // Registered ahead of the three serializers because each of them names it as its base.
    registry.Class<ISerializer>("Keelhart.Modules.Utils.Serialization.Serializers.ISerializer");
    registry.Class<JsonSerializer>("Keelhart.Modules.Utils.Serialization.Serializers.JsonSerializer")
        .Base<ISerializer>();
    registry.Class<BinarySerializer>("Keelhart.Modules.Utils.Serialization.Serializers.BinarySerializer")
        .Base<ISerializer>();
    registry.Class<XmlSerializer>("Keelhart.Modules.Utils.Serialization.Serializers.XmlSerializer").Base<ISerializer>();

    RegisterTweenSettings(registry);
    registry.Register<Keelhart::Modules::Utils::Dispatcher>("Keelhart.Modules.Utils.Dispatcher");
    registry.Register<Keelhart::Modules::Utils::Routines::RoutineUtility>(
        "Keelhart.Modules.Utils.Routines.RoutineUtility");

    using namespace Keelhart::Modules::Utils::Colliders;
    registry.Register<Keelhart::Modules::Utils::Grid::PlaneTransformsGridGenerator>(
        "Keelhart.Modules.Utils.Grid.PlaneTransformsGridGenerator");
    registry.Enum<CubePivotPoint>("Keelhart.Modules.Utils.Colliders.CubePivotPoint");
    registry.Register<InnerPlanesAroundCollidersGenerator>(
        "Keelhart.Modules.Utils.Colliders.InnerPlanesAroundCollidersGenerator");
    registry.Register<MeshBoundsTest>("Keelhart.Modules.Utils.Colliders.MeshBoundsTest");

    using namespace Keelhart::Modules::Utils;
    registry.Register<Helpers::CanvasHelper>("Keelhart.Modules.Utils.Helpers.CanvasHelper");
    // Hands over a callback that clears CanvasHelper's static state, which belongs to the class
    // and not to an instance. It captures nothing, so it does not depend on this function's
    // locals.
    Engine::StaticState::Register("CanvasHelper", [] { Helpers::CanvasHelper::ResetStatics(); });
    // Registered under a bare name, unlike its neighbours, so a lookup by name must leave out the
    // namespace.
    registry.Register<SysUtils>("SysUtils");
    // The first GradientColorize is the namespace and the second the class, hence the doubled name
    // in the string.
    registry.Register<GradientColorize::GradientColorize>("Keelhart.Modules.Utils.GradientColorize.GradientColorize");
    registry.Register<GradientColorize::GradientColorizeSprite>(
        "Keelhart.Modules.Utils.GradientColorize.GradientColorizeSprite");
    registry.Register<Setters::MaterialSetter>("Keelhart.Modules.Utils.Setters.MaterialSetter");
    registry.Register<Setters::PhysicsMaterialSetter>("Keelhart.Modules.Utils.Setters.PhysicsMaterialSetter");
}

} // namespace Tidewall
