// emoji_data.h: emoji sets: a key and the sprites shown for it, listed in Configs/EmojiConfig.
//
// Several sets may share a key; a lookup then picks one of them (emoji_service.h).
// Sections: IEmojiData, EmojiObject, EmojiEntry, EmojiConfig
#pragma once

#include "core/configuration/object_config.h"
#include "engine/resources/data_asset.h"
#include "engine/ui/graphic.h"

#include <string>
#include <vector>

namespace Keelhart::Modules::Emoji::Runtime::Data {

class IEmojiData {
public:
    virtual ~IEmojiData() = default;
    virtual const std::string& Key() const = 0;
    virtual const std::vector<::Engine::Sprite>& Sprites() const = 0;
};

/// A set authored as its own asset: {"$type": "...EmojiObject", "Key": "Happy", "Sprites": [...]}.
class EmojiObject final : public ::Engine::DataAsset, public IEmojiData {
    ENG_OBJECT(EmojiObject, ::Engine::DataAsset)
public:
    const std::string& Key() const override { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    const std::vector<::Engine::Sprite>& Sprites() const override { return _sprites; }
    void SetSprites(std::vector<::Engine::Sprite> sprites) { _sprites = std::move(sprites); }

    static void Bind(::Engine::TypeBuilder<EmojiObject>& type);

private:
    std::string _key;
    std::vector<::Engine::Sprite> _sprites;
};

/// A set made in code.
class EmojiEntry final : public IEmojiData {
public:
    EmojiEntry(std::string key, std::vector<::Engine::Sprite> sprites)
        : _key(std::move(key)), _sprites(std::move(sprites))
    {
    }
    const std::string& Key() const override { return _key; }
    const std::vector<::Engine::Sprite>& Sprites() const override { return _sprites; }

private:
    std::string _key;
    std::vector<::Engine::Sprite> _sprites;
};

class EmojiConfig final : public ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<EmojiConfig> {
    ENG_OBJECT(EmojiConfig, ::Keelhart::Modules::Configuration::Runtime::SO::ObjectConfig<EmojiConfig>)
public:
    /// Every listed set that is loaded, in order.
    std::vector<const IEmojiData*> GetAllEmojis() const;

    static void Bind(::Engine::TypeBuilder<EmojiConfig>& type);

    std::vector<::Engine::Ref<EmojiObject>> _emojis;
};

} // namespace Keelhart::Modules::Emoji::Runtime::Data
