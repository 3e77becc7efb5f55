// gradient_colorize.h: paints a four-corner colour gradient into a UI image.
//
// When started, a 2 × 2 clamped texture gets the four corner colours (x right, y up) and goes on
// the image; the texture's filtering blends the corners across it.
// - GradientColorize puts it on a raw image, whole.
// - GradientColorizeSprite puts it on an image as a sprite over the pixel rectangle (0, 0, 1, 1)
//   of the texture, which is its lower-left quarter, not the whole 2 × 2.
// Sections: GradientColorize, GradientColorizeSprite
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/texture.h"
#include "engine/types/type_registry.h"
#include "engine/ui/graphic.h"

#include <memory>

namespace Keelhart::Modules::Utils::GradientColorize {

/// The four designer-set corner colours, and the 2 × 2 clamped texture made of them.
struct GradientColors {
    ::Engine::Color LeftDownColor = ::Engine::Color::White();
    ::Engine::Color LeftUpColor = ::Engine::Color::White();
    ::Engine::Color RightDownColor = ::Engine::Color::White();
    ::Engine::Color RightUpColor = ::Engine::Color::White();

    std::shared_ptr<::Engine::Texture2D> MakeTexture() const;
};

class GradientColorize final : public ::Engine::Behaviour, public GradientColors {
    ENG_OBJECT(GradientColorize, ::Engine::Behaviour)
public:
    ::Engine::Ref<::Engine::RawImage> BackgroundRawImage;

    const std::shared_ptr<::Engine::Texture2D>& GetTexture() const { return _texture2d; }

    static void Bind(::Engine::TypeBuilder<GradientColorize>& type);

protected:
    void OnFirstFrame() override;

private:
    std::shared_ptr<::Engine::Texture2D> _texture2d;
};

class GradientColorizeSprite final : public ::Engine::Behaviour, public GradientColors {
    ENG_OBJECT(GradientColorizeSprite, ::Engine::Behaviour)
public:
    ::Engine::Ref<::Engine::Image> BackgroundImage;

    const std::shared_ptr<::Engine::Texture2D>& GetTexture() const { return _texture2d; }

    static void Bind(::Engine::TypeBuilder<GradientColorizeSprite>& type);

protected:
    void OnFirstFrame() override;

private:
    std::shared_ptr<::Engine::Texture2D> _texture2d;
};

} // namespace Keelhart::Modules::Utils::GradientColorize
