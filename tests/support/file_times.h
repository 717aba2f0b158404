#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>

namespace quorin::testing {

// Gives a fixture file a known modification time, its access time left as
// it is; false when the file cannot be changed.
inline bool set_modified_time(const std::filesystem::path& path, std::int64_t seconds, long nanoseconds = 0) {
  timespec times[2] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT},
                       {.tv_sec = static_cast<time_t>(seconds), .tv_nsec = nanoseconds}};
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

}  // namespace quorin::testing
