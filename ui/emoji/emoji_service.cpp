/*
 * Indexes borrowed emoji sets by key and hands out a random one. The constructors fill the index
 * through Build, and each lookup draws among the key's slots that pass IsAlive. EmojiManager holds
 * the one shared service behind its static calls.
 */
#include "ui/emoji/emoji_service.h"

#include "core/extensions/random_source.h"
#include "engine/static_state.h"

namespace Keelhart::Modules::Emoji::Runtime::Services {

bool EmojiService::Slot::IsAlive() const
{
    auto* object = dynamic_cast<const ::Engine::Object*>(data);
    return object == nullptr || static_cast<bool>(asset);
}

EmojiService::EmojiService()
{
    Build(Data::EmojiConfig::Instance()->GetAllEmojis());
}

EmojiService::EmojiService(const std::vector<const IEmojiData*>& emojis)
{
    Build(emojis);
}

void EmojiService::Build(const std::vector<const IEmojiData*>& emojis)
{
    for (const IEmojiData* emoji : emojis) {
        Slot slot;
        slot.data = emoji;
        // Engine objects get a tracked reference here. For other sets, such as an EmojiEntry,
        // asset stays empty, and their owner must keep them alive as long as the service.
        if (auto* object = dynamic_cast<const ::Engine::Object*>(emoji))
            slot.asset = ::Engine::Ref<::Engine::Object>(const_cast<::Engine::Object*>(object));
        _nameToSpriteList[emoji->Key()].push_back(slot);
    }
    _isInitialized = true;
}

bool EmojiService::TryGetEmoji(const std::string& key, const IEmojiData*& emoji)
{
    emoji = GetRandomEmoji(key);
    return emoji != nullptr;
}

const IEmojiData* EmojiService::GetRandomEmoji(const std::string& key) const
{
    if (!_isInitialized) return nullptr;
    auto found = _nameToSpriteList.find(key);
    if (found == _nameToSpriteList.end()) return nullptr;
    std::vector<const IEmojiData*> alive;
    for (const Slot& slot : found->second)
        if (slot.IsAlive()) alive.push_back(slot.data);
    if (alive.empty()) return nullptr;
    // This relies on an exclusive upper bound: with 3 sets the valid indices are 0 to 2.
    return alive[static_cast<size_t>(::Keelhart::Modules::Extensions::RandomRange(0, static_cast<int>(alive.size())))];
}

IEmojiService& EmojiManager::Service()
{
    // The first call reads EmojiConfig's instance, so that must be available by then.
    if (!_service) {
        ::Engine::StaticState::Register("EmojiManager", [] { EmojiManager::Reset(); });
        _service = std::make_unique<EmojiService>();
    }
    return *_service;
}

// Destroys the service, so a reference obtained earlier from Service() must not be used
// afterwards.
void EmojiManager::Reset()
{
    _service.reset();
}

} // namespace Keelhart::Modules::Emoji::Runtime::Services
