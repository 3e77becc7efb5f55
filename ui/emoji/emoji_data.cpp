/*
 * Binds the emoji assets' fields and flattens the config's references into plain pointers.
 */
#include "ui/emoji/emoji_data.h"

namespace Keelhart::Modules::Emoji::Runtime::Data {

void EmojiObject::Bind(::Engine::TypeBuilder<EmojiObject>& type)
{
    type.Field("Key", &EmojiObject::_key);
    type.Field("Sprites", &EmojiObject::_sprites);
}

std::vector<const IEmojiData*> EmojiConfig::GetAllEmojis() const
{
    std::vector<const IEmojiData*> all;
    // The pointers are borrowed, not owned. Empty references are skipped, so the result can be
    // shorter than _emojis.
    for (const auto& emoji : _emojis)
        if (emoji) all.push_back(emoji.Get());
    return all;
}

void EmojiConfig::Bind(::Engine::TypeBuilder<EmojiConfig>& type)
{
    type.Field("_emojis", &EmojiConfig::_emojis);
}

} // namespace Keelhart::Modules::Emoji::Runtime::Data
