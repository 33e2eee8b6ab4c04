#pragma once
// A material: which shader draws it and its named properties. Colour properties
// ("_BaseColor", "_EmissionColor", ...) and texture properties ("_MainTex", ...) are kept
// by name; "_Color" is another name of "_BaseColor" and "_BaseMap" of "_MainTex", so code
// written against either naming reaches the same slot. Unknown names are kept too (the
// shaders ignore them), so game code may store its own.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace bp {

enum class ShaderKind {
  Lit,    // Lambert from the sun, soft ambient, shadows
  Unlit,  // the base colour as is (effects, markers)
};

namespace material_property {
inline constexpr std::string_view kBaseColor = "_BaseColor";
inline constexpr std::string_view kColor = "_Color";
inline constexpr std::string_view kEmissionColor = "_EmissionColor";
inline constexpr std::string_view kMainTex = "_MainTex";
inline constexpr std::string_view kBaseMap = "_BaseMap";
}  // namespace material_property

class Material {
 public:
  explicit Material(std::string name = "Material", ShaderKind shader = ShaderKind::Lit,
                    Color baseColor = Color::White());

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  ShaderKind Shader() const { return shader_; }
  void SetShader(ShaderKind shader) { shader_ = shader; }
  // Blended after the opaque objects; also implied by a base colour alpha below 1.
  bool IsTransparent() const;
  void SetTransparent(bool transparent) { transparent_ = transparent; }

  bool HasProperty(std::string_view name) const;
  void SetColor(std::string_view name, Color color);
  // White for an unset colour (black for the emission).
  Color GetColor(std::string_view name) const;
  void SetTexture(std::string_view name, TexturePtr texture);
  TexturePtr GetTexture(std::string_view name) const;

  // The slots the shaders read.
  Color BaseColor() const { return GetColor(material_property::kBaseColor); }
  Color Emission() const { return GetColor(material_property::kEmissionColor); }
  TexturePtr MainTexture() const { return GetTexture(material_property::kMainTex); }

 private:
  std::string name_;
  ShaderKind shader_;
  bool transparent_ = false;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace bp
