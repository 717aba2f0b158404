#include "preview/decode_scheduler.h"

#include <optional>
#include <string>

#include "fs/locations/path_hash.h"
#include "preview/decode_slots.h"
#include "preview/decode_threads.h"
#include "preview/file_kinds.h"
#include "preview/plugin_lookup.h"
#include "store/settings/settings_table.h"

namespace quorin::preview {

namespace {

// What a request holds while it is being scheduled; given back when the
// request is dropped or its thread does not start.
struct Holds {
  bool counted = false;
  std::optional<std::string> plugin_id;

  void give_back() {
    if (counted) release_prefetch_slot();
    if (plugin_id) release_plugin_lease(*plugin_id);
    counted = false;
    plugin_id.reset();
  }
};

bool stamp_unchanged(const PreviewState& state, const PreviewRequest& request) {
  const auto it = state.stamps.find(request.key);
  return it == state.stamps.end() || it->second == request.stamp;
}

bool is_locked_pdf(const PreviewState& state, const PreviewRequest& request) {
  if (request.kind != PreviewKind::Pdf) return false;
  const auto it = state.pdf_passwords.find(fs::path_hash(request.path));
  return it != state.pdf_passwords.end() && std::holds_alternative<PdfLocked>(it->second);
}

std::optional<std::string> stored_password(const PreviewState& state, std::string_view path) {
  const auto it = state.pdf_passwords.find(fs::path_hash(path));
  if (it == state.pdf_passwords.end()) return std::nullopt;
  if (const auto* password = std::get_if<PdfPassword>(&it->second)) return password->text;
  return std::nullopt;
}

// The prefetch bounds; false when the request is dropped by them.
bool take_prefetch_holds(const PreviewState& state, const PreviewRequest& request, Holds& holds) {
  if (request.kind == PreviewKind::Image || request.kind == PreviewKind::Pdf) {
    if (is_preview_in_flight(state, request.key, request.kind)) return false;
    if (is_preview_done(state, request.key, request.kind) && stamp_unchanged(state, request)) return false;
    if (!try_take_prefetch_slot(prefetch_limit(available_parallelism(), store::preview_cache_level()))) return false;
    holds.counted = true;
  } else if (request.kind == PreviewKind::Plugin) {
    const auto ext = file_extension(request.path);
    const auto plugin = ext ? plugin_for_extension(*ext) : std::nullopt;
    if (plugin) {
      if (!try_take_plugin_lease(plugin->id)) return false;
      holds.plugin_id = plugin->id;
    }
  }
  return true;
}

}  // namespace

bool is_preview_in_flight(const PreviewState& state, std::uint64_t key, PreviewKind kind) {
  if (is_image_family(kind)) return state.image_in_flight.contains(key);
  return false;  // text and sheet: their readers' in-flight sets
}

bool is_preview_done(const PreviewState& state, std::uint64_t key, PreviewKind kind) {
  if (is_image_family(kind)) return state.image_sizes.contains(key) || state.image_failed.contains(key);
  return false;  // text and sheet: their readers' caches and failed sets
}

ScheduleOutcome schedule_preview_decode(PreviewState& state, const PreviewRequest& request) {
  // The text reader (start_text_decode) and the sheet reader plug in here,
  // with their own in-flight, cache and failed sets.
  if (!is_image_family(request.kind)) return ScheduleOutcome::NotScheduled;
  // A locked PDF waits for the user's password.
  if (is_locked_pdf(state, request)) return ScheduleOutcome::Dropped;

  Holds holds;
  if (request.prefetch && !take_prefetch_holds(state, request, holds)) return ScheduleOutcome::Dropped;
  if (is_preview_in_flight(state, request.key, request.kind)) {
    holds.give_back();
    return ScheduleOutcome::Dropped;
  }
  if (!stamp_unchanged(state, request)) {
    // The file changed: its failure no longer holds.
    state.image_failed.erase(request.key);
  } else if (is_preview_done(state, request.key, request.kind)) {
    holds.give_back();
    return ScheduleOutcome::Dropped;
  }

  state.image_in_flight.insert(request.key);
  state.stamps[request.key] = request.stamp;

  DecodeJob job{.kind = request.kind,
                .path = request.path,
                .key = request.key,
                .target_px = std::max<std::uint32_t>(request.target_px, 1),
                .page = request.page,
                .sheet = request.sheet,
                .counted = holds.counted,
                .password = request.kind == PreviewKind::Pdf ? stored_password(state, request.path) : std::nullopt,
                .plugin_id = holds.plugin_id};
  const bool started = state.launch ? state.launch(std::move(job))
                                    : start_decode_thread(std::move(job), state.image_results, state.wake_hook);
  if (!started) {
    // Nothing will answer for the key: give everything back so a later
    // frame asks again.
    state.image_in_flight.erase(request.key);
    holds.give_back();
    return ScheduleOutcome::StartFailed;
  }
  return ScheduleOutcome::Started;
}

}  // namespace quorin::preview
