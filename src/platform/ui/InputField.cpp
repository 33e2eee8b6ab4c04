/*
 * Edits a UTF-8 string through a caret and an anchor, both counted in code points and converted to
 * byte offsets only where the string is touched. Selection or a click starts editing, and typed
 * text and keys are ignored outside it. ShowText pushes the state to the text component and
 * placeholder, and Changed adds a caret restart and the onValueChanged event. Caret and anchor
 * must stay within 0..Length().
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/UiService.h"
#include "platform/ui/Utf8Edit.h"

namespace bp::ui {

void InputField::OnCreate() {
  Selectable::OnCreate();
  ShowText();
}

// Refreshing every frame is what makes the caret blink, since its visibility is computed from the
// time in ShowText.
void InputField::OnFrame() {
  Selectable::OnFrame();
  ShowText();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  if (text) text->SetRichText(false);
  ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  ShowText();
}

int InputField::Length() const {
  return static_cast<int>(CodePointCount(text_));
}

void InputField::SetText(std::string_view text) {
  std::string clean = CleanTypedText(text);
  if (limit_ > 0) clean = std::string(FirstCodePoints(clean, limit_));
  // Compared after cleaning and cutting, so input that reduces to the present text raises no
  // event.
  if (clean == text_) return;
  text_ = std::move(clean);
  // The new text may be shorter, so both positions are pulled back inside it before Changed shows
  // them.
  caret_ = std::min(caret_, Length());
  anchor_ = std::min(anchor_, Length());
  Changed();
}

void InputField::SetCharacterLimit(int limit) {
  limit_ = std::max(limit, 0);
  SetText(std::string(text_));
}

// A tap can arrive here twice, from OnSelect on the press and from the click; the editing_ test
// keeps the second call from moving the caret. The click matters after Submit, when the field is
// still selected and OnSelect does not come again.
void InputField::ActivateInputField() {
  if (editing_ || !IsInteractable()) return;
  editing_ = true;
  caret_ = anchor_ = Length();
  blinkStart_ = Time::RealNow();
  ShowText();
}

void InputField::DeactivateInputField() {
  if (!editing_) return;
  // Cleared before onEndEdit is raised, so a listener that changes the selection and thereby calls
  // this again does not raise the event twice.
  editing_ = false;
  anchor_ = caret_;
  ShowText();
  onEndEdit.Invoke(text_);
}

void InputField::Select(int anchor, int caret) {
  anchor_ = std::clamp(anchor, 0, Length());
  caret_ = std::clamp(caret, 0, Length());
  ShowText();
}

// In "aéb", where é takes two bytes, code points 1 to 2 become bytes 1 to 3.
std::string InputField::SelectedText() const {
  const auto from = static_cast<std::size_t>(std::min(caret_, anchor_));
  const auto to = static_cast<std::size_t>(std::max(caret_, anchor_));
  const std::size_t begin = ByteOffsetOf(text_, from);
  return text_.substr(begin, ByteOffsetOf(text_, to) - begin);
}

void InputField::OnPointerClick(PointerEvent&) {
  ActivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
  if (editing_) Insert(utf8);
}

void InputField::OnEditKey(EditKey key, bool extendSelection) {
  if (!editing_) return;
  switch (key) {
    case EditKey::Backspace:
      if (!DeleteSelection() && caret_ > 0) Erase(caret_ - 1, caret_);
      break;
    case EditKey::Delete:
      if (!DeleteSelection() && caret_ < Length()) Erase(caret_, caret_ + 1);
      break;
    case EditKey::Left:
      // A plain arrow collapses a selection to its edge instead of stepping: with 2 to 5 selected,
      // Left goes to 2 and Right to 5.
      MoveCaret(caret_ != anchor_ && !extendSelection ? std::min(caret_, anchor_) : caret_ - 1,
                extendSelection);
      break;
    case EditKey::Right:
      MoveCaret(caret_ != anchor_ && !extendSelection ? std::max(caret_, anchor_) : caret_ + 1,
                extendSelection);
      break;
    case EditKey::Home:
      MoveCaret(0, extendSelection);
      break;
    case EditKey::End:
      MoveCaret(Length(), extendSelection);
      break;
    case EditKey::SelectAll:
      Select(0, Length());
      break;
    case EditKey::Copy:
      if (caret_ != anchor_) Ui().GetClipboard().SetText(SelectedText());
      break;
    case EditKey::Cut:
      if (caret_ != anchor_) Ui().GetClipboard().SetText(SelectedText());
      DeleteSelection();
      break;
    case EditKey::Paste:
      Insert(Ui().GetClipboard().GetText());
      break;
    case EditKey::Submit:
      DeactivateInputField();
      break;
  }
}

void InputField::Insert(std::string_view utf8) {
  const std::string clean = CleanTypedText(utf8);
  const bool hadSelection = DeleteSelection();
  // Measured after the selection is gone, so replaced characters free their room: with a limit of
  // 5, replacing two of five characters by "xyz" leaves room for "xy". Without a limit the byte
  // count serves, as it is at least the number of code points.
  const int room = limit_ > 0 ? std::max(limit_ - Length(), 0) : static_cast<int>(clean.size());
  const std::string_view fitting = FirstCodePoints(clean, room);
  if (fitting.empty()) {
    // Nothing was inserted, but removing the selection has already changed the text.
    if (hadSelection) Changed();
    return;
  }
  text_.insert(ByteOffsetOf(text_, caret_), fitting);
  caret_ = anchor_ = caret_ + static_cast<int>(CodePointCount(fitting));
  Changed();
}

bool InputField::DeleteSelection() {
  if (caret_ == anchor_) return false;
  const int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  text_.erase(ByteOffsetOf(text_, from), ByteOffsetOf(text_, to) - ByteOffsetOf(text_, from));
  caret_ = anchor_ = from;
  return true;
}

// Works by selecting the range and deleting it, which leaves the caret at `from`. Callers keep the
// range within the text.
void InputField::Erase(int from, int to) {
  anchor_ = from;
  caret_ = to;
  DeleteSelection();
  Changed();
}

void InputField::MoveCaret(int to, bool extendSelection) {
  caret_ = std::clamp(to, 0, Length());
  if (!extendSelection) anchor_ = caret_;
  // Restarting the blink shows the caret at once after a move.
  blinkStart_ = Time::RealNow();
  ShowText();
}

void InputField::Changed() {
  blinkStart_ = Time::RealNow();
  ShowText();
  onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
  Text* text = textComponent_.Get();
  if (!text) return;
  text->SetText(text_);
  if (!editing_) {
    text->SetCursor(std::nullopt);
    return;
  }
  const double blinks = std::floor((Time::RealNow() - blinkStart_) / kCaretBlinkSeconds);
  TextCursor cursor;
  cursor.caret = caret_;
  cursor.anchor = anchor_;
  // Even half-second periods show the caret: 0.7 s after the start is period 1, hidden, and 1.1 s
  // is period 2, visible.
  cursor.caretVisible = static_cast<long long>(blinks) % 2 == 0;
  text->SetCursor(cursor);
}

}  // namespace bp::ui
