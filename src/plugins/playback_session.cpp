/*
 * Opens, controls and closes playback sessions with plug-in processes. An opener thread finds or
 * starts the host, registers the session's event channel, creates the shared memory region and
 * sends the open message, then waits for the event that settles the attempt. The outcome passes to
 * the UI through the shared slot, where `finished` is set only after the state is in place. Later
 * play, pause and seek calls change the session's shared atomics before sending their message, and
 * the destructor sends close before giving up the host.
 */
#include "plugins/playback_session.h"

#include <algorithm>
#include <chrono>

#include "base/named_thread.h"
#include "base/utf8.h"
#include "ops/jobs/ui_wake.h"
#include "plugins/playback_region.h"
#include "plugins/plugin_breaker.h"
#include "plugins/plugin_clock.h"
#include "plugins/plugin_registry.h"
#include "plugins/plugin_text.h"

namespace quorin::plugins {

namespace {

// Counted from the moment the open message is sent, so a host start and its handshake come on top.
constexpr auto kOpenDeadline = std::chrono::seconds(10);

PlaybackOpenState open_session(const PlaybackOpenInput& input) {
  if (!input.extension || !base::is_valid_utf8(*input.extension)) return PlaybackFailedToOpen{};
  const auto plugin_id = plugin_for_extension(*input.extension);
  if (!plugin_id) return PlaybackFailedToOpen{};
  auto host = get_or_spawn_host(*plugin_id);
  if (!host) return PlaybackFailedToOpen{};

  auto session = std::make_unique<PlaybackSession>();
  session->plugin_id = *plugin_id;
  session->host = *host;
  session->session_id = next_session_id();
  session->max_width = input.max_width;
  session->max_height = input.max_height;
  // The channel must be registered before the open message goes out: the host's reader drops
  // messages for session ids it does not know.
  session->events = base::make_channel<PlaybackEvent>();
  (*host)->add_session(session->session_id, session->events);

  auto region = create_playback_region(input.max_width, input.max_height);
  // From here on a failure drops the session, which closes it and gives up the host.
  if (!region) return PlaybackFailedToOpen{};
  session->region = std::make_shared<ShmObject>(std::move(*region));
  const bool sent = send_message(**host, OpenOut{.session = session->session_id,
                                                 .mode = 1,
                                                 .max_width = input.max_width,
                                                 .max_height = input.max_height,
                                                 .scale_milli = input.scale_milli,
                                                 .shm_name = session->region->name(),
                                                 .shm_size = session->region->size(),
                                                 .path = input.path});
  if (!sent) {
    // Counts at most once per process, however many sessions report it.
    report_session_failure(**host);
    return PlaybackFailedToOpen{};
  }
  const auto deadline = plugin_clock().now() + kOpenDeadline;
  for (;;) {
    bool closed = false;
    auto event = recv_until(*session->events, deadline, &closed);
    if (!event) {
      // Not closed means the deadline passed with the process silent, so it is blamed and killed.
      // A closed channel means the reader already ended the session and did its own reporting.
      if (!closed) {
        report_session_failure(**host);
        (*host)->kill();
      }
      return PlaybackFailedToOpen{};
    }
    if (const auto* opened = std::get_if<PlaybackOpened>(&*event)) {
      // A successful open breaks the run of consecutive failures.
      reset_plugin_failures(*plugin_id);
      const OpenedIn& m = opened->opened;
      session->duration_us = m.duration_us;
      session->value_a = m.value_a;
      session->value_b = m.value_b;
      session->sample_rate = m.sample_rate;
      session->has_audio = (m.flags & 1) != 0;
      session->second_flag = (m.flags & 2) != 0;
      return session;
    }
    if (std::holds_alternative<PlaybackEnded>(*event)) return PlaybackFailedToOpen{};
    if (const auto* failed = std::get_if<PlaybackFailed>(&*event)) {
      return PlaybackFailedToOpen{clean_plugin_text(failed->message)};
    }
    if (std::holds_alternative<PlaybackHostGone>(*event)) return PlaybackFailedToOpen{};
    // PlayingChanged before Opened: keep waiting.
  }
}

}  // namespace

PlaybackSession::~PlaybackSession() {
  if (!host) return;
  (void)send_message(*host, CloseOut{session_id});
  release_host_ref(*host, session_id);
}

void plugin_playback_open(const PlaybackOpenInput& input) {
  PlaybackOpenState state = open_session(input);
  {
    // The lock covers the move alone; opening took place without it, so the UI is never held up by
    // a slow plug-in.
    std::lock_guard lock(input.slot->mutex);
    input.slot->state = std::move(state);
  }
  input.slot->finished.store(true);
  ops::wake_ui();
}

bool start_playback_open(PlaybackOpenInput input) {
  return base::spawn_detached("plugin-playback-open", [input = std::move(input)] { plugin_playback_open(input); });
}

void play_session(PlaybackSession& session) {
  session.playing->store(true);
  (void)send_message(*session.host, PlayOut{session.session_id});
}

void pause_session(PlaybackSession& session) {
  session.playing->store(false);
  (void)send_message(*session.host, PauseOut{session.session_id});
}

std::uint64_t seek_session(PlaybackSession& session, std::uint64_t target_us) {
  // fetch_add gives the old value, so the first seek has generation 1.
  const std::uint32_t generation = session.seek_generation->fetch_add(1) + 1;
  // Written before the message is sent, so the new generation is already in the region when the
  // plug-in reads the seek.
  if (session.region) write_seek_generation(*session.region, generation);
  // With a duration of 5,000,000 a target of 7,000,000 becomes 5,000,000; a duration of 0 always
  // gives 0.
  const std::uint64_t target = std::min(target_us, session.duration_us);
  (void)send_message(*session.host,
                     SeekOut{.session = session.session_id, .target_us = target, .generation = generation});
  return target;
}

}  // namespace quorin::plugins
