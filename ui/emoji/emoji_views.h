// emoji_views.h: showing an emoji by key.
//
// - EmojiImageView shows one of the set's sprites at random on its image.
// - EmojiCanvasShower::TryShow(key) puts the emoji on its view and shows the view's root; as soon
//   as the show is over the root hides again. Nothing happens while _locked.
// - EmojiSpawner::TryShow(key) makes a copy of its template under the context's root, at the
//   origin's position and rotation, showing the emoji; the copy is expected to remove itself.
// - An unknown key logs the warning "Emoji not found!" and shows nothing.
// Sections: EmojiViewBase, EmojiImageView, EmojiShowerBase, EmojiCanvasShower, EmojiSpawner
#pragma once

#include "core/serialization/interface_reference.h"
#include "gameplay/game_loop/transform_context.h"
#include "ui/emoji/emoji_data.h"
#include "ui/widgets/variable_views/view_base.h"

#include <string>

namespace Engine {
class Image;
class Template;
class Transform;
} // namespace Engine

namespace Keelhart::Modules::Emoji::Runtime::Presentation {

using Data::IEmojiData;

class EmojiViewBase : public ::Keelhart::UI::VariableViews::Base::ViewBase {
    ENG_OBJECT(EmojiViewBase, ::Keelhart::UI::VariableViews::Base::ViewBase)
public:
    virtual void UpdateEmoji(const IEmojiData& data) = 0;
};

class EmojiImageView final : public EmojiViewBase {
    ENG_OBJECT(EmojiImageView, EmojiViewBase)
public:
    void UpdateEmoji(const IEmojiData& data) override;

    static void Bind(::Engine::TypeBuilder<EmojiImageView>& type);

    ::Engine::Ref<::Engine::Image> _image;
};

class EmojiShowerBase : public ::Engine::Behaviour {
    ENG_OBJECT(EmojiShowerBase, ::Engine::Behaviour)
public:
    virtual void TryShow(const std::string& key) = 0;

    static void Bind(::Engine::TypeBuilder<EmojiShowerBase>& type);
};

class EmojiCanvasShower final : public EmojiShowerBase {
    ENG_OBJECT(EmojiCanvasShower, EmojiShowerBase)
public:
    void TryShow(const std::string& key) override;

    static void Bind(::Engine::TypeBuilder<EmojiCanvasShower>& type);

    ::Engine::Ref<EmojiViewBase> _view;
    bool _locked = false;
};

class EmojiSpawner final : public EmojiShowerBase {
    ENG_OBJECT(EmojiSpawner, EmojiShowerBase)
public:
    void TryShow(const std::string& key) override;

    static void Bind(::Engine::TypeBuilder<EmojiSpawner>& type);

    ::Keelhart::Modules::Utils::Serialization::Interfaces::Runtime::InterfaceReference<
        ::Keelhart::Common::Runtime::Api::Context::ITransformContextProvider>
        _context;
    ::Engine::Ref<::Engine::Template> _template;
    ::Engine::Ref<::Engine::Transform> _origin;
};

} // namespace Keelhart::Modules::Emoji::Runtime::Presentation
