#include "preview/requests/preview_state.h"

#include "text/editing/wiped_string.h"

namespace quorin::preview {

// A moved-from string may keep the bytes in its own small buffer: both
// sides are wiped wherever the text leaves one of them.
PdfPassword::PdfPassword(PdfPassword&& other) noexcept {
  text::append_wiping(text, other.text);
  text::wipe_string(other.text);
}

PdfPassword& PdfPassword::operator=(const PdfPassword& other) {
  if (this == &other) return *this;
  text::wipe_string(text);
  text::append_wiping(text, other.text);
  return *this;
}

PdfPassword& PdfPassword::operator=(PdfPassword&& other) noexcept {
  if (this == &other) return *this;
  text::wipe_string(text);
  text::append_wiping(text, other.text);
  text::wipe_string(other.text);
  return *this;
}

PdfPassword::~PdfPassword() { text::wipe_string(text); }

PreviewState::PreviewState()
    : image_results(base::make_channel<ImagePreviewResult>()),
      text_results(base::make_channel<TextPreviewResult>()),
      sheet_results(base::make_channel<SheetPreviewResult>()) {}

// A closed window's channel refuses the sends of decodes still running.
PreviewState::~PreviewState() {
  if (image_results) image_results->close();
  if (text_results) text_results->close();
  if (sheet_results) sheet_results->close();
}

}  // namespace quorin::preview
