#include "preview/preview_state.h"

namespace quorin::preview {

PreviewState::PreviewState() : image_results(base::make_channel<ImagePreviewResult>()) {}

// A closed window's channel refuses the sends of decodes still running.
PreviewState::~PreviewState() {
  if (image_results) image_results->close();
}

}  // namespace quorin::preview
