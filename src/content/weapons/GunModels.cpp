/*
 * Turns a GunLook into a model of primitives with a Rifle that shoots from it. GunBuilder takes
 * the proportions of the frame, stretches them by the look's length, places the parts from a few
 * shared reference points and returns the muzzle, which BuildGun gives to the Rifle. GunTemplate
 * wraps that work so that it can be run later, GunModels makes such a template for each weapon
 * that has a look, and GunPickupTemplate puts a list of them on the ground as a pickup. The two
 * parsers turn names from the weapon data into enum values.
 */
#include "content/weapons/GunModels.h"

#include <algorithm>
#include <cmath>

#include "content/props/PropKit.h"
#include "content/weapons/ShotEffects.h"
#include "mechanics/GunPickup.h"
#include "mechanics/Rifle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace content {

namespace {

using Shape = bp::PrimitiveShape;

// The parts every frame shares, in metres before the look's length.
struct Frame {
  bp::Vec3 body;        // receiver size
  float barrel = 0.4f;  // barrel length past the receiver
  float bore = 0.045f;  // barrel thickness
  bool stock = true;
  bool roundBody = false;
};

// Sizes are for a look of length 1. A new frame needs a case here, one in Extras and an entry in
// the name table of ParseGunFrame.
Frame FrameOf(GunFrame frame) {
  switch (frame) {
    case GunFrame::Rifle:
      return {{0.09f, 0.13f, 0.42f}, 0.45f, 0.045f, true, false};
    case GunFrame::Carbine:
      return {{0.1f, 0.14f, 0.32f}, 0.28f, 0.055f, true, false};
    case GunFrame::Sniper:
      return {{0.08f, 0.12f, 0.5f}, 0.75f, 0.04f, true, false};
    case GunFrame::Shotgun:
      return {{0.11f, 0.12f, 0.38f}, 0.5f, 0.06f, true, false};
    case GunFrame::Pistol:
      return {{0.07f, 0.12f, 0.24f}, 0.12f, 0.04f, false, false};
    case GunFrame::Blaster:
      return {{0.16f, 0.18f, 0.36f}, 0.16f, 0.08f, false, true};
    case GunFrame::Bubble:
      return {{0.14f, 0.15f, 0.34f}, 0.2f, 0.06f, true, true};
    case GunFrame::Minigun:
      return {{0.16f, 0.16f, 0.34f}, 0.55f, 0.035f, false, true};
  }
  // Every GunFrame value returns above, so only a number outside the enum gets here.
  return {};
}

class GunBuilder {
 public:
  GunBuilder(bp::GameObject& root, const GunLook& look)
      : root_(root.GetTransform()), look_(look), frame_(FrameOf(look.frame)) {
    // Only the depth and the barrel stretch, so a long gun doesn't grow fatter: a rifle at 1.6 has
    // a receiver 0.672 deep and a barrel of 0.72. This has to happen before the first part is
    // placed, since the helpers below read the stretched values.
    frame_.body.z *= look.length;
    frame_.barrel *= look.length;
  }

  // Returns the muzzle: an empty object at the tip of the barrels, looking along +Z.
  bp::GameObject& Build() {
    Receiver();
    Grip();
    if (frame_.stock) Stock();
    Barrels();
    if (look_.scope) Scope();
    MagazinePart();
    Extras();
    bp::GameObject& muzzle = root_.Object().GetScene().CreateObject("Muzzle", &root_);
    // Clear of the muzzle ring, which ends 0.01 past the tip. With no rotation of its own, the
    // muzzle turns with the root.
    muzzle.GetTransform().SetLocalPosition({0.0f, BoreHeight(), Tip() + 0.05f});
    return muzzle;
  }

 private:
  // Three quarters of the receiver lie ahead of the grip and one quarter behind it. For a rifle of
  // length 1 the front is at 0.315, the back at -0.105, the centre at 0.105 and the tip at 0.765.
  float Front() const { return frame_.body.z * 0.75f; }
  float Tip() const { return Front() + frame_.barrel; }
  // The receiver is centred 0.1 above the grip and the bore sits slightly higher, at 0.1195 for a
  // rifle.
  float BoreHeight() const { return 0.1f + frame_.body.y * 0.15f; }
  float Centre() const { return Front() - frame_.body.z * 0.5f; }

  void Receiver() {
    const Shape shape = frame_.roundBody ? Shape::RoundedBox : Shape::Box;
    kit_.Part(root_, "Gun.Body", shape, look_.body, {{0.0f, 0.1f, Centre()}, frame_.body});
    kit_.Part(root_, "Gun.Stripe", Shape::Box, look_.trim,
              {{0.0f, 0.1f + frame_.body.y * 0.5f, Centre()},
               {frame_.body.x * 0.6f, 0.015f, frame_.body.z * 0.8f}});
  }

  void Grip() {
    kit_.Part(root_, "Gun.Grip", Shape::RoundedBox, Shade(look_.body, 0.7f),
              {{0.0f, 0.0f, 0.0f}, {0.06f, 0.16f, 0.08f}, {-15.0f, 0.0f, 0.0f}});
  }

  void Stock() {
    const float back = Front() - frame_.body.z;
    kit_.Part(root_, "Gun.Stock", Shape::RoundedBox, look_.trim,
              {{0.0f, 0.07f, back - 0.12f}, {0.07f, 0.14f, 0.26f}, {8.0f, 0.0f, 0.0f}});
  }

  void Barrels() {
    // Looks read from the data file are already checked for this range, but one filled in by code
    // is not, and a count of 0 would leave the gun without a barrel.
    const int count = std::clamp(look_.barrels, 1, 6);
    // A ring needs at least three barrels; a minigun with one or two lays them in a row like the
    // other frames.
    const bool round = look_.frame == GunFrame::Minigun && count > 2;
    for (int i = 0; i < count; ++i) {
      bp::Vec3 offset{0.0f};
      if (round) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        // Six barrels stand 60 degrees apart with their centres 0.045 from their neighbours',
        // which leaves 0.01 between barrels 0.035 thick.
        offset = {std::cos(angle) * 0.045f, std::sin(angle) * 0.045f, 0.0f};
      } else {
        // Centres the row on the gun, with gaps of 15% of the bore. Two shotgun barrels of 0.06
        // land at x = -0.0345 and 0.0345, and a single barrel at 0.
        offset.x = (static_cast<float>(i) - (count - 1) * 0.5f) * frame_.bore * 1.15f;
      }
      const bp::Vec3 from{offset.x, BoreHeight() + offset.y, Front()};
      kit_.Part(root_, "Gun.Barrel", Shape::Cylinder, Shade(look_.body, 0.55f),
                Rod(from, from + bp::Vec3(0.0f, 0.0f, frame_.barrel), frame_.bore));
    }
    // One ring serves all the barrels, so for a row it widens with the count: two shotgun barrels
    // span 0.129 and get a ring of 0.06 * 1.6 * 2 = 0.192.
    kit_.Part(root_, "Gun.MuzzleRing", Shape::Cylinder, look_.trim,
              Rod({0.0f, BoreHeight(), Tip() - 0.03f}, {0.0f, BoreHeight(), Tip() + 0.01f},
                  frame_.bore * (round ? 2.6f : 1.6f) * (count > 1 && !round ? count : 1)));
  }

  void Scope() {
    const float top = 0.1f + frame_.body.y * 0.5f + 0.05f;
    const float size = look_.frame == GunFrame::Sniper ? 0.07f : 0.05f;
    kit_.Part(root_, "Gun.Scope", Shape::Cylinder, bp::Color::Hex(0x22262E),
              Rod({0.0f, top, Centre() - 0.12f}, {0.0f, top, Centre() + 0.14f}, size));
    kit_.Part(root_, "Gun.Lens", Shape::Sphere, bp::Color::Hex(0x7FDBFF),
              {{0.0f, top, Centre() + 0.14f}, {size * 0.9f, size * 0.9f, 0.02f}});
  }

  void MagazinePart() {
    // The underside of the receiver. The box magazine is 0.16 high and centred 0.08 below this, so
    // before its tilt its top just meets the receiver.
    const float under = 0.1f - frame_.body.y * 0.5f;
    switch (look_.magazine) {
      case Magazine::None:
        return;
      case Magazine::Box:
        kit_.Part(
            root_, "Gun.Magazine", Shape::Box, Shade(look_.trim, 0.8f),
            {{0.0f, under - 0.08f, Centre() + 0.05f}, {0.05f, 0.16f, 0.07f}, {10.0f, 0.0f, 0.0f}});
        return;
      case Magazine::Drum:
        // The roll about Z lays the flat cylinder's axis across the gun, so the drum stands on its
        // edge.
        kit_.Part(
            root_, "Gun.Drum", Shape::Cylinder, Shade(look_.trim, 0.8f),
            {{0.0f, under - 0.07f, Centre() + 0.05f}, {0.15f, 0.035f, 0.15f}, {0.0f, 0.0f, 90.0f}});
        return;
    }
  }

  // What makes a frame recognisable beyond its proportions.
  void Extras() {
    // Positions hang on Front, Tip, Centre and BoreHeight, so the fittings follow the look's
    // length, while their sizes are mostly fixed.
    switch (look_.frame) {
      case GunFrame::Sniper:
        for (float side : {-1.0f, 1.0f}) {
          kit_.Part(root_, "Gun.Bipod", Shape::Cylinder, Shade(look_.body, 0.5f),
                    Rod({0.0f, BoreHeight() - 0.02f, Tip() - 0.15f},
                        {side * 0.08f, BoreHeight() - 0.2f, Tip() - 0.1f}, 0.015f));
        }
        return;
      case GunFrame::Shotgun:
        kit_.Part(
            root_, "Gun.Pump", Shape::RoundedBox, look_.trim,
            {{0.0f, BoreHeight() - 0.06f, Front() + frame_.barrel * 0.35f}, {0.08f, 0.06f, 0.18f}});
        return;
      case GunFrame::Blaster:
        for (float side : {-1.0f, 1.0f}) {
          kit_.Part(root_, "Gun.Fin", Shape::Cone, look_.trim,
                    {{side * frame_.body.x * 0.55f, 0.14f, Centre()},
                     {0.05f, 0.12f, 0.16f},
                     {0.0f, 0.0f, -side * 70.0f}});
        }
        kit_.Part(root_, "Gun.Emitter", Shape::Sphere, look_.trim,
                  {{0.0f, BoreHeight(), Tip()}, bp::Vec3(0.1f)});
        return;
      case GunFrame::Bubble:
        kit_.Part(root_, "Gun.Tank", Shape::Sphere, look_.trim.WithAlpha(0.85f),
                  {{0.0f, 0.1f + frame_.body.y * 0.5f + 0.08f, Centre()}, bp::Vec3(0.17f)});
        kit_.Part(root_, "Gun.Bell", Shape::Cone, look_.trim,
                  {{0.0f, BoreHeight(), Tip()}, {0.12f, 0.08f, 0.12f}, {90.0f, 0.0f, 0.0f}});
        return;
      case GunFrame::Minigun:
        kit_.Part(root_, "Gun.Handle", Shape::Cylinder, Shade(look_.body, 0.6f),
                  Rod({0.0f, 0.2f, Centre() - 0.12f}, {0.0f, 0.26f, Centre() + 0.08f}, 0.03f));
        return;
      case GunFrame::Carbine:
        // Centred at 40% of the barrel and 60% of it long, the guard covers the stretch from 10%
        // to 70% at any length.
        kit_.Part(root_, "Gun.Guard", Shape::RoundedBox, look_.trim,
                  {{0.0f, BoreHeight(), Front() + frame_.barrel * 0.4f},
                   {0.08f, 0.08f, frame_.barrel * 0.6f}});
        return;
      case GunFrame::Rifle:
      case GunFrame::Pistol:
        return;
    }
  }

  bp::Transform& root_;
  GunLook look_;
  Frame frame_;
  PropKit kit_;
};

}  // namespace

// The match is exact, including case. On an unknown name `frame` keeps the value it had, so the
// caller must look at the result.
bool ParseGunFrame(const std::string& text, GunFrame& frame) {
  static const std::pair<const char*, GunFrame> kNames[] = {
      {"rifle", GunFrame::Rifle},   {"carbine", GunFrame::Carbine},
      {"sniper", GunFrame::Sniper}, {"shotgun", GunFrame::Shotgun},
      {"pistol", GunFrame::Pistol}, {"blaster", GunFrame::Blaster},
      {"bubble", GunFrame::Bubble}, {"minigun", GunFrame::Minigun}};
  for (const auto& [name, value] : kNames) {
    if (text == name) {
      frame = value;
      return true;
    }
  }
  return false;
}

bool ParseMagazine(const std::string& text, Magazine& magazine) {
  if (text == "none")
    magazine = Magazine::None;
  else if (text == "box")
    magazine = Magazine::Box;
  else if (text == "drum")
    magazine = Magazine::Drum;
  else
    return false;
  return true;
}

Rifle& BuildGun(bp::GameObject& root, const GunLook& look, bool onlyModel) {
  // The model comes first because the Rifle needs its muzzle. The builder is gone after this
  // statement, but the muzzle stays in the scene as a child of the root.
  bp::GameObject& muzzle = GunBuilder(root, look).Build();
  auto& rifle = root.AddComponent<Rifle>();
  rifle.projectile = BuildBullet;
  rifle.muzzle = &muzzle;
  rifle.onlyModel = onlyModel;
  // Where the runners are, so that the bullet crosses the line of sight near them.
  rifle.unitsFrontOfTheCamForMiddle = 18.0f;
  return rifle;
}

bp::Template GunTemplate(const GunLook& look, bool onlyModel) {
  // The look is captured by value, so the template doesn't depend on the catalogue entry it was
  // made from.
  return [look, onlyModel](bp::GameObject& root) { BuildGun(root, look, onlyModel); };
}

std::vector<GunRack::Model> GunModels(const WeaponCatalog& catalog, bool onlyModel) {
  std::vector<GunRack::Model> models;
  // Weapon and look belong together by index; the second bound stops the loop at the shorter list.
  for (std::size_t i = 0; i < catalog.weapons.size() && i < catalog.looks.size(); ++i) {
    // The model gets a plain pointer, so the catalogue or another owner must keep the weapon alive
    // as long as the models are used.
    models.push_back({catalog.weapons[i].get(), GunTemplate(catalog.looks[i], onlyModel)});
  }
  return models;
}

bp::Template GunPickupTemplate(std::vector<GunRack::Model> models) {
  // The list is moved into the template and copied out on each build, so one template can build
  // several pickups.
  return [models = std::move(models)](bp::GameObject& root) {
    root.SetName("GunPickup");
    // Lying on its side on the grass, barrel towards the course.
    bp::GameObject& lying = root.GetScene().CreateObject("Lying", &root.GetTransform());
    lying.GetTransform().SetLocalPosition({0.0f, 0.12f, 0.0f});
    // A roll about Z leaves the +Z barrel direction as it was. The roll and the scale are on the
    // child, so the pickup's root stays upright and unscaled.
    lying.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    lying.GetTransform().SetLocalScale(bp::Vec3(1.4f));
    lying.AddComponent<GunPickup>().rifleModels.models = models;
  };
}

}  // namespace content
