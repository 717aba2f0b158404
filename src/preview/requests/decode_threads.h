#pragma once

#include <functional>

#include "base/channel.h"
#include "preview/requests/decode_job.h"
#include "preview/requests/image_result.h"
#include "preview/sheets/sheet_preview.h"
#include "preview/text/text_chunk_reader.h"

namespace quorin::preview {

// The thread bodies' work: each gives a result, with pixels or without.
// A path inside an archive is read whole through the archive browser first.
ImagePreviewResult run_image_decode(const DecodeJob& job);  // pictures, SVG, covers
ImagePreviewResult run_pdf_decode(const DecodeJob& job);    // one PDF page
ImagePreviewResult run_plugin_decode(const DecodeJob& job);  // one plug-in picture or page
TextPreviewResult run_text_decode(const TextDecodeJob& job);  // one chunk of a text file
SheetPreviewResult run_sheet_decode(const DecodeJob& job);    // one sheet of a workbook

// Starts one named thread for the job ("preview-decode",
// "pdf-preview-decode" or "plugin-preview-decode"). The thread sends its
// result (dropped when the window is gone), gives back its prefetch slot
// and plug-in lease, then wakes the window. False when it did not start.
bool start_decode_thread(DecodeJob job, base::ChannelPtr<ImagePreviewResult> results, std::function<void()> wake);

// The same frame for a text chunk ("text-preview-decode") and a sheet
// ("sheet-preview-decode"); neither holds a slot or a lease.
bool start_text_decode_thread(TextDecodeJob job, base::ChannelPtr<TextPreviewResult> results,
                              std::function<void()> wake);
bool start_sheet_decode_thread(DecodeJob job, base::ChannelPtr<SheetPreviewResult> results,
                               std::function<void()> wake);

}  // namespace quorin::preview
