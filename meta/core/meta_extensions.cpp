/*
 * Registers the icon and background sprites of SimpleMetaDisplay with the type builder, under
 * their own member names.
 */
#include "meta/core/meta_extensions.h"

#include "engine/types/type_registry.h"

namespace Keelhart::Meta::Runtime::Extensions {

void SimpleMetaDisplay::Bind(::Engine::TypeBuilder<SimpleMetaDisplay>& type)
{
    type.Field("Icon", &SimpleMetaDisplay::Icon);
    type.Field("Background", &SimpleMetaDisplay::Background);
}

} // namespace Keelhart::Meta::Runtime::Extensions
