#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/characters/Body.h"
#include "content/characters/EquipmentCatalogue.h"
#include "platform/render/Mesh.h"

namespace content {
namespace {

using bp::PrimitiveShape;

// Whether `q`, in the unit primitive's own space, lies inside it (to within `slack`).
bool InsideUnit(PrimitiveShape shape, bp::Vec3 q, float slack) {
  switch (shape) {
    case PrimitiveShape::Capsule: {
      const bp::Vec3 axis{0.0f, std::clamp(q.y, -0.5f, 0.5f), 0.0f};
      return glm::length(q - axis) <= 0.5f + slack;
    }
    case PrimitiveShape::RoundedBox: {
      const bp::Vec3 core = glm::clamp(q, bp::Vec3{-0.35f}, bp::Vec3{0.35f});
      return glm::length(q - core) <= 0.15f + slack;
    }
    default:
      ADD_FAILURE() << "no inside test for shape " << static_cast<int>(shape);
      return false;
  }
}

const Piece& BodyPiece(const std::string& name) {
  static const std::vector<Piece> body = BodyPieces(PartyLook(0));
  const auto found = std::find_if(body.begin(), body.end(),
                                  [&](const Piece& piece) { return piece.name == name; });
  EXPECT_NE(found, body.end()) << name;
  return found != body.end() ? *found : body.front();
}

// A hidden body piece must not show at any pose: it rides the same bone as its cover, so
// every point of its surface in the rest pose inside the cover is enough.
TEST(CoveredBodyTest, EveryBodyPieceAClothesSetHidesLiesWhollyInsideItsCover) {
  int covers = 0;
  for (const auto& set : Catalogue().clothes) {
    for (const Piece& cover : set.pieces) {
      if (!cover.covers) continue;
      ++covers;
      const Piece& hidden = BodyPiece(cover.covers);
      SCOPED_TRACE(set.item->Name + ": " + cover.name + " over " + hidden.name);
      EXPECT_EQ(hidden.part, cover.part);
      EXPECT_EQ(hidden.paired, cover.paired);
      EXPECT_EQ(hidden.euler, bp::Vec3{0.0f});
      EXPECT_EQ(cover.euler, bp::Vec3{0.0f});
      int outside = 0;
      for (const bp::Vertex& v : bp::PrimitiveMesh(hidden.shape)->Vertices()) {
        const bp::Vec3 world = hidden.center + hidden.scale * v.position;
        if (!InsideUnit(cover.shape, (world - cover.center) / cover.scale, 1e-3f)) ++outside;
      }
      EXPECT_EQ(outside, 0);
    }
  }
  EXPECT_GT(covers, 0) << "no clothes set hides any body piece";
}

}  // namespace
}  // namespace content
