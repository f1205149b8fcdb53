#pragma once
// A text-input field: a selectable control the player types into.
//
// Activating it (a pointer click, a submit while it is selected, or activateInputField)
// selects it and starts typing: the caret goes to the end, and with onFocusSelectAll the
// whole text is selected so that typing replaces it. While typing, each frame it takes the
// frame's typed text and keys (so they do not navigate):
//   typed text      inserted at the caret, replacing the selection, character by
//                   character through the validation and within characterLimit (UTF-16
//                   code units; a surrogate pair is never split, it goes in whole or not at
//                   all); a line break submits in single-line and multi-line-submit fields
//   composition     what an input method is composing is shown at the caret but is not
//                   part of the text; keys go to the input method meanwhile
//   backspace, delete  remove the selection, else the character before or after the caret
//   left, right     move the caret (over a surrogate pair at once); a selection collapses
//   home, end, up, down  caret to the start or the end
//   return          a line break in a multi-line-newline field, else submit
//   escape          restores the text it had when typing began, and stops typing
// Submitting runs onSubmit, then stops typing. Stopping (also on being deselected or
// disabled) runs onEndEdit. onValueChanged, onEndEdit and onSubmit calls get the text.
//
// The shown text goes to textComponent (the text, or the composition inserted at the
// caret); the placeholder is enabled while both are empty. Text set by content or code goes
// through the limit (not through the validation, which checks typing) and notifies.
#include <string>

#include "platform/scene_files/call_list.h"
#include "platform/ui/graphic.h"
#include "platform/controls/selectable.h"
#include "platform/ui/text.h"

namespace adv {

enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

template <>
struct EnumTraits<LineType> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<LineType>(
        "LineType", {{"SingleLine", LineType::SingleLine},
                     {"MultiLineSubmit", LineType::MultiLineSubmit},
                     {"MultiLineNewline", LineType::MultiLineNewline}});
    return i;
  }
};

// Which typed characters a field accepts: any; digits with a leading minus; the same and
// one decimal point; ASCII letters and digits.
enum class CharacterValidation { None, Integer, Decimal, Alphanumeric };

template <>
struct EnumTraits<CharacterValidation> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<CharacterValidation>(
        "CharacterValidation", {{"None", CharacterValidation::None},
                                {"Integer", CharacterValidation::Integer},
                                {"Decimal", CharacterValidation::Decimal},
                                {"Alphanumeric", CharacterValidation::Alphanumeric}});
    return i;
  }
};

class InputField : public Selectable,
                   public PointerClickHandler,
                   public UpdateSelectedHandler,
                   public SubmitHandler {
  ADV_COMPONENT(InputField, "InputField")
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  LineType lineType = LineType::SingleLine;
  CharacterValidation characterValidation = CharacterValidation::None;
  bool readOnly = false;
  bool onFocusSelectAll = true;
  CallList onValueChanged;
  CallList onEndEdit;
  CallList onSubmit;

  const std::u16string& text() const { return text_; }
  // Within the limit; notifies when the text changes.
  void setText(std::u16string text);
  void setTextWithoutNotify(std::u16string text);
  int characterLimit() const { return limit_; }
  // 0 or less: no limit. A shorter limit cuts the text (notifying).
  void setCharacterLimit(int limit);

  bool isFocused() const { return focused_; }
  void activateInputField();
  void deactivateInputField();

  // Caret and selection in code units: the selection runs between the anchor and the caret.
  int caretPosition() const { return caret_; }
  void setCaretPosition(int position);  // collapses the selection
  int selectionAnchorPosition() const { return anchor_; }
  void setSelectionAnchorPosition(int position);
  void selectAll();
  const std::u16string& compositionString() const { return composition_; }
  // What textComponent shows.
  std::u16string displayText() const;

  void onCreate() override;
  void onDisable() override;
  void onPointerClick(PointerEventData& event) override;
  void onSubmitted(SelectionEventData& event) override;
  void onDeselect(SelectionEventData& event) override;
  void onUpdateSelected(SelectionEventData& event) override;

  static void reflect(TypeBuilder<InputField>& type);

 private:
  void change(std::u16string next, int caret, bool notify);
  void insert(std::u16string_view typed);
  bool accepts(char16_t c, size_t at, const std::u16string& text) const;
  void erase(bool forward);
  void moveCaret(bool forward);
  void key(const std::string& name);
  void submit();
  void cancel();
  void showText();
  std::u16string withinLimit(std::u16string text) const;
  std::string owner(const char* list) const;

  std::u16string text_;
  std::u16string original_;     // the text when typing began
  std::u16string composition_;  // the input method's, while typing
  int limit_ = 0;
  int caret_ = 0, anchor_ = 0;
  bool focused_ = false;
  bool created_ = false;
};

}  // namespace adv
