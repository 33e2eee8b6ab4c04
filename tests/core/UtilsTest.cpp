/*
 * Checks small helpers one by one: ordinals, angles, identifiers, key-value pairs, child lists and
 * player names. Most are plain functions run over tables of input and expected output, with the
 * input added to the failure message. Those that work on transforms use the engine fixture, which
 * supplies a scene to create objects in.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "core/Pair.h"
#include "core/ShownName.h"
#include "core/TextUtils.h"
#include "core/TransformExtensions.h"
#include "support/EngineFixture.h"

namespace {

using namespace Core::Utils::tamsel;

// The last two digits decide before the last one does: 111 and 112 take "th" although 101 takes
// "st" and 22 takes "nd". Zero and negative numbers get no suffix.
TEST(UtilsTest, OrdinalSuffixes) {
  const std::vector<std::pair<int, std::string>> cases{
      {1, "st"}, {21, "st"}, {101, "st"}, {11, "th"}, {12, "th"}, {13, "th"}, {111, "th"},
      {4, "th"}, {2, "nd"},  {22, "nd"},  {3, "rd"},  {0, ""},    {-3, ""},   {112, "th"}};
  for (const auto& [n, suffix] : cases) EXPECT_EQ(MiscUtils::GetOrdinal(n), suffix) << n;
}

// 350 is the same direction as -10 and so lies inside -60 to 60; it comes back as 350, not as -10.
// Angles outside the window go to a limit: 90 becomes 60 and -90 becomes -60.
TEST(UtilsTest, ClampAngleWrapsTheWindowToTheAnglesTurn) {
  EXPECT_FLOAT_EQ(MiscUtils::ClampAngle(350.0f, -60.0f, 60.0f), 350.0f);
  EXPECT_FLOAT_EQ(MiscUtils::ClampAngle(90.0f, -60.0f, 60.0f), 60.0f);
  EXPECT_FLOAT_EQ(MiscUtils::ClampAngle(-90.0f, -60.0f, 60.0f), -60.0f);
}

TEST(UtilsTest, SpacesBeforeCapitals) {
  // The capital that opens the text gets no space before it.
  EXPECT_EQ(StringExtensions::InsertSpacesBeforeCapitalLetters("RoundWon"), "Round Won");
  EXPECT_EQ(StringExtensions::InsertSpacesBeforeCapitalLetters("lastOneStanding"),
            "last One Standing");
  EXPECT_EQ(StringExtensions::InsertSpacesBeforeCapitalLetters(""), "");
}

TEST(UtilsTest, UniqueIdsAreFreshVersionFourGuids) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string id = MiscUtils::GetUniqueID();
    // 32 digits and 4 hyphens. The check has to stop the test, because the next line reads a fixed
    // position.
    ASSERT_EQ(id.size(), 36u);
    // Position 14 is the first digit of the third group (8 + 1 + 4 + 1 characters come before it),
    // where a GUID carries its version.
    EXPECT_EQ(id[14], '4') << id;
    EXPECT_TRUE(MiscUtils::IsGuidValid(id)) << id;
    EXPECT_EQ(id.find_first_of("ABCDEF"), std::string::npos) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 100u);
}

// Hyphens are either all in their places or all absent, letters may be of either case, and an
// enclosing brace or parenthesis needs its own partner. The refused ones include a digit too few,
// a letter beyond f and a hyphen moved by one place.
TEST(UtilsTest, GuidTextForms) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
      {"0F8FAD5BD9CB469FA16570867728950E", true},
      {"{0f8fad5b-d9cb-469f-a165-70867728950e}", true},
      {"(0f8fad5b-d9cb-469f-a165-70867728950e)", true},
      {"0f8fad5b-d9cb-469f-a165-70867728950", false},
      {"0f8fad5b-d9cb-469f-a165-70867728950g", false},
      {"0f8fad5bd-9cb-469f-a165-70867728950e", false},
      {"{0f8fad5b-d9cb-469f-a165-70867728950e)", false},
      {"", false},
      {"hair_01", false}};
  for (const auto& [text, valid] : cases) EXPECT_EQ(MiscUtils::IsGuidValid(text), valid) << text;
}

TEST(UtilsTest, ToDictionaryRefusesARepeatedKey) {
  const std::array<Pair<std::string, int>, 2> clips{{{"shot", 1}, {"kick", 2}}};
  const auto table = PairExtensions::ToDictionary<std::string, int>(clips);
  EXPECT_EQ(table.at("kick"), 2);
  const std::array<Pair<std::string, int>, 2> repeated{{{"shot", 1}, {"shot", 2}}};
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_THROW((PairExtensions::ToDictionary<std::string, int>(repeated)), std::invalid_argument);
}

// A suite of its own, because GoogleTest does not allow TEST and TEST_F under one suite name.
class TransformUtilsTest : public bp::test::EngineFixture {};

TEST_F(TransformUtilsTest, FirstChildrenListTheActiveOnesFirst) {
  bp::GameObject& parent = Create("Dots");
  std::vector<bp::GameObject*> dots;
  for (const char* name : {"a", "b", "c"}) {
    dots.push_back(&scene->CreateObject(name, &parent.GetTransform()));
  }
  // With b inactive the result is a, c and a null: one slot per child, filled from the front.
  // Whoever walks the list has to expect nulls at its end.
  dots[1]->SetActive(false);
  EXPECT_EQ(
      TransformExtensions::GetFirstChildren(parent.GetTransform()),
      (std::vector<bp::Transform*>{&dots[0]->GetTransform(), &dots[2]->GetTransform(), nullptr}));
}

TEST_F(TransformUtilsTest, AngleFromTheTargetDirectionToForward) {
  bp::GameObject& self = Create("Bottle");
  bp::GameObject& target = Create("Seat");
  // Forward is +Z; the seat lies ahead, to the right and above. Turning from it to forward
  // is anticlockwise seen from above: a negative angle.
  target.GetTransform().SetPosition({1.0f, 1.0f, 1.0f});
  const auto angle = [&](bool onlyHorizontal) {
    return TransformExtensions::AngleBetweenForwardAndTarget(self.GetTransform(),
                                                             target.GetTransform(), onlyHorizontal);
  };
  // Without its height the direction is (1, 0, 1), halfway between right and forward, hence 45
  // degrees.
  EXPECT_NEAR(angle(true), -45.0f, 1e-3f);
  // Unflattened, the height widens the angle: acos(1 / sqrt(3)).
  EXPECT_NEAR(angle(false), -54.7356f, 1e-3f);
}

// One name with its expected short form and the expected form for a rich text field; what labels a
// failure.
struct NameCase {
  const char* what;
  std::string name;
  std::string shortened;
  std::string asRichText;
};

// The limit is 20 characters, not bytes, and the cut comes before the escaping. 19 letters and
// "<b>" are cut to end in "<", which then becomes "&lt;", so the escaped text may be longer than
// 20. Escaping first could cut an entity in half. An "&" is escaped as well, so a typed "&amp;"
// shows as typed.
TEST(UtilsTest, NamesAreCutToWholeCharactersAndTheirMarkupShowsLiterally) {
  const std::string twenty = "Abcdefghijklmnopqrst";
  // Two bytes a character: a cut byte-wise at 20 would end inside the tenth.
  const std::string accented =
      "\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5"
      "\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5\u00c5";
  const std::vector<NameCase> cases{
      {"plain", "Ann", "Ann", "Ann"},
      {"markup", "<size=999>Big", "<size=999>Big", "&lt;size=999>Big"},
      {"entity", "Tom&amp;", "Tom&amp;", "Tom&amp;amp;"},
      {"as long as a name may be", twenty, twenty, twenty},
      {"a megabyte", std::string(1 << 20, 'x'), std::string(20, 'x'), std::string(20, 'x')},
      {"wide characters", accented + "\u00c5", accented, accented},
      {"markup cut before its escape", std::string(19, 'a') + "<b>", std::string(19, 'a') + "<",
       std::string(19, 'a') + "&lt;"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(StringExtensions::ShortenedName(c.name), c.shortened) << c.what;
    EXPECT_EQ(StringExtensions::NameAsRichText(c.name), c.asRichText) << c.what;
  }
}

}  // namespace
