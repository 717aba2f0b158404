#include "preview/requests/preview_state.h"

namespace quorin::preview {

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
