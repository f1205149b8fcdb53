/*
 * Appends lines to a text label on request.
 */
#include "diagnostics/show_log.h"

#include "platform/reflect/type_registry.h"
#include "platform/ui/text.h"

namespace adv {

void ShowLog::reflect(TypeBuilder<ShowLog>& type) {
  type.summary("An on-screen log: write(t) appends a line to the label's text.")
      .field("label", &ShowLog::label)
      .op("write", &ShowLog::write, {"t"});
}

void ShowLog::write(std::u16string t) {
  // The whole text is rebuilt on each write, so the cost grows with the log's length.
  if (Text* text = label.get()) text->setText(text->text() + t + u"\r\n");
}

}  // namespace adv
