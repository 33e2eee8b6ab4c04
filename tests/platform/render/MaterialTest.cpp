/*
 * Checks how Material stores and defaults its properties, and how MeshRenderer chooses between a
 * shared material and an instance of its own. Colours and textures can be reached by two names for
 * one slot. A renderer draws the shared material until GetMaterial is called on it, and from then
 * on its instance, until SetSharedMaterial drops that.
 */
#include "platform/render/Material.h"

#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

// Writes under one name and reads under the other, in both directions, so two separate slots that
// merely started out equal would fail.
TEST(MaterialTest, ColorAndBaseColorNameTheSameSlot) {
  Material material;
  material.SetColor("_Color", Color::Hex(0xFF0000));
  EXPECT_EQ(material.GetColor("_BaseColor"), Color::Hex(0xFF0000));
  material.SetColor("_BaseColor", Color::Hex(0x00FF00));
  EXPECT_EQ(material.GetColor("_Color"), Color::Hex(0x00FF00));
}

TEST(MaterialTest, TexturesByEitherName) {
  Material material;
  const TexturePtr checker = Texture::Checker(Color::White(), Color::Black());
  material.SetTexture("_MainTex", checker);
  // Textures compare by pointer, so both reads must return the very object that was set.
  EXPECT_EQ(material.GetTexture("_BaseMap"), checker);
  EXPECT_EQ(material.MainTexture(), checker);
}

TEST(MaterialTest, UnsetPropertiesReadAsTheirNeutralValue) {
  const Material material;
  EXPECT_FALSE(material.HasProperty("_Tint"));
  // White leaves a colour multiplied by it unchanged, while the black emission below adds no
  // light.
  EXPECT_EQ(material.GetColor("_Tint"), Color::White());
  EXPECT_EQ(material.Emission(), Color::Black());
  EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
}

TEST(MaterialTest, TranslucentBaseColourMakesItTransparent) {
  Material material;
  EXPECT_FALSE(material.IsTransparent());
  material.SetColor("_Color", Color::White().WithAlpha(0.5f));
  EXPECT_TRUE(material.IsTransparent());
}

class MeshRendererTest : public EngineFixture {};

TEST_F(MeshRendererTest, AnInstanceLeavesTheSharedMaterialAlone) {
  auto shared = std::make_shared<Material>("Shared", ShaderKind::Lit, Color::Hex(0xFF0000));
  auto& a = Create("A").AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveShape::Box), shared);
  auto& b = Create("B").AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveShape::Box), shared);
  // GetMaterial gives this renderer its own instance, so the edit to blue reaches neither the
  // shared material nor the other renderer.
  a.GetMaterial().SetColor("_BaseColor", Color::Hex(0x0000FF));

  EXPECT_EQ(shared->BaseColor(), Color::Hex(0xFF0000));
  EXPECT_EQ(a.DrawnMaterial()->BaseColor(), Color::Hex(0x0000FF));
  // Comparing addresses shows that this renderer still draws the shared object itself, not an
  // equal copy.
  EXPECT_EQ(b.DrawnMaterial(), shared.get());
  // Later edits of the shared material reach only the renderers without an instance.
  shared->SetColor("_Color", Color::Hex(0x00FF00));
  EXPECT_EQ(b.DrawnMaterial()->BaseColor(), Color::Hex(0x00FF00));
  EXPECT_EQ(a.DrawnMaterial()->BaseColor(), Color::Hex(0x0000FF));
}

TEST_F(MeshRendererTest, SettingASharedMaterialDropsTheInstance) {
  auto& renderer = AddPrimitive(Create("A"), PrimitiveShape::Sphere, Color::White());
  // Called only for its side effect of creating the instance; the assertion after it makes sure
  // there is one to drop.
  renderer.GetMaterial();
  ASSERT_TRUE(renderer.HasMaterialInstance());
  auto other = std::make_shared<Material>();
  renderer.SetSharedMaterial(other);
  EXPECT_FALSE(renderer.HasMaterialInstance());
  EXPECT_EQ(renderer.DrawnMaterial(), other.get());
}

}  // namespace
}  // namespace bp::test
