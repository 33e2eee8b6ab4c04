/*
 * Assembles a cartoon figure out of primitive shapes, driven by two constant tables. Centre parts
 * are created once and side parts twice, the second time reflected in x. Each part becomes a child
 * object of one root with its own primitive, and takes its colour either from the given look or
 * from a fixed set. Since the parts are placed in the root's space, moving or turning the root
 * carries the whole figure along.
 */
#include "DemoCharacter.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace bp::bench {
namespace {

constexpr Color kSkin = Color::Hex(0xF6C9A0);
constexpr Color kInk = Color::Hex(0x2B2B35);
constexpr Color kWhite = Color::Hex(0xFFFFFF);

// Positions are relative to the root, with y = 0 at the soles and the face towards +Z; the angles
// are in degrees. The colour is an index into the palette in ColourOf, so the two must change
// together.
struct Part {
  PrimitiveShape shape;
  Vec3 position;
  Vec3 scale;
  Vec3 euler;
  int colour;  // 0 skin, 1 body, 2 clothes, 3 hat, 4 ink, 5 white
};

// Both sides of the body: x is mirrored for the right-hand copy.
constexpr Part kPaired[] = {
    {PrimitiveShape::Sphere, {0.09f, 1.55f, 0.2f}, {0.07f, 0.07f, 0.04f}, {}, 5},     // eye
    {PrimitiveShape::Sphere, {0.09f, 1.55f, 0.22f}, {0.035f, 0.035f, 0.03f}, {}, 4},  // pupil
    {PrimitiveShape::RoundedBox,
     {0.09f, 1.64f, 0.2f},
     {0.08f, 0.02f, 0.02f},
     {0, 0, 10},
     4},                                                                           // brow
    {PrimitiveShape::Sphere, {0.24f, 1.48f, 0.0f}, {0.06f, 0.09f, 0.06f}, {}, 0},  // ear
    {PrimitiveShape::Sphere, {0.26f, 1.15f, 0.0f}, {0.15f, 0.15f, 0.15f}, {}, 2},  // shoulder
    {PrimitiveShape::Capsule,
     {0.32f, 1.0f, 0.0f},
     {0.1f, 0.13f, 0.1f},
     {0, 0, 15},
     2},                                                                           // upper arm
    {PrimitiveShape::Sphere, {0.35f, 0.88f, 0.0f}, {0.09f, 0.09f, 0.09f}, {}, 2},  // elbow
    {PrimitiveShape::Capsule,
     {0.37f, 0.76f, 0.03f},
     {0.08f, 0.12f, 0.08f},
     {0, 0, 5},
     0},                                                                               // forearm
    {PrimitiveShape::Cylinder, {0.38f, 0.66f, 0.03f}, {0.1f, 0.015f, 0.1f}, {}, 5},    // cuff
    {PrimitiveShape::Sphere, {0.38f, 0.6f, 0.04f}, {0.1f, 0.1f, 0.1f}, {}, 0},         // hand
    {PrimitiveShape::Capsule, {0.11f, 0.58f, 0.0f}, {0.13f, 0.14f, 0.13f}, {}, 2},     // thigh
    {PrimitiveShape::Sphere, {0.11f, 0.42f, 0.0f}, {0.11f, 0.11f, 0.11f}, {}, 2},      // knee
    {PrimitiveShape::Capsule, {0.11f, 0.27f, 0.0f}, {0.1f, 0.13f, 0.1f}, {}, 0},       // shin
    {PrimitiveShape::RoundedBox, {0.11f, 0.06f, 0.05f}, {0.13f, 0.1f, 0.24f}, {}, 4},  // shoe
};

// These parts are centred on x = 0 and added once. One given a sideways offset here would have no
// counterpart on the other side.
constexpr Part kSingle[] = {
    {PrimitiveShape::RoundedBox, {0, 0.75f, 0}, {0.38f, 0.2f, 0.26f}, {}, 2},      // hips
    {PrimitiveShape::Capsule, {0, 1.0f, 0}, {0.42f, 0.22f, 0.3f}, {}, 1},          // torso
    {PrimitiveShape::Sphere, {0, 0.92f, 0.06f}, {0.36f, 0.3f, 0.26f}, {}, 1},      // belly
    {PrimitiveShape::Cylinder, {0, 0.82f, 0}, {0.4f, 0.03f, 0.3f}, {}, 4},         // belt
    {PrimitiveShape::Cylinder, {0, 1.27f, 0}, {0.2f, 0.03f, 0.2f}, {}, 5},         // collar
    {PrimitiveShape::Sphere, {0, 1.5f, 0}, {0.46f, 0.44f, 0.44f}, {}, 0},          // head
    {PrimitiveShape::Sphere, {0, 1.48f, 0.23f}, {0.08f, 0.07f, 0.07f}, {}, 0},     // nose
    {PrimitiveShape::RoundedBox, {0, 1.4f, 0.2f}, {0.1f, 0.025f, 0.03f}, {}, 4},   // mouth
    {PrimitiveShape::Cylinder, {0, 1.7f, 0}, {0.5f, 0.015f, 0.5f}, {}, 3},         // hat brim
    {PrimitiveShape::Cone, {0, 1.86f, 0}, {0.34f, 0.32f, 0.34f}, {-8, 0, 0}, 3},   // hat
    {PrimitiveShape::Sphere, {0, 2.03f, -0.02f}, {0.08f, 0.08f, 0.08f}, {}, 5},    // pompom
    {PrimitiveShape::RoundedBox, {0, 1.05f, -0.2f}, {0.3f, 0.34f, 0.14f}, {}, 3},  // backpack
};

// The index is not checked and must be 0 to 5. Skin, ink and white are the same for every look;
// entries 1 to 3 come from the look.
Color ColourOf(int index, const CharacterLook& look) {
  const Color palette[] = {kSkin, look.body, look.clothes, look.hat, kInk, kWhite};
  return palette[index];
}

void AddPart(Scene& scene, Transform& root, const Part& part, const CharacterLook& look,
             float mirror) {
  GameObject& object = scene.CreateObject("Part", &root);
  AddPrimitive(object, part.shape, ColourOf(part.colour, look));
  Transform& t = object.GetTransform();
  // Reflection in x flips the x position and the turns about y and z, while the tilt about x
  // stays. The upper arm at x = 0.32 with a 15 degree roll becomes -0.32 with -15. The scale stays
  // positive, so the copy's triangles are not turned inside out.
  t.SetLocalPosition({part.position.x * mirror, part.position.y, part.position.z});
  t.SetLocalScale(part.scale);
  t.SetLocalEulerAngles({part.euler.x, part.euler.y * mirror, part.euler.z * mirror});
}

}  // namespace

// Creates 12 centre parts and 14 pairs, so 40 child objects under the root. The returned reference
// is to an object held by the scene, not by the caller.
GameObject& BuildCharacter(Scene& scene, const CharacterLook& look, Vec3 position, float yaw) {
  GameObject& root = scene.CreateObject("Character");
  for (const Part& part : kSingle) AddPart(scene, root.GetTransform(), part, look, 1.0f);
  for (const Part& part : kPaired) {
    AddPart(scene, root.GetTransform(), part, look, 1.0f);
    AddPart(scene, root.GetTransform(), part, look, -1.0f);
  }
  // The root is placed last; the parts hold local transforms and follow it.
  root.GetTransform().SetPosition(position);
  root.GetTransform().SetRotation(Euler(0.0f, yaw, 0.0f));
  return root;
}

}  // namespace bp::bench
