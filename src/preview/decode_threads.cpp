/*
 * Decodes one preview on a detached thread and hands the outcome back through a channel. The job's
 * kind picks the work: a PDF page is rendered, a plug-in job gets an empty result, and the rest
 * goes through the picture path, which chooses between embedded cover, SVG and raster decoding. A
 * failed read or decode is not reported separately: the result still carries the job's path and
 * key, only without pixels.
 */
#include "preview/decode_threads.h"

#include "base/named_thread.h"
#include "base/text.h"
#include "fs/locations/location.h"
#include "preview/archive_item.h"
#include "preview/bounded_read.h"
#include "preview/cover_art.h"
#include "preview/decode_slots.h"
#include "preview/file_kinds.h"
#include "preview/image_decode.h"
#include "preview/pdf_render.h"
#include "preview/svg_render.h"

namespace quorin::preview {

namespace {

// Path and key are filled in even when there is no image, so the receiver can tell which request
// failed.
ImagePreviewResult result_for(const DecodeJob& job, std::optional<DecodedImage> image) {
  ImagePreviewResult result{.path = job.path, .key = job.key};
  if (image) {
    result.width = image->width;
    result.height = image->height;
    result.pixels = std::move(image->pixels);
  }
  return result;
}

// The bytes of the job's file: an archive member read whole, or a plain
// file; at most `cap`.
std::optional<std::vector<std::uint8_t>> read_source(const std::string& path, std::uint64_t cap) {
  if (fs::is_archive_location(path)) return read_archive_item(path, cap);
  return read_file_capped(path, cap);
}

std::optional<DecodedImage> decode_cover(const DecodeJob& job, const std::string& ext) {
  std::optional<std::vector<std::uint8_t>> picture;
  // An archive member has to be in memory before its tags can be read; a plain file is opened as a
  // source, and the cover reader fetches just the ranges it asks for.
  if (fs::is_archive_location(job.path)) {
    const auto bytes = read_archive_item(job.path, kImageByteCap);
    if (!bytes) return std::nullopt;
    MemoryTagSource source(*bytes);
    picture = extract_cover(source, ext);
  } else {
    auto source = FileTagSource::open(job.path);
    if (!source) return std::nullopt;
    picture = extract_cover(*source, ext);
  }
  if (!picture) return std::nullopt;
  return decode_image_bytes(*picture, job.target_px);
}

std::optional<DecodedImage> decode_picture(const DecodeJob& job) {
  const std::string ext = file_extension(job.path).value_or("");
  // Audio is tested first because its picture sits inside the tags; the file's own bytes are not
  // an image.
  if (is_audio_file(job.path)) return decode_cover(job, ext);
  if (base::ascii_lower(ext) == "svg" || base::ascii_lower(ext) == "svgz") {
    const auto bytes = read_source(job.path, kSvgByteCap);
    if (!bytes) return std::nullopt;
    return render_svg(*bytes, job.target_px);
  }
  if (fs::is_archive_location(job.path)) {
    const auto bytes = read_archive_item(job.path, kImageByteCap);
    if (!bytes) return std::nullopt;
    return decode_image_bytes(*bytes, job.target_px);
  }
  // Unlike the archive branch above, which goes by content alone, this call can fall back to the
  // extension when the first bytes name no format.
  return decode_image_file(job.path, job.target_px);
}

const char* thread_name(PreviewKind kind) {
  switch (kind) {
    case PreviewKind::Pdf: return "pdf-preview-decode";
    case PreviewKind::Plugin: return "plugin-preview-decode";
    default: return "preview-decode";
  }
}

}  // namespace

ImagePreviewResult run_image_decode(const DecodeJob& job) { return result_for(job, decode_picture(job)); }

ImagePreviewResult run_pdf_decode(const DecodeJob& job) {
  ImagePreviewResult result{.path = job.path, .key = job.key};
  const auto bytes = read_source(job.path, kPdfByteCap);
  if (!bytes) return result;
  PdfOutcome outcome = render_pdf_page(*bytes, job.page, job.target_px, job.password);
  // An outcome that is neither a page nor locked leaves the result as it was, the same as a failed
  // read.
  if (auto* page = std::get_if<RenderedPage>(&outcome)) {
    result.width = page->image.width;
    result.height = page->image.height;
    result.pixels = std::move(page->image.pixels);
    result.page_count = page->page_count;
  } else if (std::holds_alternative<PdfLockedOutcome>(outcome)) {
    result.locked = true;
  }
  return result;
}

bool start_decode_thread(DecodeJob job, base::ChannelPtr<ImagePreviewResult> results, std::function<void()> wake) {
  const char* name = thread_name(job.kind);
  // If the thread does not start, this body never runs, so nothing here gives back the slot or the
  // lease.
  return base::spawn_detached(name, [job = std::move(job), results = std::move(results), wake = std::move(wake)] {
    ImagePreviewResult result;
    switch (job.kind) {
      case PreviewKind::Pdf: result = run_pdf_decode(job); break;
      // The plug-in session answers here once plug-ins run; until then a
      // plug-in page has no content.
      case PreviewKind::Plugin: result = ImagePreviewResult{.path = job.path, .key = job.key}; break;
      default: result = run_image_decode(job); break;
    }
    // The result goes into the channel before the wake, so a woken window finds it there; slot and
    // lease are also free again by then.
    if (results) results->send(std::move(result));
    if (job.counted) release_prefetch_slot();
    if (job.plugin_id) release_plugin_lease(*job.plugin_id);
    if (wake) wake();
  });
}

}  // namespace quorin::preview
