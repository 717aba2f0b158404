/*
 * Converts the percentages an archiver prints into increments of a job's byte count, while keeping
 * a bounded copy of the text. The read loop passes each piece to feed, which joins it to the
 * digits held from the piece before, reports the last percentage found and moves everything but a
 * new run of trailing digits to the kept text. finish comes once, after the last piece, because it
 * moves the kept text out.
 */
#include "ops/archivers/archiver_progress.h"

#include <array>
#include <limits>
#include <optional>

#include "base/utf8.h"

namespace quorin::ops {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The last percentage of 0 to 100 in the text: a "%" right after a run of
// one to three digits.
std::optional<unsigned> last_percentage(std::string_view text) {
  std::optional<unsigned> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    std::size_t start = i;
    while (start > 0 && is_digit(text[start - 1])) --start;
    const std::size_t digits = i - start;
    if (digits == 0 || digits > 3) continue;
    unsigned value = 0;
    for (std::size_t k = start; k < i; ++k) value = value * 10 + static_cast<unsigned>(text[k] - '0');
    if (value <= 100) found = value;
  }
  return found;
}

// How many digits end the text, when three or fewer: they may be the start
// of a percentage whose "%" comes with the next read.
std::size_t trailing_digits_to_hold(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && is_digit(text[text.size() - 1 - n])) ++n;
  return n <= 3 ? n : 0;
}

std::uint64_t scaled(std::uint64_t total, unsigned percent) {
  std::uint64_t product = 0;
  // Since percent is at most 100, an overflow means that the total exceeds the 64-bit maximum /
  // 100, so the fallback value still stays below the total.
  if (__builtin_mul_overflow(total, static_cast<std::uint64_t>(percent), &product)) {
    return std::numeric_limits<std::uint64_t>::max() / 100;
  }
  return product / 100;
}

void keep(std::string& kept, std::string_view piece) {
  // The size is tested before the append, so the last piece kept may overshoot the limit; later
  // ones are dropped while the callers go on draining the pipe.
  if (kept.size() < kArchiverKeptText) kept += base::utf8_lossy(piece);
}

}  // namespace

void ArchiverProgress::feed(std::string_view piece) {
  pending_.append(piece);
  if (const auto percent = last_percentage(pending_)) report(*percent);
  // When "1" and "2%" arrive separately, the 1 is held and the next call sees "12%".
  const std::size_t hold = trailing_digits_to_hold(pending_);
  keep(kept_, std::string_view(pending_).substr(0, pending_.size() - hold));
  pending_.erase(0, pending_.size() - hold);
}

std::string ArchiverProgress::finish() {
  keep(kept_, pending_);
  pending_.clear();
  return std::move(kept_);
}

void ArchiverProgress::report(unsigned percent) {
  const std::uint64_t bytes = scaled(total_, percent);
  if (bytes <= reported_) return;
  // Only the difference is added: with a total of 2000, 12% adds 240 and a following 15% adds 60.
  job_.done_bytes.fetch_add(bytes - reported_);
  reported_ = bytes;
}

std::string read_archiver_progress(platform::PipeReader pipe, FileJob& job, std::uint64_t total_bytes) {
  ArchiverProgress progress(job, total_bytes);
  std::array<char, 4096> buffer{};
  while (const std::size_t n = pipe.read_some(buffer)) progress.feed(std::string_view(buffer.data(), n));
  pipe.close();
  return progress.finish();
}

std::string read_archiver_errors(platform::PipeReader pipe) {
  std::string kept;
  std::array<char, 4096> buffer{};
  while (const std::size_t n = pipe.read_some(buffer)) keep(kept, std::string_view(buffer.data(), n));
  pipe.close();
  return kept;
}

}  // namespace quorin::ops
