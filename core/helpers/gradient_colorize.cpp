/*
 * Builds a small gradient texture when a component starts and hands it to the component's image.
 * Both components take the colours and MakeTexture from a common base and differ in how the
 * texture reaches the image. The texture is made even when no image is set, so GetTexture returns
 * it from then on and null before.
 */
#include "core/helpers/gradient_colorize.h"

namespace Keelhart::Modules::Utils::GradientColorize {

std::shared_ptr<::Engine::Texture2D> GradientColors::MakeTexture() const
{
    auto texture = std::make_shared<::Engine::Texture2D>(2, 2, "Gradient");
    texture->SetPixel(0, 0, LeftDownColor);
    texture->SetPixel(0, 1, LeftUpColor);
    texture->SetPixel(1, 0, RightDownColor);
    texture->SetPixel(1, 1, RightUpColor);
    // Clamping keeps filtering at an edge from blending in the colours of the opposite edge.
    texture->wrapMode = ::Engine::TextureWrapMode::Clamp;
    texture->Apply();
    return texture;
}

namespace {

// Templated on the component, so one list registers the inherited colours with either builder.
template <class T> void BindColors(::Engine::TypeBuilder<T>& type)
{
    type.Field("LeftDownColor", &T::LeftDownColor);
    type.Field("LeftUpColor", &T::LeftUpColor);
    type.Field("RightDownColor", &T::RightDownColor);
    type.Field("RightUpColor", &T::RightUpColor);
}

} // namespace

void GradientColorize::OnFirstFrame()
{
    // Made once: a colour changed later does not reach the texture.
    _texture2d = MakeTexture();
    if (BackgroundRawImage) BackgroundRawImage->SetTexture(_texture2d);
}

void GradientColorize::Bind(::Engine::TypeBuilder<GradientColorize>& type)
{
    type.Field("BackgroundRawImage", &GradientColorize::BackgroundRawImage);
    BindColors(type);
}

void GradientColorizeSprite::OnFirstFrame()
{
    _texture2d = MakeTexture();
    if (!BackgroundImage) return;
    ::Engine::Sprite sprite;
    sprite.generated = _texture2d;
    // One texture pixel of the two in each direction.
    sprite.region = {0.0f, 0.0f, 1.0f / static_cast<float>(_texture2d->GetWidth()),
                     1.0f / static_cast<float>(_texture2d->GetHeight())};
    BackgroundImage->SetSprite(std::move(sprite));
}

void GradientColorizeSprite::Bind(::Engine::TypeBuilder<GradientColorizeSprite>& type)
{
    type.Field("BackgroundImage", &GradientColorizeSprite::BackgroundImage);
    BindColors(type);
}

} // namespace Keelhart::Modules::Utils::GradientColorize
