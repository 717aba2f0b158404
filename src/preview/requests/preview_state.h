#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "base/channel.h"
#include "preview/requests/decode_job.h"
#include "preview/requests/file_stamp.h"
#include "preview/requests/image_result.h"
#include "preview/sheets/sheet_cache.h"
#include "preview/text/text_chunk_reader.h"
#include "preview/text/text_preview_cache.h"

namespace quorin::preview {

// What a window knows of a PDF's password: the text the user typed (kept in
// memory only, never logged, zeroed when the entry goes or is replaced), or
// that the document waits for one.
struct PdfPassword {
  std::string text;

  PdfPassword() = default;
  explicit PdfPassword(std::string typed) : text(std::move(typed)) {}
  PdfPassword(const PdfPassword&) = default;
  PdfPassword(PdfPassword&& other) noexcept;
  PdfPassword& operator=(const PdfPassword& other);
  PdfPassword& operator=(PdfPassword&& other) noexcept;
  ~PdfPassword();
};
struct PdfLocked {
  bool wrong_password = false;
};
using PdfPasswordState = std::variant<PdfPassword, PdfLocked>;

struct ImageSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const ImageSize&) const = default;
};

struct PageCount {
  std::string path;
  std::uint16_t count = 0;
};

// The file a key's decode was started for, and the request round it was
// last asked for in.
struct KeyOwner {
  std::string path;
  std::uint64_t round = 0;
};

// Starts one text decode; true when it started. Empty: a named thread per
// decode (tests put a recorder here).
using TextDecodeLauncher = std::function<bool(TextDecodeJob job)>;

// The preview part of one window's state. It lives on the UI thread; decode
// threads reach it only through the result channels and the wake hook.
// The text fields (text_cache, text_in_flight, text_failed, text_use_order,
// text_wanted) and the sheet fields (sheet_in_flight, sheet_cache,
// sheet_failed) come from their readers' own parts.
struct PreviewState : TextPreviewFields, SheetPreviewFields {
  PreviewState();
  ~PreviewState();
  PreviewState(PreviewState&&) noexcept = default;
  PreviewState& operator=(PreviewState&&) noexcept = default;
  PreviewState(const PreviewState&) = delete;
  PreviewState& operator=(const PreviewState&) = delete;

  // Image family (pictures, covers, PDF and plug-in pages).
  std::unordered_set<std::uint64_t> image_in_flight;
  std::unordered_map<std::uint64_t, ImageSize> image_sizes;  // uploaded textures
  std::unordered_set<std::uint64_t> image_failed;
  std::unordered_map<std::uint64_t, std::string> image_messages;

  // The stamp of the last request started for each key, and the few
  // stamps of the decodes started for it before (newest last): a view that
  // knows the file by another stamp than the others asks with one of them,
  // and that is no change of the file.
  std::unordered_map<std::uint64_t, FileStamp> stamps;
  std::unordered_map<std::uint64_t, std::vector<FileStamp>> earlier_stamps;
  // Keys are hashes of paths, so two names can share one: what lands or is
  // kept under a key is shown only for the path its decode was started
  // for. The round counts the frames' request passes.
  std::unordered_map<std::uint64_t, KeyOwner> key_owners;
  std::uint64_t request_round = 0;
  // Page counts and PDF passwords by path hash. A page count keeps the
  // path it was read from, so a name that hashes alike never takes it.
  std::unordered_map<std::uint64_t, PageCount> page_counts;
  std::unordered_map<std::uint64_t, PdfPasswordState> pdf_passwords;

  // Received, not yet uploaded; the frame takes them in order.
  std::vector<ImagePreviewResult> pending_images;
  // Received text chunks, applied by the next frame in order.
  std::vector<TextPreviewResult> pending_texts;

  // The result channels, one per family: decode threads send on clones of
  // them, the window's intake drains them.
  base::ChannelPtr<ImagePreviewResult> image_results;
  base::ChannelPtr<TextPreviewResult> text_results;
  base::ChannelPtr<SheetPreviewResult> sheet_results;
  // The window's wake-up, the one wake_ui runs; every decode holds a copy.
  std::function<void()> wake_hook;
  // Starts one decode; true when it started. Empty: a named thread per
  // decode (tests put a recorder here).
  DecodeLauncher launch;
  TextDecodeLauncher launch_text;
};

}  // namespace quorin::preview
