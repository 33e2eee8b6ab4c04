/*
 * Edits a text field the way a user would, by tapping it and sending text and keys through the
 * event system, which passes them to the selected object. The fixture wires the field to a text
 * and a placeholder, and its listeners collect each reported change and each finished edit, so
 * tests can check how often the field reports as well as what it holds. Caret positions and limits
 * count characters, not bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "MonospaceLayouter.h"
#include "UiFixture.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace bp::ui::test {
namespace {

using ::testing::ElementsAre;

class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() {
    // Fixed square cells make glyph positions and counts predictable without a real font.
    Ui().SetTextLayouter(std::make_shared<MonospaceLayouter>());
    GameObject& canvas = MakeCanvas();
    GameObject& object = MakeImage(canvas, "Name", {100, 100}, {600, 80});
    field = &object.AddComponent<InputField>();
    GameObject& label = MakeElement(object, "Text", {0, 0}, {600, 80});
    text = &label.AddComponent<Text>();
    GameObject& hint = MakeElement(object, "Placeholder", {0, 0}, {600, 80});
    placeholder = &hint.AddComponent<Text>();
    placeholder->SetText("Your name");
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
  }

  // The field covers 100 to 700 by 100 to 180, so this point is inside it. The press selects the
  // field, and text sent before that is dropped.
  void Focus() { TapAt({150, 140}); }
  void Type(std::string_view utf8) { Events().SendText(utf8); }
  void Key(EditKey key, bool shift = false) { Events().SendKey(key, shift); }

  InputField* field = nullptr;
  Text* text = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ATapStartsEditingAndTypedTextGoesIn) {
  Type("ignored");  // not selected yet
  EXPECT_TRUE(placeholder->Enabled());
  Focus();
  EXPECT_TRUE(field->IsEditing());
  Type("Ann");
  Type("a");
  EXPECT_EQ(field->GetText(), "Anna");
  EXPECT_EQ(text->GetText(), "Anna");
  EXPECT_EQ(field->CaretPosition(), 4);
  EXPECT_FALSE(placeholder->Enabled());
  // Each call that changes the text reports once, with the whole new text. The text sent before
  // the tap leaves no entry.
  EXPECT_THAT(changes, ElementsAre("Ann", "Anna"));
}

TEST_F(InputFieldTest, BackspaceAndDeleteRemoveWholeCharacters) {
  Focus();
  Type("añ日🎉x");  // 1, 2, 3, 4 and 1 bytes
  Key(EditKey::Backspace);
  EXPECT_EQ(field->GetText(), "añ日🎉");
  Key(EditKey::Backspace);
  EXPECT_EQ(field->GetText(), "añ日");
  // Moves the caret between the second and third characters, so the next Backspace takes the
  // two-byte one before it and the Delete takes the three-byte one after it.
  Key(EditKey::Left);
  Key(EditKey::Backspace);
  EXPECT_EQ(field->GetText(), "a日");
  Key(EditKey::Delete);
  EXPECT_EQ(field->GetText(), "a");
  Key(EditKey::Home);
  Key(EditKey::Backspace);  // nothing before the caret
  Key(EditKey::Delete);
  Key(EditKey::Delete);  // nothing after it
  EXPECT_EQ(field->GetText(), "");
}

TEST_F(InputFieldTest, TypingReplacesTheSelection) {
  Focus();
  Type("Hello world");
  // Steps over the "d", leaving the caret at 10; four shifted steps then select 6 to 10.
  Key(EditKey::Left);
  for (int i = 0; i < 4; ++i) Key(EditKey::Left, true);  // select "worl"
  EXPECT_EQ(field->SelectedText(), "worl");
  Type("Wö");
  EXPECT_EQ(field->GetText(), "Hello Wöd");
  // Two characters replace the four selected from position 6, so the caret is at 6 + 2 = 8,
  // although nine bytes lie before it.
  EXPECT_EQ(field->CaretPosition(), 8);
  Key(EditKey::SelectAll);
  Key(EditKey::Backspace);
  EXPECT_EQ(field->GetText(), "");
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharacters) {
  field->SetCharacterLimit(4);
  Focus();
  Type("日本語テキスト");
  EXPECT_EQ(field->GetText(), "日本語テ");
  Type("x");  // full: nothing changes
  Key(EditKey::Home);
  Key(EditKey::End, true);
  Type("abcdef");  // replaces all, then cut to the limit
  EXPECT_EQ(field->GetText(), "abcd");
  // Lowering the limit trims the text already there and reports it as a change.
  field->SetCharacterLimit(2);
  EXPECT_EQ(field->GetText(), "ab");
  // Typing into the full field adds no entry, and replacing the selection adds one, not one for
  // the removal and another for the insertion.
  EXPECT_THAT(changes, ElementsAre("日本語テ", "abcd", "ab"));
}

TEST_F(InputFieldTest, CopyCutAndPasteGoThroughTheClipboard) {
  Focus();
  Type("one two");
  Key(EditKey::Home);
  for (int i = 0; i < 3; ++i) Key(EditKey::Right, true);
  Key(EditKey::Copy);
  // Drops the selection as it moves the caret; otherwise the space would replace "one".
  Key(EditKey::End);
  Type(" ");
  Key(EditKey::Paste);
  EXPECT_EQ(field->GetText(), "one two one");
  Key(EditKey::SelectAll);
  Key(EditKey::Cut);
  EXPECT_EQ(field->GetText(), "");
  // The cut has overwritten the "one" copied earlier.
  EXPECT_EQ(Ui().GetClipboard().GetText(), "one two one");
}

TEST_F(InputFieldTest, BrokenBytesAndControlCharactersNeverGetIn) {
  Focus();
  Type("a\xC3");           // a sequence cut short
  Type("\nb\tc\x7F\xFF");  // line breaks, tab, delete and a byte UTF-8 never uses
  // Each broken byte turns into U+FFFD, the three bytes EF BF BD, while control characters vanish.
  // The literal is split because "b" and "c" are hex digits and would be read as part of the
  // escape before them.
  EXPECT_EQ(field->GetText(),
            "a\xEF\xBF\xBD"
            "bc\xEF\xBF\xBD");
  EXPECT_FALSE(text->RichText());
}

TEST_F(InputFieldTest, EditingEndsOnSubmitOrWhenTheSelectionMoves) {
  Focus();
  Type("Bo");
  Key(EditKey::Submit);
  EXPECT_FALSE(field->IsEditing());
  Type("b");
  EXPECT_EQ(field->GetText(), "Bo");
  Focus();
  // Lands after "Bo", so a new edit starts with the caret at the end of the text.
  Type("b");
  TapAt({1000, 2000});  // a tap on the world clears the selection
  EXPECT_EQ(Events().CurrentSelected(), nullptr);
  EXPECT_THAT(ended, ElementsAre("Bo", "Bob"));
}

TEST_F(InputFieldTest, TheCaretAndSelectionAreDrawnOverTheText) {
  Focus();
  Type("abc");
  Key(EditKey::Left, true);
  Step();
  // Background, selection, three glyphs, caret; the placeholder is hidden.
  const auto& quads = Ui().DrawList().quads;
  ASSERT_EQ(quads.size(), 6u);
  EXPECT_EQ(quads[1].color, TextCursor{}.selectionColor);
  EXPECT_EQ(quads[5].color, TextCursor{}.caretColor);
  // The monospace cells are 36 wide: the selection covers the third.
  EXPECT_NEAR(quads[1].corners[0].x, 100.0f + 72.0f, 0.01f);
  // The text starts at x 100 and the third cell runs from 72 to 108 within it.
  EXPECT_NEAR(quads[1].corners[1].x, 100.0f + 108.0f, 0.01f);
}

}  // namespace
}  // namespace bp::ui::test
