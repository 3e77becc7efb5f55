// config_attributes.h: descriptive attributes of configuration classes (authoring tools read them;
// nothing reads them while the game runs). Attach with TypeBuilder::Attribute.
//
// ConfigAttribute::CompareTo orders ascending by order id; an attribute compared with one whose
// order is undefined (-1), with nothing, or with another kind of attribute gives -1; equal orders
// fall back to the ordinal order of the names.
#pragma once

#include "engine/object.h"
#include "engine/types/type_registry.h"

#include <string>

namespace Keelhart::Modules::Configuration::Runtime {
namespace SO {
template <class T> class ObjectConfig;
}

namespace Attributes {

class ConfigAttribute : public ::Engine::TypeAttribute {
public:
    static constexpr int UndefinedOrderId = -1;

    explicit ConfigAttribute(std::string name, int order = UndefinedOrderId) : Name(std::move(name)), OrderId(order) {}

    /// -1, 0 or 1 (see the header comment).
    int CompareTo(const ::Engine::TypeAttribute* other) const;

    const std::string Name;

private:
    int OrderId;
};

class SubConfigAttribute : public ConfigAttribute {
public:
    SubConfigAttribute(::Engine::Ref<SO::ObjectConfig<void>> parent, std::string name, int order = UndefinedOrderId)
        : ConfigAttribute(std::move(name), order), Parent(std::move(parent))
    {
    }

    const ::Engine::Ref<SO::ObjectConfig<void>> Parent;
};

class ConfigGroupAttribute : public ::Engine::TypeAttribute {
public:
    static constexpr const char* DefaultGroup = "Core";

    explicit ConfigGroupAttribute(std::string name = DefaultGroup) : Name(std::move(name)) {}

    const std::string Name;
};

} // namespace Attributes

namespace Utils {
/// Implemented by nothing; kept for configuration-driven components.
class IConfigurable {
public:
    virtual ~IConfigurable() = default;
    virtual void SetupFromConfig() = 0;
};
} // namespace Utils

} // namespace Keelhart::Modules::Configuration::Runtime
