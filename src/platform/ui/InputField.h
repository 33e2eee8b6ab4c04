#pragma once
// InputField: one line of editable text. A tap selects the field and starts editing;
// losing the selection (or Submit) ends it and raises onEndEdit. While editing, text
// typed arrives as UTF-8 through the event system and replaces the selection; the caret
// and selection count code points, so a backspace never splits a character. The
// character limit (0 for none) counts code points too.
//
// The text is shown literally (never as markup) by the text component; the placeholder
// shows while the text is empty.

#include <string>

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace bp::ui {

class InputField final : public Selectable, public IPointerClickHandler, public ITextInputHandler {
 public:
  static constexpr double kCaretBlinkSeconds = 0.5;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  void OnCreate() override;
  void OnFrame() override;

  void SetTextComponent(Text* text);
  void SetPlaceholder(Graphic* placeholder);

  const std::string& GetText() const { return text_; }
  // Cut to the limit; raises onValueChanged when the text changes.
  void SetText(std::string_view text);
  int CharacterLimit() const { return limit_; }
  void SetCharacterLimit(int limit);  // 0 or less for none; cuts the text

  bool IsEditing() const { return editing_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Code-point positions; the selection runs between the anchor and the caret.
  int CaretPosition() const { return caret_; }
  int SelectionAnchor() const { return anchor_; }
  void Select(int anchor, int caret);
  std::string SelectedText() const;

  void OnSelect() override { ActivateInputField(); }
  void OnDeselect() override { DeactivateInputField(); }
  void OnPointerClick(PointerEvent& event) override;
  void OnTextInput(std::string_view utf8) override;
  void OnEditKey(EditKey key, bool extendSelection) override;

 private:
  int Length() const;
  void Insert(std::string_view utf8);
  bool DeleteSelection();
  void Erase(int from, int to);
  void MoveCaret(int to, bool extendSelection);
  void Changed();
  void ShowText();

  std::string text_;
  int limit_ = 0;
  int caret_ = 0;
  int anchor_ = 0;
  bool editing_ = false;
  double blinkStart_ = 0.0;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
};

}  // namespace bp::ui
