// sprite_asset.h: a sprite authored as its own resource, so data can point at it by path
// ({"$asset": "Sprites/Coin"}), as shop icons and emoji sets do.
//
//   {"$type": "Engine.SpriteAsset", "sprite": {"texture": "Textures/Coin"}}
// - SpriteOf(object) is the sprite of a SpriteAsset and the plain white sprite for anything else
//   (no object included), so an unset icon shows an empty picture rather than failing.
#pragma once

#include "engine/resources/data_asset.h"
#include "engine/ui/graphic.h"

namespace Engine {

class SpriteAsset final : public DataAsset {
    ENG_OBJECT(SpriteAsset, DataAsset)
public:
    Sprite sprite;

    static Sprite SpriteOf(const Object* object)
    {
        const auto* asset = dynamic_cast<const SpriteAsset*>(object);
        return asset ? asset->sprite : Sprite{};
    }
};

} // namespace Engine
