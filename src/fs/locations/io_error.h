#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorin::fs {

// What kind of failure an input/output operation met; the names are the ones
// diagnostic lines show.
enum class IoErrorKind : std::uint8_t {
  NotFound,
  PermissionDenied,
  NotADirectory,
  FilesystemLoop,
  InvalidFilename,
  InvalidInput,
  Interrupted,
  OutOfMemory,
  TimedOut,
  ResourceBusy,
  StaleNetworkFileHandle,
  Unsupported,
  Other,
};

struct IoError {
  IoErrorKind kind = IoErrorKind::Other;
  std::optional<int> os_error;  // the system error number, when there is one
  bool operator==(const IoError&) const = default;
};

IoError io_error_from_errno(int error_number);
std::string_view io_error_kind_name(IoErrorKind kind);

}  // namespace quorin::fs
