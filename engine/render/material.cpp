/*
 * Builds materials, either from a name, tint and blend mode or as a renamed copy.
 */
#include "engine/render/material.h"

namespace Engine {

std::shared_ptr<Material> Material::Create(std::string materialName, Color tint, BlendMode mode)
{
    auto material = std::make_shared<Material>(std::move(materialName));
    material->color = tint;
    material->blendMode = mode;
    return material;
}

std::shared_ptr<Material> Material::Clone() const
{
    auto copy = std::make_shared<Material>(GetName() + " (Instance)");
    // Fields are copied one by one, so a new Material field must be added here.
    copy->color = color;
    copy->emission = emission;
    copy->texturePath = texturePath;
    copy->shader = shader;
    copy->blendMode = blendMode;
    return copy;
}

} // namespace Engine
