// The reader's text size: a text grows by it where its rect has room, less where it has
// only some, not at all where it has none, and never breaks a word onto a new line.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MonospaceLayouter.h"
#include "UiFixture.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiService.h"

namespace bp::ui::test {
namespace {

class TextScaleTest : public UiFixture {
 protected:
  TextScaleTest() { Ui().SetTextLayouter(std::make_shared<MonospaceLayouter>()); }
  ~TextScaleTest() override { Ui().SetTextScale(1.0f); }

  // The height of one line of `text` laid out at size 20 in a rect of `size`.
  float LineHeight(const std::string& text, Vec2 size, bool wrap = true) {
    GameObject& canvas = MakeCanvas();
    Text& label = MakeElement(canvas, "Label", {0, 0}, size).AddComponent<Text>();
    label.SetFontSize(20.0f);
    label.SetWrap(wrap);
    label.SetText(text);
    const TextLayoutResult& layout = label.CurrentLayout();
    return layout.carets.empty() ? 0.0f : layout.carets.front().height;
  }
};

TEST_F(TextScaleTest, ATextGrowsAsFarAsItsRectHoldsIt) {
  struct Case {
    const char* what;
    std::string text;
    Vec2 rect;
    float grown;  // the line height at 150 %, from 20
    bool wrap = true;
  };
  const Case cases[] = {
      {"room to spare", "Play", {400, 100}, 30.0f},
      {"room for half the growth", "Play", {100, 100}, 25.0f},  // 4 cells of 30 are 120 wide
      {"no room", "Play", {85, 100}, 20.0f},
      {"a word would break", "SETTINGS", {170, 100}, 20.0f},  // 8 cells of 25 wrap
      {"a sentence may take a line more", "Go on", {110, 100}, 30.0f},
      {"one row, too wide when grown", "LEVEL 8", {150, 100}, 20.0f, false},
      {"one row, too tall when grown", "Play", {400, 24}, 20.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ui().SetTextScale(1.0f);
    EXPECT_FLOAT_EQ(LineHeight(c.text, c.rect, c.wrap), 20.0f);
    Ui().SetTextScale(1.5f);
    EXPECT_FLOAT_EQ(LineHeight(c.text, c.rect, c.wrap), c.grown);
  }
}

TEST_F(TextScaleTest, TheScaleStaysInItsRange) {
  Ui().SetTextScale(7.0f);
  EXPECT_FLOAT_EQ(Ui().TextScale(), 2.0f);
  Ui().SetTextScale(0.2f);
  EXPECT_FLOAT_EQ(Ui().TextScale(), 1.0f);
  Ui().SetTextScale(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(Ui().TextScale(), 1.0f);
}

TEST_F(TextScaleTest, AChangeOfScaleLaysTheTextOutAgain) {
  GameObject& canvas = MakeCanvas();
  Text& label = MakeElement(canvas, "Label", {0, 0}, {400, 100}).AddComponent<Text>();
  label.SetFontSize(20.0f);
  label.SetText("Play");
  EXPECT_FLOAT_EQ(label.CurrentLayout().carets.front().height, 20.0f);
  Ui().SetTextScale(1.25f);
  EXPECT_FLOAT_EQ(label.CurrentLayout().carets.front().height, 25.0f);
}

}  // namespace
}  // namespace bp::ui::test
