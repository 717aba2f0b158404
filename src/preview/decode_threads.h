#pragma once

#include <functional>

#include "base/channel.h"
#include "preview/decode_job.h"
#include "preview/image_result.h"

namespace quorin::preview {

// The thread bodies' work: each gives a result, with pixels or without.
// A path inside an archive is read whole through the archive browser first.
ImagePreviewResult run_image_decode(const DecodeJob& job);  // pictures, SVG, covers
ImagePreviewResult run_pdf_decode(const DecodeJob& job);    // one PDF page

// Starts one named thread for the job ("preview-decode",
// "pdf-preview-decode" or "plugin-preview-decode"). The thread sends its
// result (dropped when the window is gone), gives back its prefetch slot
// and plug-in lease, then wakes the window. False when it did not start.
bool start_decode_thread(DecodeJob job, base::ChannelPtr<ImagePreviewResult> results, std::function<void()> wake);

}  // namespace quorin::preview
