/*
 * Starts localising components on text objects and checks what they write, at the start and when
 * the language changes. The translations and the current language live in one Strings object
 * shared by the whole program, and the components listen to its languageChanged event. The fixture
 * therefore loads a small table and sets English before each test, and sets English again
 * afterwards. A component needs its keys before it starts, which the helper takes care of.
 */
#include "gameui/LocalizeText.h"

#include <gtest/gtest.h>

#include "core/Strings.h"
#include "platform/engine/Destroy.h"
#include "platform/text/RichText.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace Core::Localization {
namespace {

using bp::sdk::SystemLanguage;

class LocalizeTextTest : public bp::test::EngineFixture {
 protected:
  LocalizeTextTest() {
    // Columns are separated by tabs: the id first, then one column for each language named in the
    // heading line.
    Strings::Instance().SetTable(
        TranslationTable::Parse("Strings.tsv",
                                "id\tEnglish\tJapanese\n"
                                "level\tLevel\tレベル\n"
                                "combo\tCombo\tコンボ\n"
                                "markup\t<b>not bold</b>\t<b>太字ではない</b>\n"
                                "long\tA long "
                                "text\tあいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"
                                "まみむめもやゆよらり\n"));
    Strings::Instance().SetLanguage(SystemLanguage::English);
  }
  // A test may leave Japanese set, and the language outlives the fixture.
  ~LocalizeTextTest() override { Strings::Instance().SetLanguage(SystemLanguage::English); }

  // A text object with the component, started.
  template <typename Localizer, typename Setup>
  bp::ui::Text& Started(Setup setup, bool rich = false) {
    // The setup runs before EndBuild, so the component has its keys when it starts. The text says
    // unchanged beforehand, so a test can tell a component that wrote nothing from one that wrote
    // an empty string. The Step lets the start run before the text is returned.
    engine.Components().BeginBuild();
    bp::GameObject& object = Create("Label");
    auto& text = object.AddComponent<bp::ui::Text>();
    text.SetRichText(rich);
    text.SetText("unchanged");
    setup(object.AddComponent<Localizer>());
    engine.Components().EndBuild();
    Step();
    return text;
  }
};

TEST_F(LocalizeTextTest, ShowsTheKeyAndFollowsTheLanguage) {
  bp::ui::Text& text = Started<LocalizeText>([](LocalizeText& l) { l.keyword = "level"; });
  EXPECT_EQ(text.GetText(), "Level");
  Strings::Instance().SetLanguage(SystemLanguage::Japanese);
  // Read without another Step: the new language reaches the text within the SetLanguage call.
  EXPECT_EQ(text.GetText(), "レベル");
}

TEST_F(LocalizeTextTest, WithoutAKeywordWarnsAndLeavesTheText) {
  bp::ui::Text& text = Started<LocalizeText>([](LocalizeText&) {});
  EXPECT_EQ(text.GetText(), "unchanged");
  EXPECT_EQ(log->Count(bp::LogLevel::Warning, "Keyword for localization is not initialized"), 1);
}

TEST_F(LocalizeTextTest, MarkupInATranslationShowsAsText) {
  bp::ui::Text& text =
      Started<LocalizeText>([](LocalizeText& l) { l.keyword = "markup"; }, /*rich=*/true);
  // The text reads markup, so tags inside a translation must be escaped to show as letters.
  EXPECT_EQ(text.GetText(), bp::text::EscapeRichText("<b>not bold</b>"));
  bp::ui::Text& bold = Started<LocalizeText>(
      [](LocalizeText& l) {
        l.keyword = "level";
        // The bold tags are added by the component itself, around the translation, and so do take
        // effect.
        l.bold = true;
      },
      /*rich=*/true);
  EXPECT_EQ(bold.GetText(), "<b>Level</b>");
}

// The sample has 40 characters and breaks into lines of 15, 15 and 10. Characters are counted, not
// bytes, of which each of these takes three in UTF-8.
TEST_F(LocalizeTextTest, ALongAsianTextBreaksEvery15Characters) {
  Strings::Instance().SetLanguage(SystemLanguage::Japanese);
  bp::ui::Text& text = Started<LocalizeText>([](LocalizeText& l) { l.keyword = "long"; });
  EXPECT_EQ(text.GetText(),
            "あいうえおかきくけこさしすせそ\nたちつてとなにぬねのはひふへほ\nまみむめもやゆよらり");
  // One character past 15 is not yet long enough: 16 stay on one line, so nothing is left alone on
  // a second.
  EXPECT_EQ(BreakAsianLines("あいうえおかきくけこさしすせそた"),
            "あいうえおかきくけこさしすせそた");
}

TEST_F(LocalizeTextTest, SeveralKeysJoinWithSpacesThenTheAppendedText) {
  bp::ui::Text& text = Started<LocalizeMultipleText>([](LocalizeMultipleText& l) {
    l.strings = {"level", "combo"};
    l.toAppend.push_back('!');  // gcc 12 sees a false overlap in = "!"
  });
  // A space goes between the keys but not before the appended text, which is not translated.
  EXPECT_EQ(text.GetText(), "Level Combo!");
  Strings::Instance().SetLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(text.GetText(), "レベル コンボ!");
}

TEST_F(LocalizeTextTest, NoKeysLeaveTheText) {
  bp::ui::Text& text = Started<LocalizeMultipleText>([](LocalizeMultipleText&) {});
  EXPECT_EQ(text.GetText(), "unchanged");
}

TEST_F(LocalizeTextTest, ADestroyedTextStopsListening) {
  // Strings is shared, so the count is compared with its value before the text was made, not with
  // zero.
  const std::size_t before = Strings::Instance().languageChanged.ListenerCount();
  bp::ui::Text& text = Started<LocalizeText>([](LocalizeText& l) { l.keyword = "level"; });
  EXPECT_EQ(Strings::Instance().languageChanged.ListenerCount(), before + 1);
  bp::Destroy(text.Owner());
  // The destruction gets a frame to finish before the count is read. A listener left behind would
  // be called for a text that no longer exists at the next change of language.
  Step();
  EXPECT_EQ(Strings::Instance().languageChanged.ListenerCount(), before);
}

}  // namespace
}  // namespace Core::Localization
