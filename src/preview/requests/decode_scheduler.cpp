/*
 * Decides for each preview request whether a decode starts now or the request is dropped. A
 * request passes the lock, key, prefetch and in-flight checks in that order, and its file stamp
 * then separates a changed file from one that is already done. Only after that is the key marked
 * in PreviewState and the job handed to a decode thread, or to the state's own launcher when one
 * is set. Slots and leases taken on the way sit in Holds until the job takes them over. No lock is
 * taken on PreviewState, so two threads must not call in here with the same state at once.
 */
#include "preview/requests/decode_scheduler.h"

#include <algorithm>
#include <optional>
#include <string>

#include "fs/locations/path_hash.h"
#include "preview/requests/decode_slots.h"
#include "preview/requests/decode_threads.h"
#include "preview/requests/file_kinds.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/plugin_lookup.h"
#include "store/settings/settings_table.h"

namespace quorin::preview {

namespace {

std::unordered_set<std::uint64_t>& in_flight_set(PreviewState& state, PreviewKind kind) {
  switch (kind) {
    case PreviewKind::Text: return state.text_in_flight;
    case PreviewKind::Sheet: return state.sheet_in_flight;
    default: return state.image_in_flight;
  }
}

std::unordered_set<std::uint64_t>& failed_set(PreviewState& state, PreviewKind kind) {
  switch (kind) {
    case PreviewKind::Text: return state.text_failed;
    case PreviewKind::Sheet: return state.sheet_failed;
    default: return state.image_failed;
  }
}

// What a request holds while it is being scheduled; given back when the
// request is dropped or its thread does not start.
struct Holds {
  bool counted = false;
  std::optional<std::string> plugin_id;

  // Clears the fields after giving back, so a second call releases nothing twice. There is no
  // destructor doing this: once a decode has started, the slot and lease belong to its job, and
  // every early exit that holds them must call this itself.
  void give_back() {
    if (counted) release_prefetch_slot();
    if (plugin_id) release_plugin_lease(*plugin_id);
    counted = false;
    plugin_id.reset();
  }
};

// Stamps of earlier decodes kept per key.
constexpr std::size_t kEarlierStamps = 3;

// A key with no recorded stamp counts as unchanged, and so does a return to one of the earlier
// stamps. After stamps A and then B, a request with A is still unchanged, so a finished preview is
// not decoded again each time two views disagree about the stamp.
bool stamp_unchanged(const PreviewState& state, const PreviewRequest& request) {
  const auto it = state.stamps.find(request.key);
  if (it == state.stamps.end() || it->second == request.stamp) return true;
  const auto earlier = state.earlier_stamps.find(request.key);
  return earlier != state.earlier_stamps.end() && std::ranges::find(earlier->second, request.stamp) != earlier->second.end();
}

void remember_stamp(PreviewState& state, const PreviewRequest& request) {
  const auto it = state.stamps.find(request.key);
  if (it != state.stamps.end() && !(it->second == request.stamp)) {
    // The replaced stamp moves to the end of the list, without duplicates, and the oldest falls
    // out beyond kEarlierStamps. With stamps A, B, C, D, E in turn, the list holds B, C, D and the
    // current stamp is E; a request with A would then count as a change.
    std::vector<FileStamp>& earlier = state.earlier_stamps[request.key];
    std::erase(earlier, it->second);
    earlier.push_back(it->second);
    if (earlier.size() > kEarlierStamps) earlier.erase(earlier.begin());
  }
  state.stamps[request.key] = request.stamp;
}

bool is_locked_pdf(const PreviewState& state, const PreviewRequest& request) {
  if (request.kind != PreviewKind::Pdf) return false;
  const auto it = state.pdf_passwords.find(fs::path_hash(request.path));
  return it != state.pdf_passwords.end() && std::holds_alternative<PdfLocked>(it->second);
}

// Passwords and the locked mark share one map under the path's hash, so a locked PDF has an entry
// but gives no password here.
std::optional<std::string> stored_password(const PreviewState& state, std::string_view path) {
  const auto it = state.pdf_passwords.find(fs::path_hash(path));
  if (it == state.pdf_passwords.end()) return std::nullopt;
  if (const auto* password = std::get_if<PdfPassword>(&it->second)) return password->text;
  return std::nullopt;
}

// The prefetch bounds; false when the request is dropped by them.
bool take_prefetch_holds(const PreviewState& state, const PreviewRequest& request, Holds& holds) {
  // Both checks come before the slot is taken, so a request that would be dropped anyway never
  // uses one up. Text and sheet requests match neither branch and pass without a bound.
  if (request.kind == PreviewKind::Image || request.kind == PreviewKind::Pdf) {
    if (is_preview_in_flight(state, request.key, request.kind)) return false;
    if (is_preview_done(state, request.key, request.kind) && stamp_unchanged(state, request)) return false;
    if (!try_take_prefetch_slot(prefetch_limit(available_parallelism(), store::preview_cache_level()))) return false;
    holds.counted = true;
  } else if (request.kind == PreviewKind::Plugin) {
    const auto ext = file_extension(request.path);
    const auto plugin = ext ? plugin_for_extension(*ext) : std::nullopt;
    // With no plug-in found the request still goes on, only without a lease. Unlike the slot
    // above, the lease is taken before the in-flight and done checks, which is why the caller
    // gives it back when those drop the request.
    if (plugin) {
      if (!try_take_plugin_lease(plugin->id)) return false;
      holds.plugin_id = plugin->id;
    }
  }
  return true;
}

// Starts the thread for the request's kind, with what its reader needs.
bool start_decode(PreviewState& state, const PreviewRequest& request, const Holds& holds) {
  switch (request.kind) {
    case PreviewKind::Text:
      return start_text_decode(state, TextDecodeJob{.path = request.path, .key = request.key});
    case PreviewKind::Sheet: {
      DecodeJob job{.kind = request.kind, .path = request.path, .key = request.key, .sheet = request.sheet};
      // A launcher set on the state replaces the thread entirely; its false is treated like a
      // thread that did not start.
      return state.launch ? state.launch(std::move(job))
                          : start_sheet_decode_thread(std::move(job), state.sheet_results, state.wake_hook);
    }
    default: {
      // Pictures, PDF pages and plug-in previews share this job and the image result channel. A
      // target of 0 pixels is raised to 1, and counted and plugin_id tell the thread what to
      // release when it ends.
      DecodeJob job{.kind = request.kind,
                    .path = request.path,
                    .key = request.key,
                    .target_px = std::max<std::uint32_t>(request.target_px, 1),
                    .page = request.page,
                    .sheet = request.sheet,
                    .counted = holds.counted,
                    .password = request.kind == PreviewKind::Pdf ? stored_password(state, request.path) : std::nullopt,
                    .plugin_id = holds.plugin_id};
      return state.launch ? state.launch(std::move(job))
                          : start_decode_thread(std::move(job), state.image_results, state.wake_hook);
    }
  }
}

}  // namespace

bool is_preview_in_flight(const PreviewState& state, std::uint64_t key, PreviewKind kind) {
  switch (kind) {
    case PreviewKind::Text: return is_text_in_flight(state, key);
    case PreviewKind::Sheet: return is_sheet_in_flight(state, key);
    default: return state.image_in_flight.contains(key);
  }
}

bool is_preview_done(const PreviewState& state, std::uint64_t key, PreviewKind kind) {
  switch (kind) {
    case PreviewKind::Text: return is_text_done(state, key);
    case PreviewKind::Sheet: return is_sheet_done(state, key);
    default: return state.image_sizes.contains(key) || state.image_failed.contains(key);
  }
}

bool start_text_decode(PreviewState& state, TextDecodeJob job) {
  return state.launch_text ? state.launch_text(std::move(job))
                           : start_text_decode_thread(std::move(job), state.text_results, state.wake_hook);
}

// The owner check comes first because a cached text under this key may belong to another path with
// the same key. The chunk goes straight to start_text_decode, without the claim, stamp and
// in-flight steps that schedule_preview_decode runs.
bool continue_text_preview(PreviewState& state, std::uint64_t key, std::string_view path,
                           const TextViewport& viewport) {
  if (!key_belongs_to(state, key, path) || !wants_next_text_chunk(state, key, viewport)) return false;
  auto job = next_text_chunk_job(state, key, std::string(path));
  if (!job) return false;
  if (start_text_decode(state, std::move(*job))) return true;
  // Nothing will answer: a later frame asks again.
  if (const auto it = state.text_cache.find(key); it != state.text_cache.end()) it->second.loading = false;
  return false;
}

ScheduleOutcome schedule_preview_decode(PreviewState& state, const PreviewRequest& request) {
  // A locked PDF waits for the user's password.
  if (is_locked_pdf(state, request)) return ScheduleOutcome::Dropped;
  // Another file whose key is the same keeps it while it is shown.
  if (claim_key(state, request.key, request.path) == KeyClaim::Held) return ScheduleOutcome::Dropped;

  Holds holds;
  if (request.prefetch && !take_prefetch_holds(state, request, holds)) return ScheduleOutcome::Dropped;
  // Prefetched pictures and PDF pages were checked for this before taking a slot; here the check
  // covers direct requests and the other kinds, and a plug-in request may already hold a lease.
  if (is_preview_in_flight(state, request.key, request.kind)) {
    holds.give_back();
    return ScheduleOutcome::Dropped;
  }
  // A changed file skips the done check altogether, so it is decoded again even though a size or
  // an earlier failure is known for its key.
  if (!stamp_unchanged(state, request)) {
    // The file changed: its failure no longer holds.
    failed_set(state, request.kind).erase(request.key);
  } else if (is_preview_done(state, request.key, request.kind)) {
    holds.give_back();
    return ScheduleOutcome::Dropped;
  }

  in_flight_set(state, request.kind).insert(request.key);
  remember_stamp(state, request);
  set_key_owner(state, request.key, request.path);

  // On success the holds are left alone: the job now carries them, and giving them back here too
  // would release them twice.
  if (!start_decode(state, request, holds)) {
    // Nothing will answer for the key: give everything back so a later
    // frame asks again.
    in_flight_set(state, request.kind).erase(request.key);
    forget_key(state, request.key);
    holds.give_back();
    return ScheduleOutcome::StartFailed;
  }
  return ScheduleOutcome::Started;
}

}  // namespace quorin::preview
