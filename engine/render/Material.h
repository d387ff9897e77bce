#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Named texture slots and a tint. Which slot names exist is fixed when the material is
// made (its "shader"): setting an unknown slot is an error, and HasProperty tells callers
// whether the slot they need is there. "_MainTex" is the picture a mesh renderer draws.
class Material {
  public:
    explicit Material(std::string name = "Material",
                      std::vector<std::string> textureProperties = {"_MainTex"});

    std::string name;
    Color color = Color::white();

    bool HasProperty(const std::string& property) const;
    // Logs an error and changes nothing when the material has no such slot.
    void SetTexture(const std::string& property, Texture2DPtr texture);
    // Null for an empty or unknown slot.
    Texture2DPtr GetTexture(const std::string& property) const;
    const std::vector<std::string>& TexturePropertyNames() const { return propertyNames; }

    Texture2DPtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture2DPtr texture) { SetTexture("_MainTex", std::move(texture)); }

  private:
    std::vector<std::string> propertyNames;
    std::map<std::string, Texture2DPtr> textures;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace engine
