#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ops/jobs/file_job.h"

namespace quorin::ui {

// The texts a transfer shows, shared by the transfer pill and the activity
// panel's rows.

// A speed as a byte size per second: "3.5 MB/s".
std::string transfer_speed_text(float bytes_per_second);

// The time left for `remaining_bytes` at `bytes_per_second`: "Almost done"
// up to 3 s, then seconds, minutes (both rounded up) and "Over 1 hour
// left". Empty below 1 byte per second, where no estimate makes sense.
std::string transfer_time_left_text(std::uint64_t remaining_bytes, float bytes_per_second);

// "Copying "a.txt" and 2 more to Documents", by the job's kind and item count.
std::string transfer_title_text(const ops::FileJob& job);

// What the job is doing: waiting for a name conflict, counting, bytes done
// of the total (followed by the speed when one is given), paused, done or
// cancelled.
std::string transfer_status_text(const ops::FileJob& job, std::optional<float> speed);

// The collapsed pill's line: "2 tasks · 3.0 MB/s" (or "Counting…" in place of
// a speed below 1 byte per second), or "All done" with no unfinished job.
std::string transfer_summary_text(std::uint64_t unfinished, float summed_speed);

}  // namespace quorin::ui
