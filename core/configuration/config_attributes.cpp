/*
 * Compares configuration attributes for sorting, by order id first and by name on a tie.
 */
#include "core/configuration/config_attributes.h"

namespace Keelhart::Modules::Configuration::Runtime::Attributes {

int ConfigAttribute::CompareTo(const ::Engine::TypeAttribute* other) const
{
    auto* attribute = dynamic_cast<const ConfigAttribute*>(other);
    if (attribute == nullptr || attribute->OrderId == UndefinedOrderId) return -1;
    if (OrderId == attribute->OrderId) {
        int order = Name.compare(attribute->Name);
        // std::string::compare promises no more than a sign, so the result is reduced to -1, 0 or
        // 1.
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    return OrderId > attribute->OrderId ? 1 : -1;
}

} // namespace Keelhart::Modules::Configuration::Runtime::Attributes
