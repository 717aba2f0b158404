#pragma once

#include <cerrno>
#include <expected>
#include <system_error>

namespace quorin::ops {

// File operations fail with the system's error number. ECANCELED marks a step
// the user cancelled: it is never shown and never recorded as a failure.
using OpResult = std::expected<void, std::error_code>;

inline std::unexpected<std::error_code> os_error(int error_number) {
  return std::unexpected(std::error_code(error_number, std::generic_category()));
}
inline std::unexpected<std::error_code> last_os_error() { return os_error(errno); }

inline bool is_cancel(const std::error_code& error) {
  return error == std::error_code(ECANCELED, std::generic_category());
}

}  // namespace quorin::ops
