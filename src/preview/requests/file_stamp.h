#pragma once

#include <cstdint>
#include <optional>

#include "base/file_time.h"

namespace quorin::preview {

// What a listed file looked like when its preview was asked for: a decode is
// repeated when this changes.
struct FileStamp {
  static constexpr std::uint32_t kNoTime = 0xFFFFFFFF;
  std::uint64_t size = 0;
  std::int64_t seconds = 0;
  std::uint32_t nanoseconds = kNoTime;  // kNoTime: the time is not known

  static FileStamp of(std::uint64_t size, std::optional<base::FileTime> modified) {
    if (!modified) return FileStamp{.size = size};
    return FileStamp{.size = size, .seconds = modified->seconds, .nanoseconds = modified->nanoseconds};
  }
  bool has_time() const { return nanoseconds != kNoTime; }

  // Absent times are equal whatever seconds they carry.
  friend bool operator==(const FileStamp& a, const FileStamp& b) {
    if (a.size != b.size || a.has_time() != b.has_time()) return false;
    return !a.has_time() || (a.seconds == b.seconds && a.nanoseconds == b.nanoseconds);
  }
};

}  // namespace quorin::preview
