/*
 * Asks a plug-in process for one picture and waits for its answer. The session gets its channel
 * before the request goes out, so a quick reply already has somewhere to land. Messages carry only
 * the picture's size and sequence; the pixels come through a shared area, which is freed on
 * return, after they have been copied out.
 */
#include "plugins/still_preview.h"

#include <algorithm>
#include <chrono>

#include "base/utf8.h"
#include "plugins/plugin_breaker.h"
#include "plugins/plugin_clock.h"
#include "plugins/plugin_host.h"
#include "plugins/plugin_registry.h"
#include "plugins/plugin_text.h"
#include "plugins/shm_frame.h"

namespace quorin::plugins {

namespace {

constexpr auto kStillDeadline = std::chrono::seconds(10);

// Ties the session's end to a scope. It keeps a plain reference, so the host must outlive it: in
// plugin_preview_decode `host` is declared earlier and therefore destroyed later.
struct SessionEnd {
  PluginHost& host;
  std::uint64_t session;
  ~SessionEnd() { release_host_ref(host, session); }
};

StillPreview picture(std::vector<std::uint8_t> pixels, std::uint32_t width, std::uint32_t height) {
  return StillPreview{.pixels = std::move(pixels), .width = width, .height = height};
}

}  // namespace

StillPreview plugin_preview_decode(const StillPreviewInput& input) {
  if (!input.extension || !base::is_valid_utf8(*input.extension)) return {};
  const auto plugin_id = plugin_for_extension(*input.extension);
  if (!plugin_id) return {};
  // Taken before the host is fetched, so time spent starting a process leaves less for the answer.
  const auto deadline = plugin_clock().now() + kStillDeadline;
  const auto host = get_or_spawn_host(*plugin_id);
  if (!host) return {};
  PluginHost& h = **host;
  const bool paged = h.has_capability(kPagesCapability);
  // Without the pages capability the request below has no page field, so only page 0 can be asked
  // for.
  if (input.page != 0 && !paged) return {};

  const std::uint64_t session = next_session_id();
  auto sink = base::make_channel<IncomingMessage>();
  h.add_session(session, sink);
  const SessionEnd end{h, session};  // the host reference is given up on every path

  const auto size = frame_area_size(input.target_px);
  if (!size) return {};
  auto area = create_shm(*size);
  if (!area) return {};
  bool sent = false;
  if (paged) {
    sent = send_message(h, OpenPageOut{.session = session,
                                       .page = input.page,
                                       .max_width = input.target_px,
                                       .max_height = input.target_px,
                                       .shm_name = area->name(),
                                       .shm_size = *size,
                                       .path = input.path});
  } else {
    sent = send_message(h, OpenOut{.session = session,
                                   .mode = 0,
                                   .max_width = input.target_px,
                                   .max_height = input.target_px,
                                   .shm_name = area->name(),
                                   .shm_size = *size,
                                   .path = input.path});
  }
  if (!sent) {
    report_session_failure(h);
    return {};
  }

  StillPreview result;
  bool succeeded = false;
  // Messages of other kinds are skipped, and the wait goes on against the same deadline.
  for (;;) {
    bool closed = false;
    auto message = recv_until(*sink, deadline, &closed);
    if (!message) {
      // The host died (sink closed) or the deadline passed.
      report_session_failure(h);
      // A closed channel means the process is already gone, so only one that ran out of time is
      // killed.
      if (!closed) h.kill();
      break;
    }
    if (const auto* frame = std::get_if<FrameReadyIn>(&*message)) {
      // The size and sequence are the plug-in's claim; read_frame compares them with the header in
      // the shared area before it copies.
      auto pixels = read_frame(*area, frame->width, frame->height, frame->sequence);
      if (!pixels) {
        fail_session_and_kill(h);
        break;
      }
      (void)send_message(h, CloseOut{session});
      result = picture(std::move(*pixels), frame->width, frame->height);
      succeeded = true;
      break;
    }
    if (const auto* page = std::get_if<PageReadyIn>(&*message)) {
      auto pixels = read_frame(*area, page->width, page->height, page->sequence);
      if (!pixels) {
        fail_session_and_kill(h);
        break;
      }
      (void)send_message(h, CloseOut{session});
      result = picture(std::move(*pixels), page->width, page->height);
      if (paged) {
        // Keeps the count above the page just shown and within 16 bits: page 4 with an announced
        // count of 2 gives 5, and page 70000 gives 65535. Adding in 64 bits keeps the highest page
        // number from wrapping to 0.
        result.page_count = std::uint16_t(std::min<std::uint64_t>(
            65535, std::max<std::uint64_t>(std::uint64_t(input.page) + 1, page->page_count)));
      }
      succeeded = true;
      break;
    }
    // The result stays empty and carries no message, which tells this answer apart from an error
    // with a reason.
    if (std::holds_alternative<NoContentIn>(*message)) {
      (void)send_message(h, CloseOut{session});
      break;
    }
    if (const auto* error = std::get_if<ErrorIn>(&*message)) {
      (void)send_message(h, CloseOut{session});
      result.message = clean_plugin_text(error->message);
      break;
    }
  }
  // Only a delivered picture clears the failure count; a "no content" or error answer leaves it as
  // it was.
  if (succeeded) reset_plugin_failures(*plugin_id);
  return result;
}

}  // namespace quorin::plugins
