/*
 * Keeps textures in a map by slot name. SetTexture lets in only names from the constructor's list,
 * so GetTexture needs no check of its own and simply finds nothing for an unknown name.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Material::Material(std::string n, std::vector<std::string> textureProperties)
    : name(std::move(n)), propertyNames(std::move(textureProperties)) {}

bool Material::HasProperty(const std::string& property) const {
    return std::find(propertyNames.begin(), propertyNames.end(), property) != propertyNames.end();
}

void Material::SetTexture(const std::string& property, Texture2DPtr texture) {
    if (!HasProperty(property)) {
        Log::Error("material \"" + name + "\" has no texture property '" + property + "'");
        return;
    }
    textures[property] = std::move(texture);
}

Texture2DPtr Material::GetTexture(const std::string& property) const {
    auto it = textures.find(property);
    // A slot set to null has a map entry and one never set has none; both read as null.
    return it == textures.end() ? nullptr : it->second;
}

} // namespace engine
