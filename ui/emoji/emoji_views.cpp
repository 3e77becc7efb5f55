/*
 * Shows an emoji either on an existing view, whose root is shown and then hidden, or on a fresh
 * template copy. Both showers look the key up through EmojiManager first and stop there when it is
 * unknown. The lookup picks the set and EmojiImageView picks a sprite within it, so two random
 * choices lie behind one key.
 */
#include "ui/emoji/emoji_views.h"

#include "core/extensions/collections.h"
#include "engine/log.h"
#include "engine/resources/template.h"
#include "engine/transform.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"
#include "ui/emoji/emoji_service.h"

namespace Keelhart::Modules::Emoji::Runtime::Presentation {

using Services::EmojiManager;

void EmojiImageView::UpdateEmoji(const IEmojiData& data)
{
    _image->SetSprite(::Keelhart::Modules::Extensions::StandardTypes::ListExtensions::RandomElement(data.Sprites()));
}

void EmojiImageView::Bind(::Engine::TypeBuilder<EmojiImageView>& type)
{
    type.Field("_image", &EmojiImageView::_image);
}

void EmojiShowerBase::Bind(::Engine::TypeBuilder<EmojiShowerBase>& type)
{
    // A pointer to a virtual member dispatches at call time, so this one binding reaches the
    // override of either shower.
    type.Method("TryShow", &EmojiShowerBase::TryShow);
}

void EmojiCanvasShower::TryShow(const std::string& key)
{
    if (_locked) return;
    const IEmojiData* emoji = nullptr;
    if (!EmojiManager::TryGetEmoji(key, emoji)) {
        ::Engine::Log::Warning("Emoji not found!");
        return;
    }
    // The sprite is chosen before the root is shown, so the show does not begin with the previous
    // emoji.
    _view->UpdateEmoji(*emoji);
    auto root = _view->Root;
    if (!root) {
        _view->Enable(); // reports the missing root
        return;
    }
    ::Engine::Ref<EmojiCanvasShower> self(this);
    root->TryShow([root, self] {
        root->TryHide([self] {
            if (self) self->_locked = false;
        });
    });
}

void EmojiCanvasShower::Bind(::Engine::TypeBuilder<EmojiCanvasShower>& type)
{
    type.Field("_view", &EmojiCanvasShower::_view);
    type.Field("_locked", &EmojiCanvasShower::_locked);
}

void EmojiSpawner::TryShow(const std::string& key)
{
    const IEmojiData* emoji = nullptr;
    if (!EmojiManager::TryGetEmoji(key, emoji)) {
        ::Engine::Log::Warning("Emoji not found!");
        return;
    }
    // Resolved before anything is instantiated, so a missing context leaves no stray copy in the
    // scene.
    auto* context = _context.Value();
    if (context == nullptr) {
        ::Engine::Log::Error("EmojiSpawner on '" + GetSceneObject().GetName() + "' has no transform context");
        return;
    }
    ::Engine::SceneObject* copy = _template->Instantiate(context->GetRoot());
    if (copy == nullptr) return;
    // The parent comes from the context, but the pose comes from _origin, which need not lie under
    // that root.
    copy->GetTransform().SetPositionAndRotation(_origin->GetPosition(), _origin->GetRotation());
    // A copy without an EmojiImageView still appears, with its content as authored.
    if (auto* view = copy->GetComponent<EmojiImageView>()) view->UpdateEmoji(*emoji);
}

void EmojiSpawner::Bind(::Engine::TypeBuilder<EmojiSpawner>& type)
{
    type.Field("_context", &EmojiSpawner::_context);
    type.Field("_template", &EmojiSpawner::_template);
    type.Field("_origin", &EmojiSpawner::_origin);
}

} // namespace Keelhart::Modules::Emoji::Runtime::Presentation
