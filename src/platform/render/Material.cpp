/*
 * Keeps a material's colours and textures in two maps keyed by property name. Each store and
 * lookup first turns an alias into its main name, so both spellings share one entry. Getters fall
 * back to a default and add nothing to the maps.
 */
#include "platform/render/Material.h"

namespace bp {
namespace {

std::string_view CanonicalName(std::string_view name) {
  if (name == material_property::kColor) return material_property::kBaseColor;
  if (name == material_property::kBaseMap) return material_property::kMainTex;
  return name;
}

}  // namespace

Material::Material(std::string name, ShaderKind shader, Color baseColor)
    : name_(std::move(name)), shader_(shader) {
  SetColor(material_property::kBaseColor, baseColor);
}

bool Material::IsTransparent() const {
  // The cut-off leaves room for rounding: an alpha of 0.9995 still counts as opaque, 0.99 does
  // not.
  return transparent_ || BaseColor().a < 0.999f;
}

bool Material::HasProperty(std::string_view name) const {
  const std::string_view key = CanonicalName(name);
  // Only the key is looked up, so a texture that was set to null still counts as present.
  return colors_.contains(key) || textures_.contains(key);
}

void Material::SetColor(std::string_view name, Color color) {
  colors_.insert_or_assign(std::string(CanonicalName(name)), color);
}

Color Material::GetColor(std::string_view name) const {
  const std::string_view key = CanonicalName(name);
  if (auto it = colors_.find(key); it != colors_.end()) return it->second;
  return key == material_property::kEmissionColor ? Color::Black() : Color::White();
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
  textures_.insert_or_assign(std::string(CanonicalName(name)), std::move(texture));
}

TexturePtr Material::GetTexture(std::string_view name) const {
  if (auto it = textures_.find(CanonicalName(name)); it != textures_.end()) return it->second;
  return nullptr;
}

}  // namespace bp
