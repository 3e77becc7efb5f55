// emoji_service.h: emoji sets by key.
//
//   const IEmojiData* emoji = nullptr;
//   if (EmojiManager::TryGetEmoji("Happy", emoji)) view->UpdateEmoji(*emoji);
// - EmojiService maps each key of EmojiConfig's sets, in order, to the sets with that key, once,
//   when it is made; later changes to the asset are not seen. A lookup picks one of the key's sets
//   uniformly at random.
// - EmojiManager's service is made on first use and lives for the process (tests reset it with
//   the other statics). A set whose asset has been destroyed is no longer handed out.
// Sections: IEmojiService, EmojiService, EmojiManager
#pragma once

#include "engine/object.h"
#include "ui/emoji/emoji_data.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Keelhart::Modules::Emoji::Runtime::Services {

using Data::IEmojiData;

class IEmojiService {
public:
    virtual ~IEmojiService() = default;
    /// True with `emoji` set when the key has a set; false with `emoji` null otherwise.
    virtual bool TryGetEmoji(const std::string& key, const IEmojiData*& emoji) = 0;
};

class EmojiService final : public IEmojiService {
public:
    /// Builds the map from EmojiConfig's instance.
    EmojiService();
    /// Builds the map from `emojis`.
    explicit EmojiService(const std::vector<const IEmojiData*>& emojis);

    bool TryGetEmoji(const std::string& key, const IEmojiData*& emoji) override;
    /// One of the key's sets at random; null when the key is unknown.
    const IEmojiData* GetRandomEmoji(const std::string& key) const;

private:
    struct Slot {
        const IEmojiData* data = nullptr;
        ::Engine::Ref<::Engine::Object> asset; // set for sets that are engine objects
        bool IsAlive() const;
    };
    void Build(const std::vector<const IEmojiData*>& emojis);

    bool _isInitialized = false;
    std::map<std::string, std::vector<Slot>, std::less<>> _nameToSpriteList;
};

class EmojiManager {
public:
    static IEmojiService& Service();
    static bool TryGetEmoji(const std::string& name, const IEmojiData*& emoji)
    {
        return Service().TryGetEmoji(name, emoji);
    }
    /// Drops the service; the next use builds it again.
    static void Reset();

private:
    static inline std::unique_ptr<IEmojiService> _service;
};

} // namespace Keelhart::Modules::Emoji::Runtime::Services
