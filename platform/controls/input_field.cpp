/*
 * Edits UTF-16 text held in text_, with a caret and an anchor that mark the selection. Each frame
 * while focused, onUpdateSelected takes the composition, then typed text, then keys, and passes
 * them to insert, erase, moveCaret, submit or cancel. Edits to the text end in change(), which
 * places the caret, refreshes the display and notifies. Focus begins in activateInputField and
 * ends in deactivateInputField, which submit, cancel, deselecting and disabling all use, so
 * onEndEdit runs once per session.
 */
#include "platform/controls/input_field.h"

#include <algorithm>

#include "platform/input/input.h"
#include <nlohmann/json.hpp>

#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/text/text_utils.h"
#include "platform/events/event_system.h"
#include "platform/events/pointer_event_data.h"

namespace adv {
namespace {

bool pairAt(std::u16string_view s, size_t i) {
  return surrogatePairAt(s, i);
}
bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}
bool isAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The longest start of `s` at most `units` long that does not end inside a surrogate pair.
size_t wholePrefix(std::u16string_view s, size_t units) {
  if (units >= s.size()) return s.size();
  // With "a" followed by a surrogate pair (3 units) and a limit of 2, the cut would fall between
  // the halves, so 1 is returned.
  if (units > 0 && pairAt(s, units - 1)) return units - 1;
  return units;
}

}  // namespace

void InputField::reflect(TypeBuilder<InputField>& type) {
  type.base<Selectable>()
      .summary("A text-input field: typing with caret, selection, limit and validation.")
      .field("textComponent", &InputField::textComponent)
      .field("placeholder", &InputField::placeholder)
      .property<std::u16string>(
          "text", [](const InputField& f) { return f.text(); },
          [](InputField& f, std::u16string t) { f.setText(std::move(t)); })
      .property("characterLimit", &InputField::characterLimit, &InputField::setCharacterLimit)
      .field("lineType", &InputField::lineType)
      .field("characterValidation", &InputField::characterValidation)
      .field("readOnly", &InputField::readOnly)
      .field("onFocusSelectAll", &InputField::onFocusSelectAll)
      .readOnly("isFocused", &InputField::isFocused)
      .property("caretPosition", &InputField::caretPosition, &InputField::setCaretPosition)
      .property("selectionAnchorPosition", &InputField::selectionAnchorPosition,
                &InputField::setSelectionAnchorPosition)
      .field("onValueChanged", &InputField::onValueChanged)
      .role(FieldRole::ValueNotification)
      .field("onEndEdit", &InputField::onEndEdit)
      .role(FieldRole::ValueNotification)
      .field("onSubmit", &InputField::onSubmit)
      .role(FieldRole::ValueNotification)
      .op("activateInputField", &InputField::activateInputField)
      .op("deactivateInputField", &InputField::deactivateInputField)
      .op("selectAll", &InputField::selectAll)
      .op(
          "setTextWithoutNotify",
          std::function([](InputField& f, std::u16string t) { f.setTextWithoutNotify(std::move(t)); }),
          {"text"});
}

std::string InputField::owner(const char* list) const {
  return sceneObject().path() + "#InputField." + list;
}

// Until now the setters stored the text without showing it or notifying. The limit is applied
// again here because text and limit may have been set in either order.
void InputField::onCreate() {
  created_ = true;
  text_ = withinLimit(std::move(text_));
  caret_ = anchor_ = static_cast<int>(text_.size());
  showText();
}

std::u16string InputField::withinLimit(std::u16string text) const {
  if (limit_ > 0) text.resize(wholePrefix(text, static_cast<size_t>(limit_)));
  return text;
}

// The caret keeps its place unless the new text is shorter; with the caret at 5 and a new text of
// 3 units it goes to 3. The selection collapses either way.
void InputField::setText(std::u16string text) {
  std::u16string next = withinLimit(std::move(text));
  int caret = std::min(caret_, static_cast<int>(next.size()));
  change(std::move(next), caret, created_);
}

void InputField::setTextWithoutNotify(std::u16string text) {
  std::u16string next = withinLimit(std::move(text));
  int caret = std::min(caret_, static_cast<int>(next.size()));
  change(std::move(next), caret, false);
}

void InputField::setCharacterLimit(int limit) {
  limit_ = std::max(limit, 0);
  // Before creation the text is left whole, since onCreate cuts it.
  if (created_) setText(text_);
}

// Sets caret and text before invoking onValueChanged, so the calls see the finished edit. Setting
// an equal text still moves the caret and collapses the selection, but does not notify.
void InputField::change(std::u16string next, int caret, bool notify) {
  caret_ = anchor_ = std::clamp(caret, 0, static_cast<int>(next.size()));
  if (next == text_) {
    showText();
    return;
  }
  text_ = std::move(next);
  showText();
  if (notify) onValueChanged.invoke(owner("onValueChanged"), Value(text_));
}

std::u16string InputField::displayText() const {
  if (composition_.empty()) return text_;
  std::u16string shown = text_;
  // With text "ab", the caret at 1 and "x" being composed, this shows "axb" while text_ stays
  // "ab".
  shown.insert(static_cast<size_t>(std::clamp(caret_, 0, static_cast<int>(shown.size()))),
               composition_);
  return shown;
}

void InputField::showText() {
  if (!created_) return;
  std::u16string shown = displayText();
  if (Text* t = textComponent.get(); t && t->text() != shown) t->setText(shown);
  if (Graphic* p = placeholder.get()) p->setEnabled(shown.empty());
}

void InputField::setCaretPosition(int position) {
  caret_ = anchor_ = std::clamp(position, 0, static_cast<int>(text_.size()));
}

// Moves only the anchor. To set up a selection, place the caret first, because setCaretPosition
// moves both ends.
void InputField::setSelectionAnchorPosition(int position) {
  anchor_ = std::clamp(position, 0, static_cast<int>(text_.size()));
}

void InputField::selectAll() {
  anchor_ = 0;
  caret_ = static_cast<int>(text_.size());
}

void InputField::activateInputField() {
  if (!isInteractable() || focused_) return;
  select();
  // Selecting may not take effect, and typing without being selected must not start.
  if (!isSelected()) return;
  focused_ = true;
  // Kept for cancel(), which restores it on escape.
  original_ = text_;
  composition_.clear();
  caret_ = static_cast<int>(text_.size());
  anchor_ = onFocusSelectAll ? 0 : caret_;
}

void InputField::deactivateInputField() {
  if (!focused_) return;
  // Cleared before onEndEdit runs, so a call that deactivates the field again returns at once
  // instead of ending the edit twice.
  focused_ = false;
  composition_.clear();
  anchor_ = caret_;
  showText();
  onEndEdit.invoke(owner("onEndEdit"), Value(text_));
}

void InputField::onDisable() {
  deactivateInputField();
  Selectable::onDisable();
}

void InputField::onPointerClick(PointerEventData& event) {
  if (event.button == PointerButton::Left) activateInputField();
}

void InputField::onSubmitted(SelectionEventData&) {
  if (!focused_) activateInputField();
}

void InputField::onDeselect(SelectionEventData& event) {
  deactivateInputField();
  Selectable::onDeselect(event);
}

void InputField::onUpdateSelected(SelectionEventData& event) {
  if (!focused_) return;
  event.use();
  const Input& in = scene().input();
  if (in.compositionString() != composition_) {
    composition_ = in.compositionString();
    showText();
  }
  // Runs before the composition check, so text the input method commits goes in even if another
  // composition is already under way.
  if (!in.inputString().empty()) insert(in.inputString());
  if (!composition_.empty()) return;  // keys belong to the input method
  for (const std::string& k : in.keysDown()) {
    // A key, or a line break in the typed text, may have ended the session; the frame's remaining
    // keys must then not edit the text.
    if (!focused_) break;
    key(k);
  }
}

// `text` is the content with the selection already removed. With "-5" fully selected a new minus
// is therefore accepted, while at the start of an unselected "-5" it is refused. Decimal takes a
// point only if there is none yet.
bool InputField::accepts(char16_t c, size_t at, const std::u16string& text) const {
  bool leadingMinus = c == u'-' && at == 0 && (text.empty() || text[0] != u'-');
  switch (characterValidation) {
    case CharacterValidation::None:
      return true;
    case CharacterValidation::Integer:
      return isDigit(c) || leadingMinus;
    case CharacterValidation::Decimal:
      return isDigit(c) || leadingMinus || (c == u'.' && text.find(u'.') == std::u16string::npos);
    case CharacterValidation::Alphanumeric:
      return isDigit(c) || isAsciiLetter(c);
  }
  return false;
}

// Builds the result in a local copy and commits it with one change(), so a burst of typed
// characters gives a single notification. The selection is removed first, which frees room under
// the limit.
void InputField::insert(std::u16string_view typed) {
  if (readOnly) return;
  size_t from = static_cast<size_t>(std::min(caret_, anchor_));
  size_t to = static_cast<size_t>(std::max(caret_, anchor_));
  std::u16string next = text_.substr(0, from) + text_.substr(to);
  size_t at = from;
  for (size_t i = 0; i < typed.size(); ++i) {
    char16_t c = typed[i];
    if (c == u'\r' || c == u'\n') {
      if (lineType != LineType::MultiLineNewline) {
        // Commits what came before the break so that onSubmit gets it; typing "ab\ncd" submits
        // "ab" and drops "cd". The submit returns without effect if an onValueChanged call has
        // already ended typing.
        change(std::move(next), static_cast<int>(at), true);
        return submit();
      }
      // In a newline field "\r\n" thus goes in as one "\n".
      if (c == u'\r') continue;
    }
    size_t width = pairAt(typed, i) ? 2 : 1;
    // A pair counts as two units: with 4 units present and a limit of 5 it does not fit, though a
    // single unit would.
    bool fits = limit_ <= 0 || next.size() + width <= static_cast<size_t>(limit_);
    // A character outside the validation never gets in; one past the limit ends the typing.
    if (!fits) break;
    if (accepts(c, at, next)) {
      next.insert(at, typed.substr(i, width));
      at += width;
    }
    // Steps over the second half of a pair even when the character was refused, so it is never
    // examined alone.
    i += width - 1;
  }
  change(std::move(next), static_cast<int>(at), true);
}

void InputField::erase(bool forward) {
  if (readOnly) return;
  size_t from = static_cast<size_t>(std::min(caret_, anchor_));
  size_t to = static_cast<size_t>(std::max(caret_, anchor_));
  // With no selection the range grows by one character first. For "a" plus a surrogate pair and
  // the caret at 1, delete extends `to` from 1 to 3 and leaves "a".
  if (from == to) {
    if (forward) {
      if (to >= text_.size()) return;
      to += pairAt(text_, to) ? 2 : 1;
    } else {
      if (from == 0) return;
      from -= unitsBefore(text_, from);
    }
  }
  change(text_.substr(0, from) + text_.substr(to), static_cast<int>(from), true);
}

void InputField::moveCaret(bool forward) {
  size_t from = static_cast<size_t>(std::min(caret_, anchor_));
  size_t to = static_cast<size_t>(std::max(caret_, anchor_));
  // With units 2 to 5 selected, left goes to 2 and right to 5 without a further step; only a bare
  // caret moves by a character.
  size_t at = forward ? to : from;
  if (from == to) {
    if (forward && at < text_.size())
      at += pairAt(text_, at) ? 2 : 1;
    else if (!forward && at > 0)
      at -= unitsBefore(text_, at);
  }
  setCaretPosition(static_cast<int>(at));
}

void InputField::key(const std::string& name) {
  if (name == "backspace") return erase(false);
  if (name == "delete") return erase(true);
  if (name == "left") return moveCaret(false);
  if (name == "right") return moveCaret(true);
  if (name == "home" || name == "up") return setCaretPosition(0);
  if (name == "end" || name == "down") return setCaretPosition(static_cast<int>(text_.size()));
  if (name == "escape") return cancel();
  if (name == "return" || name == "enter") {
    // Goes through insert, so the line break is also subject to readOnly, the limit and the
    // validation.
    if (lineType == LineType::MultiLineNewline) return insert(u"\n");
    return submit();
  }
}

void InputField::submit() {
  if (!focused_) return;
  onSubmit.invoke(owner("onSubmit"), Value(text_));
  // If an onSubmit call already ended typing, this does nothing, so onEndEdit does not run again.
  deactivateInputField();
}

void InputField::cancel() {
  // Notifies only if the text differs from the original, and comes before deactivation so that
  // onEndEdit gets the restored text.
  change(original_, static_cast<int>(original_.size()), true);
  deactivateInputField();
}

}  // namespace adv
