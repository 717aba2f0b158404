/*
 * Turns a decode job into a result on a detached thread of its own. The run functions do the
 * reading and decoding and report failure inside the result, so a job that was started is answered
 * even when nothing could be read. The start functions wrap them in spawn_decode, which sends the
 * result, releases what the job holds and wakes the window. Plain files are mostly opened by path,
 * while archive members are first read into memory under a cap that depends on the kind.
 */
#include "preview/requests/decode_threads.h"

#include "base/named_thread.h"
#include "base/text.h"
#include "fs/locations/location.h"
#include "plugins/still_preview.h"
#include "preview/requests/archive_item.h"
#include "preview/requests/bounded_read.h"
#include "preview/raster/cover_art.h"
#include "preview/requests/decode_slots.h"
#include "preview/requests/file_kinds.h"
#include "preview/raster/image_decode.h"
#include "preview/raster/pdf_render.h"
#include "preview/sheets/sheet_reader.h"
#include "preview/sheets/sheet_zip.h"
#include "preview/raster/svg_render.h"

namespace quorin::preview {

namespace {

// Path and key are filled in even without an image, so the receiver can tell which request failed.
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
  if (auto bytes = read_file_capped(path, cap)) return std::move(*bytes);
  return std::nullopt;
}

// Decodes the picture embedded in an audio file. A member of an archive has to be in memory before
// its tags can be searched, whereas a plain file is searched through its own tag source. No tags,
// no cover or an undecodable cover all end as no image.
std::optional<DecodedImage> decode_cover(const DecodeJob& job, const std::string& ext) {
  std::optional<std::vector<std::uint8_t>> picture;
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

// Audio is tested first because preview_kind_for_file sends it here as an image too. SVG comes
// next, since it is rendered from bytes under its own smaller cap. Of what remains, archive
// members are decoded from memory and plain files by path, where kImageByteCap is not applied by
// this function.
std::optional<DecodedImage> decode_picture(const DecodeJob& job) {
  const std::string ext = file_extension(job.path).value_or("");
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
  return decode_image_file(job.path, job.target_px);
}

// Every decode thread's frame: compute, send (dropped when the window is
// gone), give back what the job holds, then wake the window.
template <typename Result, typename Work, typename Release>
bool spawn_decode(const char* name, Work work, base::ChannelPtr<Result> results, std::function<void()> wake,
                  Release release) {
  // The order matters. The result is in the channel before the wake, so the woken window finds it,
  // and the slot or lease is already free, so the same frame can schedule the next prefetch. When
  // the thread does not start, none of this runs and the caller still owns what the job held.
  return base::spawn_detached(name, [work = std::move(work), results = std::move(results), wake = std::move(wake),
                                     release = std::move(release)] {
    Result result = work();
    if (results) results->send(std::move(result));
    release();
    if (wake) wake();
  });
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

// The path is passed on as it is, with no archive read: has_plugin_preview refuses archive
// locations, so preview_kind_for_file does not choose this kind for them.
ImagePreviewResult run_plugin_decode(const DecodeJob& job) {
  plugins::StillPreview still = plugins::plugin_preview_decode(
      {.path = job.path, .extension = file_extension(job.path), .target_px = job.target_px, .page = job.page});
  return ImagePreviewResult{.path = job.path,
                            .pixels = std::move(still.pixels),
                            .width = still.width,
                            .height = still.height,
                            .message = std::move(still.message),
                            .key = job.key,
                            .page_count = still.page_count};
}

ImagePreviewResult run_pdf_decode(const DecodeJob& job) {
  ImagePreviewResult result{.path = job.path, .key = job.key};
  const auto bytes = read_source(job.path, kPdfByteCap);
  if (!bytes) return result;
  // A missing or wrong page and a locked document are told apart by the outcome's type: only the
  // locked one sets the flag, and any other failure leaves a result without pixels.
  PdfOutcome outcome = render_pdf_page(*bytes, job.page, job.target_px, job.password);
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

TextPreviewResult run_text_decode(const TextDecodeJob& job) {
  if (!fs::is_archive_location(job.path)) return read_text_chunk(job);
  // A member is read whole for every chunk; never more than a preview grows.
  const auto bytes = read_archive_item(job.path, kMaxPreviewBytes);
  if (!bytes) {
    // The start offset is echoed along with path and key, so a failed later chunk is not mistaken
    // for a failed first read.
    TextPreviewResult failed;
    failed.path = job.path;
    failed.key = job.key;
    failed.start_offset = job.start_offset;
    return failed;
  }
  // This is a view into `bytes`, which has to stay alive until the chunk has been read.
  const std::string_view whole(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  return read_text_chunk_from_bytes(job, whole);
}

SheetPreviewResult run_sheet_decode(const DecodeJob& job) {
  SheetPreviewResult result;
  result.path = job.path;
  result.key = job.key;
  if (!fs::is_archive_location(job.path)) {
    result.sheet = read_sheet_preview(job.path, job.sheet);
    return result;
  }
  // The cap for a whole workbook inside an archive is the one used for workbook parts; a larger
  // member leaves the sheet unset, as does a failed read.
  const auto bytes = read_archive_item(job.path, kMaxWorkbookPartBytes);
  if (!bytes) return result;
  result.sheet = read_sheet_preview_from_bytes(std::string(bytes->begin(), bytes->end()), job.sheet);
  return result;
}

bool start_decode_thread(DecodeJob job, base::ChannelPtr<ImagePreviewResult> results, std::function<void()> wake) {
  // The name, the slot flag and the plug-in id are taken out before the job is moved into the work
  // closure; reading them from `job` afterwards would find a moved-from object.
  const char* name = thread_name(job.kind);
  const bool counted = job.counted;
  std::optional<std::string> plugin_id = job.plugin_id;
  auto work = [job = std::move(job)] {
    switch (job.kind) {
      case PreviewKind::Pdf: return run_pdf_decode(job);
      case PreviewKind::Plugin: return run_plugin_decode(job);
      default: return run_image_decode(job);
    }
  };
  // Mirrors Holds::give_back in the scheduler: exactly one of the two runs for a job, this one if
  // the thread started and the other if it did not.
  auto release = [counted, plugin_id = std::move(plugin_id)] {
    if (counted) release_prefetch_slot();
    if (plugin_id) release_plugin_lease(*plugin_id);
  };
  return spawn_decode(name, std::move(work), std::move(results), std::move(wake), std::move(release));
}

bool start_text_decode_thread(TextDecodeJob job, base::ChannelPtr<TextPreviewResult> results,
                              std::function<void()> wake) {
  return spawn_decode(
      "text-preview-decode", [job = std::move(job)] { return run_text_decode(job); }, std::move(results),
      std::move(wake), [] {});
}

bool start_sheet_decode_thread(DecodeJob job, base::ChannelPtr<SheetPreviewResult> results,
                               std::function<void()> wake) {
  return spawn_decode(
      "sheet-preview-decode", [job = std::move(job)] { return run_sheet_decode(job); }, std::move(results),
      std::move(wake), [] {});
}

}  // namespace quorin::preview
