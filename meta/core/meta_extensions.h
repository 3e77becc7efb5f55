// meta_extensions.h: display data designers may attach to meta items (an icon and a background).
// Nothing in the game reads them yet.
#pragma once

#include "engine/resources/data_asset.h"
#include "engine/ui/graphic.h"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Keelhart::Meta::Runtime::Extensions {

class MetaExtensionBase : public ::Engine::DataAsset {
    ENG_OBJECT(MetaExtensionBase, ::Engine::DataAsset)
};

class SimpleMetaDisplay final : public MetaExtensionBase {
    ENG_OBJECT(SimpleMetaDisplay, MetaExtensionBase)
public:
    ::Engine::Sprite Icon;
    ::Engine::Sprite Background;

    static void Bind(::Engine::TypeBuilder<SimpleMetaDisplay>& type);
};

} // namespace Keelhart::Meta::Runtime::Extensions
