// The characters' bodies of primitives, one shirt colour per seat; the dressed
// character rig takes their place.

#include <array>

#include "content/props/PropKit.h"
#include "content/scenes/MainSceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Primitives.h"

namespace content::scenes {

namespace {
// One shirt colour per seat, so that ten characters read apart.
constexpr std::array<std::uint32_t, 10> kShirts{0xFF6B6B, 0x4D96FF, 0xFFD93D, 0x6BCB77, 0xB983FF,
                                                0xFF9F45, 0x00C2A8, 0xF15BB5, 0x9A8C98, 0x3D5A80};
const bp::Color kSkin = bp::Color::Hex(0xF2C7A5);
const bp::Color kInk = bp::Color::Hex(0x2B2B35);

}  // namespace

void AddCharacterBody(bp::GameObject& character, int index) {
  PropKit kit;
  const bp::Color shirt = bp::Color::Hex(kShirts[static_cast<std::size_t>(index)]);
  bp::Transform& root = character.GetTransform();
  kit.Part(root, "Body", bp::PrimitiveShape::Capsule, shirt,
           {{0.0f, 0.75f, 0.0f}, {0.62f, 0.75f, 0.5f}});
  kit.Part(root, "Head", bp::PrimitiveShape::Sphere, kSkin, {{0.0f, 1.45f, 0.0f}, bp::Vec3{0.46f}});
  // A nose shows which way the character faces.
  kit.Part(root, "Nose", bp::PrimitiveShape::Sphere, kInk, {{0.0f, 1.47f, 0.24f}, bp::Vec3{0.1f}});
}

}  // namespace content::scenes
